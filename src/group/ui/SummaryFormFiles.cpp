// The group window's file grid, group grid and source browser.
#include "group/ui/SummaryForm.h"

#include "group/files/LengthText.h"
#include "ir/file/IRFileReader.h"
#include "platform/Application.h"
#include "platform/DialogSeam.h"
#include "platform/Handlers.h"
#include "platform/StringGrid.h"
#include "platform/UpDown.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>

#include <string>

namespace {

// Column layout of the file grid below its heading row 0. Column 0 holds row numbers, and the
// other ten columns are written by AddSelectedFiles and SyncFileRows. SetupInput reads these
// columns by their raw numbers (1, 6, 2, 4, 7, 8, 9, 10), so renumbering a column here must be
// mirrored there.
enum TFileColumn {
  kRowNo = 0,
  kFileName = 1,
  kIndex = 2,
  kTreatment = 3,
  kSubject = 4,
  kLengthDhms = 5,
  kDirectory = 6,
  kDelayDays = 7,
  kDelayHours = 8,
  kDelayMinutes = 9,
  kLengthSeconds = 10,
};
// One past the last column. The loops that clear or shift a row run from column 1 to this bound,
// so it must stay equal to the enum's last value plus one.
constexpr int kFileColumns = 11;

// The index typed into a file row: its leading decimal digits, 0 when it does
// not start with one (a typed "2a" still names treatment 2 while typing).
int LeadingNumber(const std::string& text) {
  // Reading stops once n passes 100000. That keeps n at most 1000009 and inside int. For example,
  // "12x" gives 12, while "x2" and "" give 0.
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9' || n > 100000) break;
    n = n * 10 + (c - '0');
  }
  return n;
}

// Starts at column 1, so the row keeps its row number.
void EmptyFileRow(TStringGrid* grid, int row) {
  for (int c = 1; c < kFileColumns; ++c) grid->SetCell(c, row, "");
}

}  // namespace

// A double-click anywhere in the list's viewport adds every selected item, not only the clicked
// one. A key release in either grid copies treatment and delay cells across again, so a typed
// index or a renamed group shows up at once. The folder edit (on Return) and the folder tree (on a
// new current item) both lead to SetSourceFolder.
void TSummaryForm::ConnectFileHandlers() {
  OnClick(AddBtn, [this] { AddSelectedFiles(); });
  OnEvent(FileListBox->viewport(), QEvent::MouseButtonDblClick, [this] { AddSelectedFiles(); });
  OnClick(DeleteBtn, [this] { DeleteBtnClick(); });
  OnClick(ClearBtn, [this] { ClearBtnClick(); });
  OnClick(RowNumBtn, [this] { NumberFileRows(); });
  TreatmentNumUpDown->OnChange([this] { UpdateGroupGrid(); });
  for (TStringGrid* grid : {FileSG, GroupSG})
    QObject::connect(grid, &TStringGrid::KeyUp, this, [this](int) { TApplication::Guard([this] { SyncFileRows(); }); });
  OnClick(ShowFileRadioButton, [this] { SourceFilePanel->setVisible(true); });
  OnClick(HideRadioButton, [this] { SourceFilePanel->setVisible(false); });
  OnClick(ShowOrganizerRadioButton, [this] { DataOrganizerPanel->setVisible(true); });
  OnClick(HideOrganizerRadioButton, [this] { DataOrganizerPanel->setVisible(false); });
  QObject::connect(DirectoryEdit, &QLineEdit::returnPressed, this,
                   [this] { TApplication::Guard([this] { SetSourceFolder(DirectoryEdit->text()); }); });
  QObject::connect(DirectoryListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
                   [this](const QModelIndex& index) {
                     TApplication::Guard([this, index] { SetSourceFolder(folders_->filePath(index)); });
                   });
}

// Column 2 (" n") is filled with subject counts by CalculateBitBtnClick. Columns 1 and 3 to 5 are
// what SyncFileRows copies into file rows.
void TSummaryForm::InitGroupGrid() {
  const char* const headings[] = {"Index", "Treatment", " n", "Delay (d)", "Delay (h)", "Delay (m)"};
  for (int c = 0; c < 6; ++c) GroupSG->SetCell(c, 0, headings[c]);
}

