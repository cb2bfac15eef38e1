// The locomotion window's copy and save menus: tables and charts to the
// clipboard, the workbook of the three summaries, the charts as metafiles and
// the raw data list.
#include "ir/ui/IRForm.h"

#include "platform/DialogSeam.h"
#include "platform/FileDialogs.h"
#include "platform/Handlers.h"
#include "platform/ResultGrid.h"
#include "platform/chart/Chart.h"
#include "platform/chart/ChartSaveItem.h"
#include "platform/plot3d/Plot3D.h"

#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kExcelFilter = "Excel document (*.XLS)|*.xls";
const QString kMetafileFilter = "Windows Metafile (*.WMF)|*.wmf";

}  // namespace

void TIRForm::BuildExportMenus() {
  CopyPopupMenu = new QMenu(this);
  CopyPopupMenu->setObjectName("CopyPopupMenu");
  AddMenuItem(CopyPopupMenu, "Copy Data to Clipboard", [this] { DataSG->CopyToClipboard(); });
  AddMenuItem(CopyPopupMenu, "Copy Selected Data to Clipboard", [this] { DataSG->CopySelectionToClipboard(); });
  AddMenuItem(CopyPopupMenu, "Copy Travel Pattern to Clipboard", [this] { CageChart->CopyToClipboard(); });
  AddMenuItem(CopyPopupMenu, "Copy Activity Plot to Clipboard", [this] { ActChart->CopyToClipboard(); });
  AddMenuItem(CopyPopupMenu, "Copy H-Move Plot to Clipboard", [this] { TravelChart->CopyToClipboard(); });
  AddMenuItem(CopyPopupMenu, "Copy 3D Grid Plot  to Clipboad", [this] { Plot3D->CopyToClipboard(); });

  SavePopupMenu = new QMenu(this);
  SavePopupMenu->setObjectName("SavePopupMenu");
  AddMenuItem(SavePopupMenu, "Save Data To Excel File", [this] { SaveWorkbook(); });
  struct TChartSave {
    const char* Text;
    TChart* Chart;
    const char* Suffix;
  };
  const TChartSave charts[] = {
      {"Save Travel Pattern Plot to  Windows Metafile", CageChart, "-Cage.WMF"},
      {"Save Activity Plot to Windows Metafile", ActChart, "-Activity.WMF"},
      {"Save H-Move Plot  to Windows Metafile", TravelChart, "-Travel.WMF"},
      // The light-dark time chart alone, under a name of its own so that it
      // never overwrites the activity chart's file.
      {"Save Light/Dark Box  Plot to Windows Metafile", LightDarkTimeChart, "-LightDark.WMF"},
  };
  for (const TChartSave& c : charts)
    AddChartSaveItem(SavePopupMenu, c.Text, c.Chart, [this, c] { SaveChart(c.Chart, c.Suffix); });

  OnClick(CopyBitBtn, [this] { CopyPopupMenu->popup(QPoint(100, 100)); });
  OnClick(SaveBitBtn, [this] { SavePopupMenu->popup(QPoint(100, 100)); });
  OnClick(SaveListBitBtn, [this] { SaveList(); });
  OnClick(ListBitBtn, [this] { CopyList(); });
}

QString TIRForm::AskSavePath(const QString& filter, const QString& proposedName) {
  TSaveDialog& dialog = SharedSaveDialog();
  dialog.Filter = filter;
  if (!proposedName.isEmpty()) dialog.FileName = proposedName;
  return dialog.Execute() ? dialog.FileName : QString();
}

void TIRForm::SaveWorkbook() {
  const QString path = AskSavePath(kExcelFilter, IRBaseName + ".XLS");
  if (path.isEmpty()) return;
  std::vector<TGridSheet> sheets = {{"Sheet1", ConciseDataSG}, {"Sheet2", CompleteDataSG}};
  if (LightDarkRadioButton->isChecked()) sheets.push_back({"Sheet3", LightDarkDataSG});
  TResultGrid::SaveToXLSSheets(path, sheets);
}

void TIRForm::SaveChart(TChart* chart, const QString& suffix) {
  const QString path = AskSavePath(kMetafileFilter, IRBaseName + suffix);
  if (!path.isEmpty()) chart->SaveToMetafile(path);
}

// The list holds positions only once the Pain / Itch test asked for them and
// an analysis ran; before that there is nothing to copy or save.
bool TIRForm::ReportEmptyDataList() {
  if (!ListSG->Cell(0, 1).empty()) return false;
  MessageBox("The raw data list is empty: there is nothing to copy or save.", "Message");
  return true;
}

void TIRForm::SaveList() {
  if (ReportEmptyDataList()) return;
  const QString path = AskSavePath(kExcelFilter, IRBaseName + "-List.XLS");
  if (!path.isEmpty()) ListSG->SaveToXLS(path);
}

void TIRForm::CopyList() {
  if (ReportEmptyDataList()) return;
  ListSG->CopyToClipboard();
  MessageBox("Data list has been copied to Clipboard", "Message");
}
