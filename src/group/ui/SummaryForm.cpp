// The group window's controls, their ranges, defaults and places.
#include "group/ui/SummaryForm.h"

#include "platform/Controls.h"
#include "platform/Handlers.h"
#include "platform/StringGrid.h"
#include "platform/UpDown.h"
#include "platform/ZoneDefinitionBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

// Starts null; the constructor below does not set it.
TSummaryForm* SummaryForm = nullptr;

namespace {

// Radio buttons that exclude each other only among themselves.
void Exclusive(std::initializer_list<QRadioButton*> buttons) {
  // The group is parented to the first button, which then owns it, so the list must hold at least
  // one button. QButtonGroup is exclusive by default, so checking a button unchecks only the
  // others in this list.
  auto* group = new QButtonGroup(*buttons.begin());
  for (QRadioButton* b : buttons) group->addButton(b);
}

QLabel* Heading(const char* name, const QString& text) {
  auto* label = NewControl<QLabel>(name, text);
  // The label's font is copied, made bold and set back, so only this label changes.
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

// Every page and control is built before the connect calls and the grid setup run, so each member
// pointer they can reach is already set.
TSummaryForm::TSummaryForm(TBeamSession& session, QWidget* owner)
    : TForm(TFormKind::StayOnTop, owner, "SummaryForm", "Summary", {1024, 720}), Session(session) {
  auto* root = new QVBoxLayout(ScrollingClientArea());
  root->addWidget(BuildTopBar());
  auto* body = new QHBoxLayout;
  body->addWidget(BuildOrganizer());
  // The tabs are added in the order File, Summary, All Data List, Plot, which is also their index
  // order in PageControl.
  PageControl = NewControl<QTabWidget>("PageControl");
  FileTab = BuildFilePage();
  SummaryTab = BuildSummaryPage();
  StatTab = BuildStatPage();
  PlotTab = BuildPlotPage();
  PageControl->addTab(FileTab, "File");
  PageControl->addTab(SummaryTab, "Summary");
  PageControl->addTab(StatTab, "All Data List");
  PageControl->addTab(PlotTab, "Plot");
  body->addWidget(PageControl, 1);
  root->addLayout(body, 1);
  ConnectFileHandlers();
  ConnectDataTypeHandlers();
  ConnectResultHandlers();
  OnClick(CalculateBitBtn, [this] { CalculateBitBtnClick(); });
  InitGroupGrid();
  UpdateGroupGrid();
  InitFileGrid();
  // The zone grid starts at 3 columns by 3 rows.
  SetZoneGrid(3, 3);
}

QWidget* TSummaryForm::BuildTopBar() {
  auto* bar = NewControl<QWidget>("Panel1");
  auto* layout = new QHBoxLayout(bar);
  SaveBitBtn = NewControl<QPushButton>("SaveBitBtn", "Save");
  SaveBitBtn->setToolTip("Save");
  CopyBitBtn = NewControl<QPushButton>("CopyBitBtn", "Copy");
  CopyBitBtn->setToolTip("Copy");
  ShowOrganizerRadioButton = NewControl<QRadioButton>("ShowOrganizerRadioButton", "Show Organizer");
  HideOrganizerRadioButton = NewControl<QRadioButton>("HideOrganizerRadioButton", "Hide Organizer");
  // Show Organizer starts checked.
  ShowOrganizerRadioButton->setChecked(true);
  // A separate group keeps these two independent of the data-type buttons.
  Exclusive({ShowOrganizerRadioButton, HideOrganizerRadioButton});
  for (QWidget* w : std::initializer_list<QWidget*>{SaveBitBtn, CopyBitBtn, ShowOrganizerRadioButton,
                                                     HideOrganizerRadioButton})
    layout->addWidget(w);

  auto* panel2 = NewControl<QWidget>("Panel2");
  auto* types = new QHBoxLayout(panel2);
  CalculateBitBtn = NewControl<QPushButton>("CalculateBitBtn", "Calculate");
  LocomotionRadioButton = NewControl<QRadioButton>("LocomotionRadioButton", "Locomotion");
  LightDarkBoxRadioButton = NewControl<QRadioButton>("LightDarkBoxRadioButton", "Light-Dark Box");
  SocialRadioButton = NewControl<QRadioButton>("SocialRadioButton", "Social Interactions");
  SleepWakeRadioButton = NewControl<QRadioButton>("SleepWakeRadioButton", "Sleep-Wake");
  FootDropRadioButton = NewControl<QRadioButton>("FootDropRadioButton", "Foot Drop");
  LocomotionRadioButton->setChecked(true);
  // Sleep-wake and foot drop stay hidden but still join the exclusive data-type group below.
  SleepWakeRadioButton->setVisible(false);
  FootDropRadioButton->setVisible(false);
  Exclusive({LocomotionRadioButton, LightDarkBoxRadioButton, SocialRadioButton, SleepWakeRadioButton,
             FootDropRadioButton});
  types->addWidget(CalculateBitBtn);
  for (QRadioButton* b : {LocomotionRadioButton, LightDarkBoxRadioButton, SocialRadioButton, SleepWakeRadioButton,
                          FootDropRadioButton})
    types->addWidget(b);
  layout->addWidget(panel2);
  ProgressLabel = NewControl<QLabel>("ProgressLabel");
  // Starts hidden, before any run.
  ProgressLabel->setVisible(false);
  layout->addWidget(ProgressLabel);
  // The stretch keeps every control packed to the left.
  layout->addStretch();
  return bar;
}

QWidget* TSummaryForm::BuildOrganizer() {
  DataOrganizerPanel = NewControl<QWidget>("DataOrganizerPanel");
  // The organizer has a fixed width, and the tabs beside it take the extra space through their
  // stretch factor of 1 in the constructor.
  DataOrganizerPanel->setFixedWidth(313);
  auto* layout = new QVBoxLayout(DataOrganizerPanel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Heading("DataOrganizerHeading", "Data Organizer"));

  // Allows 1 to 12 treatments and starts at 4; the upper bound of 12 matches the twelve series per
  // chart in TGroupSeries.
  TreatmentNumUpDown = NewUpDown("TreatmentNumUpDown", 1, 12, 4);
  auto* treatments = new QHBoxLayout;
  treatments->addWidget(LabelFor("Total Number of Treatments", TreatmentNumUpDown));
  treatments->addWidget(TreatmentNumUpDown);
  layout->addLayout(treatments);

  GroupSG = NewControl<TStringGrid>("GroupSG");
  GroupSG->SetColCount(6);
  // Thirteen rows: one fixed heading row and one row for each of up to 12 treatments.
  GroupSG->SetRowCount(13);
  GroupSG->SetFixedRows(1);
  GroupSG->SetFixedCols(1);
  GroupSG->SetEditable(true);
  GroupSG->SetDefaultRowHeight(18);
  // Six widths, one per column; the fixed first column is narrow.
  const int widths[] = {36, 70, 26, 58, 58, 58};
  for (int c = 0; c < 6; ++c) GroupSG->SetColWidth(c, widths[c]);
  GroupSG->setToolTip("Treatment groups");
  layout->addWidget(GroupSG, 1);

  auto* times = new QGridLayout;
  // The caption spans columns 1 to 3, above the day, hour and minute controls.
  times->addWidget(new QLabel("Day       Hour      Min"), 0, 1, 1, 3);
  // The analysis period starts at 1 day, 0 hours and 0 minutes, and the block at 1 hour.
  TotalDayUpDown = NewUpDown("TotalDayUpDown", 0, 30, 1);
  TotalHourUpDown = NewUpDown("TotalHourUpDown", 0, 23, 0);
  TotalMinUpDown = NewUpDown("TotalMinUpDown", 0, 59, 0);
  BlockHourUpDown = NewUpDown("BlockHourUpDown", 0, 24, 1);
  BlockMinUpDown = NewUpDown("BlockMinUpDown", 0, 55, 0, 5);
  TotalDayUpDown->setToolTip("Analysis period, days");
  TotalHourUpDown->setToolTip("Analysis period, hours");
  TotalMinUpDown->setToolTip("Analysis period, minutes");
  BlockHourUpDown->setToolTip("Block size, hours");
  BlockMinUpDown->setToolTip("Block size, minutes");
  times->addWidget(LabelFor("Analysis Period", TotalDayUpDown), 1, 0);
  times->addWidget(TotalDayUpDown, 1, 1);
  times->addWidget(TotalHourUpDown, 1, 2);
  times->addWidget(TotalMinUpDown, 1, 3);
  times->addWidget(LabelFor("Block Size", BlockHourUpDown), 2, 0);
  // Block size has no day control: column 1 stays empty so its hours and minutes line up under the
  // period's.
  times->addWidget(BlockHourUpDown, 2, 2);
  times->addWidget(BlockMinUpDown, 2, 3);
  layout->addLayout(times);

  RegionDefinitionGroupBox = NewZoneDefinitionBox(RegionColsUpDown, RegionRowsUpDown);
  layout->addWidget(RegionDefinitionGroupBox);
  return DataOrganizerPanel;
}

QWidget* TSummaryForm::BuildFilePage() {
  auto* page = NewControl<QWidget>("FileTab");
  auto* layout = new QVBoxLayout(page);
  auto* bar = new QHBoxLayout;
  ShowFileRadioButton = NewControl<QRadioButton>("ShowFileRadioButton", "Show Source Files");
  HideRadioButton = NewControl<QRadioButton>("HideRadioButton", "Hide Source Files");
  ShowFileRadioButton->setChecked(true);
  Exclusive({ShowFileRadioButton, HideRadioButton});
  AddBtn = NewControl<QPushButton>("AddBtn", "Add");
  DeleteBtn = NewControl<QPushButton>("DeleteBtn", "Remove");
  ClearBtn = NewControl<QPushButton>("ClearBtn", "Clear All");
  RowNumBtn = NewControl<QPushButton>("RowNumBtn", "RowNum");
  IndividualizedDelayCheckBox = NewControl<QCheckBox>("IndividualizedDelayCheckBox", "Individualized Delay");
  for (QWidget* w : std::initializer_list<QWidget*>{ShowFileRadioButton, HideRadioButton, AddBtn, DeleteBtn,
                                                     ClearBtn, RowNumBtn, IndividualizedDelayCheckBox})
    bar->addWidget(w);
  // The stretch keeps the buttons at the left.
  bar->addStretch();
  layout->addLayout(bar);

  auto* split = new QHBoxLayout;
  // The source browser sits to the left of the selected-file grid, which takes the remaining
  // width.
  split->addWidget(BuildSourceBrowser());
  auto* selected = new QVBoxLayout;
  // The count starts at 0 because no file is selected yet.
  SelectedFileHeading = Heading("SelectedFileHeading", "Selected Files (n=0)");
  selected->addWidget(SelectedFileHeading);
  FileSG = NewControl<TStringGrid>("FileSG");
  FileSG->SetColCount(11);
  // One fixed heading row and 99 rows for files; the first column is fixed as well.
  FileSG->SetRowCount(100);
  FileSG->SetFixedRows(1);
  FileSG->SetFixedCols(1);
  FileSG->SetEditable(true);
  FileSG->SetDefaultRowHeight(18);
  // Eleven widths, one for each of the eleven columns.
  const int widths[] = {64, 104, 39, 64, 45, 109, 64, 57, 55, 55, 64};
  for (int c = 0; c < 11; ++c) FileSG->SetColWidth(c, widths[c]);
  FileSG->setToolTip("Selected files");
  selected->addWidget(FileSG, 1);
  split->addLayout(selected, 1);
  layout->addLayout(split, 1);
  return page;
}

QWidget* TSummaryForm::BuildSourceBrowser() {
  SourceFilePanel = NewControl<QWidget>("SourceFilePanel");
  SourceFilePanel->setFixedWidth(260);
  auto* layout = new QVBoxLayout(SourceFilePanel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Heading("SourceFileHeading", "Source Files"));
  FileListBox = NewControl<QListWidget>("FileListBox");
  // Extended selection lets the user pick several recordings at once with Shift and Ctrl.
  FileListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
  FileListBox->setToolTip("Recordings in the folder");
  layout->addWidget(FileListBox, 1);
  DirectoryEdit = NewControl<QLineEdit>("DirectoryEdit");
  layout->addWidget(LabelFor("Folder", DirectoryEdit));
  layout->addWidget(DirectoryEdit);
  // The model is parented to the panel, which deletes it along with itself.
  folders_ = new QFileSystemModel(SourceFilePanel);
  // Lists folders only, without the . and .. entries.
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  // Starting at the filesystem root, the model loads the folders below it as the tree opens them.
  folders_->setRootPath("/");
  DirectoryListBox1 = NewControl<QTreeView>("DirectoryListBox1");
  DirectoryListBox1->setModel(folders_);
  // Every column except the first one, the name, is hidden, so the model's size, type and date
  // columns do not show.
  for (int c = 1; c < folders_->columnCount(); ++c) DirectoryListBox1->hideColumn(c);
  DirectoryListBox1->header()->hide();
  DirectoryListBox1->setToolTip("Folders");
  layout->addWidget(DirectoryListBox1, 1);
  return SourceFilePanel;
}
