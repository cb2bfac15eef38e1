#pragma once

class QGroupBox;
class TUpDown;

// The "Zone Definition" box of the locomotion and group windows: the cage
// floor's zone grid as columns (1 to 4) and rows (1 to 3), 3 x 3 at first.
QGroupBox* NewZoneDefinitionBox(TUpDown*& cols, TUpDown*& rows);
