/*
 * Shared helpers that create the event windows' result grids and save a grid to a text file
 * through a save dialog supplied by the caller.
 */
#include "events/ui/EventGrid.h"

#include "platform/Controls.h"
#include "platform/FileDialogs.h"
#include "platform/ResultGrid.h"

TResultGrid* NewEventGrid(const char* name, int cols, int rows, const QString& holds) {
  auto* grid = NewControl<TResultGrid>(name);
  grid->SetColCount(cols);
  grid->SetRowCount(rows);
  grid->SetFixedRows(1);
  grid->SetRangeSelect(true);
  grid->setToolTip(holds);
  return grid;
}

void SaveGridAsTextFile(TSaveDialog& dialog, const TResultGrid& grid, const QString& proposedName) {
  dialog.Filter = "Text file (*.txt)|*.txt";
  dialog.FileName = proposedName;
  // If the dialog is cancelled, nothing is written.
  if (dialog.Execute()) grid.SaveToText(dialog.FileName);
}
