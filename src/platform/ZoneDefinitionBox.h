#pragma once

class QGroupBox;
class TUpDown;

// The "Zone Definition" box two windows share: a floor divided into a grid of
// zones, as columns (1 to 4) and rows (1 to 3), 3 x 3 at first.
QGroupBox* NewZoneDefinitionBox(TUpDown*& cols, TUpDown*& rows);
