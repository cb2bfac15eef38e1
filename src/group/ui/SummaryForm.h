#pragma once

#include "group/model/GroupModel.h"
#include "platform/Forms.h"

#include <QString>

#include <array>
#include <cstdint>

class QCheckBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeView;
class TChartSeries;
class TStringGrid;
class TUpDown;

// The group-analysis window: recordings collected into treatment groups,
// analysed one by one and summarised per group.
class TSummaryForm : public TForm {
 public:
  explicit TSummaryForm(QWidget* owner);

  // Top bar.
  QPushButton* SaveBitBtn;
  QPushButton* CopyBitBtn;
  QRadioButton* ShowOrganizerRadioButton;
  QRadioButton* HideOrganizerRadioButton;
  QPushButton* CalculateBitBtn;
  QRadioButton* LocomotionRadioButton;
  QRadioButton* LightDarkBoxRadioButton;
  QRadioButton* SocialRadioButton;
  QRadioButton* SleepWakeRadioButton;  // hidden
  QRadioButton* FootDropRadioButton;   // hidden

  // Data organizer.
  QWidget* DataOrganizerPanel;
  TUpDown* TreatmentNumUpDown;
  TStringGrid* GroupSG;
  TUpDown* TotalDayUpDown;
  TUpDown* TotalHourUpDown;
  TUpDown* TotalMinUpDown;
  TUpDown* BlockHourUpDown;
  TUpDown* BlockMinUpDown;
  QGroupBox* RegionDefinitionGroupBox;
  TUpDown* RegionColsUpDown;
  TUpDown* RegionRowsUpDown;

  // Pages.
  QTabWidget* PageControl;
  QWidget* FileTab;
  QWidget* SummaryTab;
  QWidget* StatTab;
  QWidget* PlotTab;

  // File page.
  QRadioButton* ShowFileRadioButton;
  QRadioButton* HideRadioButton;
  QPushButton* AddBtn;
  QPushButton* DeleteBtn;
  QPushButton* ClearBtn;
  QPushButton* RowNumBtn;
  QCheckBox* IndividualizedDelayCheckBox;
  QWidget* SourceFilePanel;
  QLineEdit* DirectoryEdit;       // the folder the file list shows, typed or browsed
  QTreeView* DirectoryListBox1;   // the folder tree
  QListWidget* FileListBox;
  QLabel* SelectedFileHeading;
  TStringGrid* FileSG;

  // Plot page.
  TStringGrid* ActRegionSG;  // the zone grid; its cell picks the zone plotted

  // One series per treatment group, picked by the chart configuration by
  // list position.
  std::array<TChartSeries*, 12> ActSeries{};
  std::array<TChartSeries*, 12> TravelSeries{};

  // Fields.
  TDataType Model;
  uint8_t Calculated = 0;
  int32_t SelectedFileCount = 0;
  int32_t FileCount = 0;
  int32_t TreatmentCount = 0;

  // The file grid and the group grid.
  void InitGroupGrid();
  void UpdateGroupGrid();
  void InitFileGrid();
  void NumberFileRows();
  void CountFileRows();
  void SyncFileRows();
  void AddSelectedFiles();
  void DeleteBtnClick();
  void ClearBtnClick();

  // The folder whose recordings the file list shows; nothing changes the
  // process's current folder.
  QString SourceFolder() const { return sourceFolder_; }
  void SetSourceFolder(const QString& folder);
  // The file list's pattern, matched ignoring case.
  QString FileMask() const { return fileMask_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* BuildTopBar();
  QWidget* BuildOrganizer();
  QWidget* BuildFilePage();
  QWidget* BuildSourceBrowser();
  QWidget* BuildPlotPage();
  void ConnectFileHandlers();
  void ConnectDataTypeHandlers();
  void ListSourceFiles();
  void SetFileMask(const QString& mask);
  // The zone grid of this window and of the locomotion window.
  void SetZoneGrid(int cols, int rows);
  void LocomotionRadioButtonClick();
  void LightDarkBoxRadioButtonClick();
  void SocialRadioButtonClick();
  // The locomotion window's block length for light-dark and social tests.
  void SetOneMinuteBlocks();

  QFileSystemModel* folders_;
  QString sourceFolder_;
  QString fileMask_ = "*.ira";
  bool folderChosen_ = false;  // the user (or a test) has picked a folder
};

extern TSummaryForm* SummaryForm;
