#pragma once

#include <QString>

class TResultGrid;
class TSaveDialog;

// A result grid of the event windows: named, sized, one fixed heading row,
// rectangles selectable, with a tooltip saying what it holds.
TResultGrid* NewEventGrid(const char* name, int cols, int rows, const QString& holds);

// "Save Results to Text File": the save dialog asks for a text file, proposing
// the name given, and the grid is written there as it goes to the clipboard.
void SaveGridAsTextFile(TSaveDialog& dialog, const TResultGrid& grid, const QString& proposedName);