// A spinner value below 1 is refused: the spinner is put back to the last accepted TreatmentCount.
// Cells already typed are kept, and only an empty name becomes "G<t>" and an empty delay "0".
// Raising the count from 2 to 4 adds rows 3 and 4 as G3 and G4 with zero delays. Lowering it drops
// the bottom rows through SetRowCount.
void TSummaryForm::UpdateGroupGrid() {
  const int n = TreatmentNumUpDown->Position();
  if (n < 1)
    TreatmentNumUpDown->SetPosition(int16_t(TreatmentCount));
  else
    TreatmentCount = n;
  GroupSG->SetRowCount(TreatmentCount + 1);
  for (int t = 1; t <= TreatmentCount; ++t) {
    GroupSG->SetCell(0, t, std::to_string(t));
    if (GroupSG->Cell(1, t).empty()) GroupSG->SetCell(1, t, "G" + std::to_string(t));
    for (int c = 3; c <= 5; ++c)
      if (GroupSG->Cell(c, t).empty()) GroupSG->SetCell(c, t, "0");
  }
}

// The cursor starts on the first file-name cell.
void TSummaryForm::InitFileGrid() {
  FileSG->SetCurrentCell(kFileName, 1);
  SelectedFileCount = 0;
  SelectedFileHeading->setText("Selected Files (n=0)");
  const char* const headings[] = {"Row No.",   "File Name", "Index",     "Treatment", "Subject",     "Length (dd:hh:mm:ss)",
                                  "Directory", "Delay (d)", "Delay (h)", "Delay (m)", "Length (Sec)"};
  for (int c = 0; c < kFileColumns; ++c) FileSG->SetCell(c, 0, headings[c]);
  NumberFileRows();
}

// Called again whenever the row count grows or rows shift, so numbers run 1, 2, ... down to the
// last row.
void TSummaryForm::NumberFileRows() {
  for (int r = 1; r < FileSG->RowCount(); ++r) FileSG->SetCell(kRowNo, r, std::to_string(r));
}

// Counts named rows wherever they sit in the grid. SyncFileRows and SetupInput take this count as
// the last row they read.
void TSummaryForm::CountFileRows() {
  int count = 0;
  for (int r = 1; r < FileSG->RowCount(); ++r)
    if (!FileSG->Cell(kFileName, r).empty()) ++count;
  SelectedFileCount = count;
  FileCount = count;
  SelectedFileHeading->setText(QString("Selected Files: (n=%1)").arg(count));
}

// For index "2" with three treatments, the row gets G2's name and, unless delays are
// individualized, G2's three delay cells. Index "5" or "0" empties those cells.
void TSummaryForm::SyncFileRows() {
  for (int r = 1; r <= SelectedFileCount && r < FileSG->RowCount(); ++r) {
    const int i = LeadingNumber(FileSG->Cell(kIndex, r));
    // An index outside the treatments names none: its cells are emptied.
    const bool named = i >= 1 && i <= TreatmentCount;
    auto group = [&](int col) { return named ? GroupSG->Cell(col, i) : std::string(); };
    FileSG->SetCell(kTreatment, r, group(1));
    // With individualized delays, the delays typed into the file row are left as they are; only
    // the treatment name follows the index.
    if (IndividualizedDelayCheckBox->isChecked()) continue;
    FileSG->SetCell(kDelayDays, r, group(3));
    FileSG->SetCell(kDelayHours, r, group(4));
    FileSG->SetCell(kDelayMinutes, r, group(5));
  }
}

