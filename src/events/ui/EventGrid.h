#pragma once

#include <QString>

class TResultGrid;

// A result grid of the event windows: named, sized, one fixed heading row,
// rectangles selectable, with a tooltip saying what it holds.
TResultGrid* NewEventGrid(const char* name, int cols, int rows, const QString& holds);
