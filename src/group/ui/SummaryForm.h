#pragma once

#include "group/model/GroupModel.h"
#include "group/run/GroupRun.h"
#include "group/run/GroupSetup.h"
#include "ir/session/BeamSession.h"
#include "platform/Forms.h"
#include "platform/chart/LineSeries.h"

#include <QString>

#include <array>
#include <cstdint>

class QCheckBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeView;
class TChart;
class TChartSeries;
class TResultGrid;
class TStringGrid;
struct TGroupLine;
class TUpDown;

// The group charts' series: one per treatment group, each in its own colour.
// They live outside the charts, which take them off and on again.
struct TGroupSeries {
  std::array<TLineSeries, 12> Act;
  std::array<TLineSeries, 12> Travel;
  TGroupSeries();
};

// The group-analysis window: recordings collected into treatment groups,
// analysed one by one and summarised per group.
class TSummaryForm : public TForm {
 public:
  TSummaryForm(TBeamSession& session, QWidget* owner);

  // The locomotion window's recording: the run shows its last file there,
  // and the data types and zone grid chosen here are passed on at once.
  TBeamSession& Session;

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
  QLabel* ProgressLabel;  // which file of how many while a run goes on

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

  // Summary and list pages.
  TResultGrid* SummarySG;
  TResultGrid* StatSG;
  QWidget* StylePanel;
  QRadioButton* Style1RadioButton;
  QRadioButton* Style2RadioButton;

  // Plot page.
  TStringGrid* ActRegionSG;  // the zone grid; its cell picks the zone plotted
  QGroupBox* RegionSelectionGroupBox;
  QRadioButton* OverallActRadioButton;
  QRadioButton* SingleRegionActRadioButton;
  QRadioButton* CountRadioButton;
  QRadioButton* MinRadioButton;
  QRadioButton* MoveDistanceRadioButton;
  QRadioButton* MoveTimeRadioButton;  // hidden: the group values hold no move time
  QRadioButton* MoveSpeedRadioButton;
  QRadioButton* VerticalMoveRadioButton;
  QRadioButton* TXBlockRadioButton;
  QRadioButton* TXTimeFromStartRadioButton;
  TChart* ActRearChart;
  TChart* TravelChart;
  QMenu* CopyPopupMenu;
  TGroupSeries Series;

  // One series per treatment group, picked by the chart configuration by
  // list position.
  std::array<TChartSeries*, 12> ActSeries{};
  std::array<TChartSeries*, 12> TravelSeries{};

  // Fields.
  TDataType Model;
  uint8_t Calculated = 0;
  // A run is going on; Calculate does nothing meanwhile.
  bool Running = false;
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

  // The group run and its results.
  void CalculateBitBtnClick();
  void ShowLocomotionSummary();
  void ShowLightDarkSummary();
  void ListLocomotionData();
  void ListLightDarkData();
  void PlotGroupActivity();
  void PlotZoneActivity();
  // The charts again with the current choices: whole cage or the picked zone.
  void RedrawCharts();
  void SaveBitBtnClick();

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
  QWidget* BuildSummaryPage();
  QWidget* BuildStatPage();
  QWidget* BuildPlotPage();
  void ConnectResultHandlers();
  void ConnectFileHandlers();
  void ConnectDataTypeHandlers();
  void ListSourceFiles();
  void SetFileMask(const QString& mask);
  // The zone grid of this window, asked of the locomotion window too.
  void SetZoneGrid(int cols, int rows);
  void LocomotionRadioButtonClick();
  void LightDarkBoxRadioButtonClick();
  void SocialRadioButtonClick();
  // The locomotion window is asked to take mode's layout.
  void AskMode(TAnalysisMode mode);

  TAnalysisMode DataMode() const;
  TGroupSetupInput SetupInput() const;
  // How the run analyses every recording: this window's settings and the
  // locomotion window's options as its user chose them.
  TGroupAnalysis RunSettings(const TGroupSetupInput& in) const;
  // Analyses every subject, showing which file of how many meanwhile, and,
  // when every file ran, shows the results; the controls stay disabled and
  // the user's input is dropped until the results are on screen.
  std::vector<TRunFailure> RunAndShowResults(TDataType& model, const TGroupAnalysis& analysis);
  void SetRunControlsEnabled(bool enabled);
  void EndRun();
  // The run's last file in the locomotion window, then (but for a social
  // run) the model as this window's results: tables, lists and charts.
  void ShowResults(TDataType& model, const TGroupAnalysis& analysis);
  // The locomotion window is asked to show the run's last file with the run's settings.
  void ShowLastSubject(const TDataType& model, const TGroupAnalysis& analysis);
  // zone < 0: the whole cage.
  void PlotCharts(int zone);
  void PlotLines(TChart& chart, const std::array<TChartSeries*, 12>& table, const std::vector<TGroupLine>& lines);
  void ConfigureGroupChart(TChart& chart, const std::array<TChartSeries*, 12>& table);

  QFileSystemModel* folders_;
  QString sourceFolder_;
  QString fileMask_ = "*.ira";
  bool folderChosen_ = false;  // the user (or a test) has picked a folder
};

extern TSummaryForm* SummaryForm;