// nextEmpty returns at most RowCount - 1, and that last row is not written here. When the cursor
// reaches it, the grid first grows by ten rows, gets renumbered, and the search resumes from the
// same row.
void TSummaryForm::AddSelectedFiles() {
  // Each file goes into the next empty row, so named rows below a gap stay.
  auto nextEmpty = [this](int from) {
    int r = from;
    while (r < FileSG->RowCount() - 1 && !FileSG->Cell(kFileName, r).empty()) ++r;
    return r;
  };
  int row = nextEmpty(1);
  const QDir folder(sourceFolder_);
  for (int i = 0; i < FileListBox->count(); ++i) {
    // The check runs before the selection test, so an unselected item can also trigger growth.
    if (row >= FileSG->RowCount() - 1) {
      FileSG->SetRowCount(FileSG->RowCount() + 10);
      NumberFileRows();
      row = nextEmpty(row);
    }
    const QListWidgetItem* item = FileListBox->item(i);
    if (!item->isSelected()) continue;
    const QString path = folder.filePath(item->text());
    // A file that fails the probe is reported and skipped, and its row stays free for the next
    // selected file.
    const TIRResult<TIRFileInfo> probe = ProbeIRFile(QFile::encodeName(path).toStdString());
    if (!probe.Ok()) {
      // Named, so that in a folder of many the user knows which one it is.
      MessageBox(probe.Error == TIRFileError::CannotOpen ? "Cannot open file " + item->text()
                                                         : QString::fromStdString(probe.Message),
                 "Error message");
      continue;
    }
    const int64_t seconds = probe.Value.RecordingSeconds;
    FileSG->SetCell(kFileName, row, item->text().toStdString());
    // Each row records the folder it came from, so files from several folders can share one grid.
    FileSG->SetCell(kDirectory, row, sourceFolder_.toStdString());
    FileSG->SetCell(kLengthDhms, row, LengthText(seconds));
    FileSG->SetCell(kLengthSeconds, row, std::to_string(seconds));
    // The search resumes below the row just filled, skipping any named rows further down.
    row = nextEmpty(row + 1);
  }
  CountFileRows();
  FileSG->setFocus();
}

// Rows below the current one move up by one across columns 1 and up, and the last row is emptied.
// For example, with rows 1 to 3 named and row 2 current, row 3 moves to 2 and row 3 takes the
// empty row 4's cells.
void TSummaryForm::DeleteBtnClick() {
  const int current = FileSG->CurrentRow();
  const int last = FileSG->RowCount() - 1;
  for (int r = current; r < last; ++r)
    for (int c = 1; c < kFileColumns; ++c) FileSG->SetCell(c, r, FileSG->Cell(c, r + 1));
  EmptyFileRow(FileSG, last);
  NumberFileRows();
  CountFileRows();
}

// The row count and row numbers stay; only the contents go.
void TSummaryForm::ClearBtnClick() {
  for (int r = 1; r < FileSG->RowCount(); ++r) EmptyFileRow(FileSG, r);
  CountFileRows();
}

// Text that is not a folder puts the edit back to the current folder and changes nothing else.
void TSummaryForm::SetSourceFolder(const QString& folder) {
  const QFileInfo info(folder);
  if (!info.isDir()) {
    DirectoryEdit->setText(sourceFolder_);
    return;
  }
  // Set even when the path is unchanged. Once any folder has been accepted, including the one
  // showEvent picks, later shows leave the browser where it is.
  folderChosen_ = true;
  const QString path = info.absoluteFilePath();
  // Moving the tree below emits currentChanged, which calls this method again with the same path.
  // This early return ends that round and avoids listing the folder twice.
  if (path == sourceFolder_) return;
  sourceFolder_ = path;
  DirectoryEdit->setText(path);
  const QModelIndex index = folders_->index(path);
  // A path the folder model does not know gives an invalid index, and the tree stays where it is.
  if (index.isValid() && DirectoryListBox1->currentIndex() != index) {
    DirectoryListBox1->setCurrentIndex(index);
    DirectoryListBox1->scrollTo(index);
  }
  ListSourceFiles();
}

// The data-type radios call this method. Choosing a type with the same mask does not relist the
// folder.
void TSummaryForm::SetFileMask(const QString& mask) {
  if (mask == fileMask_) return;
  fileMask_ = mask;
  ListSourceFiles();
}

// With no folder chosen yet, the list stays empty. Only readable files are listed, sorted by name
// regardless of case.
void TSummaryForm::ListSourceFiles() {
  FileListBox->clear();
  if (sourceFolder_.isEmpty()) return;
  // Without QDir::CaseSensitive the mask ignores case: "*.ira" lists RAT1.IRA.
  const QStringList names = QDir(sourceFolder_).entryList({fileMask_}, QDir::Files | QDir::Readable,
                                                          QDir::Name | QDir::IgnoreCase);
  FileListBox->addItems(names);
}

void TSummaryForm::showEvent(QShowEvent* event) {
  TForm::showEvent(event);
  if (folderChosen_) return;
  // Until the user picks a folder, the browser starts where the last
  // recording was opened, else in the home folder.
  const QString last = QFile::decodeName(QByteArray::fromStdString(Session.IRFileName));
  const QString start = !last.isEmpty() && QFileInfo(last).absoluteDir().exists() ? QFileInfo(last).absolutePath()
                                                                                   : QDir::homePath();
  SetSourceFolder(start);
}
