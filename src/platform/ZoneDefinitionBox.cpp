/*
 * Builds a group box whose grid layout holds two rows, each a label beside its up-down, and hands
 * both up-downs back through the reference parameters.
 */
#include "platform/ZoneDefinitionBox.h"

#include "platform/Controls.h"
#include "platform/UpDown.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

QGroupBox* NewZoneDefinitionBox(TUpDown*& cols, TUpDown*& rows) {
  auto* box = NewControl<QGroupBox>("RegionDefinitionGroupBox", "Zone Definition");
  auto* zones = new QGridLayout(box);
  cols = NewUpDown("RegionColsUpDown", 1, 4, 3);
  rows = NewUpDown("RegionRowsUpDown", 1, 3, 3);
  zones->addWidget(LabelFor("Number of Columns", cols), 0, 0);
  zones->addWidget(cols, 0, 1);
  zones->addWidget(LabelFor("Number of Rosw", rows), 1, 0);
  zones->addWidget(rows, 1, 1);
  return box;
}
