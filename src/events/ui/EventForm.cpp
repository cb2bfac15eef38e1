/*
 * Builds the event window's controls. A top row holds the block-size spinner and the Calculate,
 * Save and Copy buttons. Below it are four tabs: Data, with view choices and two grids, then
 * Travel Pattern and Plot, both empty, then Events. The constructor connects no handlers, and the
 * global pointer starts null.
 */
#include "events/ui/EventForm.h"

#include "platform/Controls.h"
#include "platform/StringGrid.h"
#include "platform/UpDown.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Starts null; nothing in this file assigns it.
TEventForm* EventForm = nullptr;

TEventForm::TEventForm(QWidget* owner) : TForm(TFormKind::Normal, owner, "EventForm", "Event", {900, 600}) {
  BlockSizeUpDown = NewUpDown("BlockSizeUpDown", 1, 1440, 60);
  CalculateButton = NewControl<QPushButton>("CalculateButton", "Calculate");
  SaveBitBtn = NewControl<QPushButton>("SaveBitBtn", "Save");
  CopyBitBtn = NewControl<QPushButton>("CopyBitBtn", "Copy");
  auto* top = new QHBoxLayout;
  top->addWidget(LabelFor("Block Size (Minutes)", BlockSizeUpDown));
  top->addWidget(BlockSizeUpDown);
  for (QPushButton* button : {CalculateButton, SaveBitBtn, CopyBitBtn}) top->addWidget(button);
  top->addStretch();

  PageControl = NewControl<QTabWidget>("PageControl");
  auto* data = NewControl<QWidget>("DataTabSheet");
  auto* dataColumn = new QVBoxLayout(data);
  auto* views = new QHBoxLayout;
  // These radio buttons are neither kept in members nor connected to anything.
  for (const char* text : {"Summary", "Complete Data", "Data List"}) views->addWidget(new QRadioButton(text));
  dataColumn->addLayout(views);
  DataSG = NewControl<TStringGrid>("DataSG");
  // Only the column count is set here; the number of rows is left to whatever fills the grid.
  DataSG->SetColCount(25);
  FileInfoSG = NewControl<TStringGrid>("FileInfoSG");
  FileInfoSG->SetColCount(2);
  dataColumn->addWidget(DataSG, 1);
  dataColumn->addWidget(FileInfoSG);
  EventDataSG = NewControl<TStringGrid>("EventDataSG");
  EventDataSG->SetColCount(4);
  // A heading row and one data row.
  EventDataSG->SetRowCount(2);
  const char* const headings[] = {"Event", "Type", "Onset", "Offset"};
  for (int c = 0; c < 4; ++c) EventDataSG->SetCell(c, 0, headings[c]);
  PageControl->addTab(data, "Data");
  PageControl->addTab(NewControl<QWidget>("TravelTabSheet"), "Travel Pattern");
  PageControl->addTab(NewControl<QWidget>("PlotTabSheet"), "Plot");
  // The grid is the tab page itself, with no surrounding widget.
  PageControl->addTab(EventDataSG, "Events");

  // The tab widget gets stretch 1, so it takes the height left over by the top row.
  auto* root = new QVBoxLayout(ScrollingClientArea());
  root->addLayout(top);
  root->addWidget(PageControl, 1);
}
