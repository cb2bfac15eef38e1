#pragma once

#include "ir/model/CageGeometry.h"
#include "ir/model/LocomotionAnalysis.h"
#include "ir/model/LocomotionRun.h"
#include "ir/model/SubjectData.h"
#include "ir/charts/ResultChartData.h"
#include "ir/replay/BeamStates.h"
#include "ir/replay/Replay.h"
#include "ir/session/BeamSession.h"
#include "ir/tables/AnalysisSettings.h"
#include "ir/tables/ResultTables.h"
#include "ir/ui/ResultSeries.h"
#include "platform/Forms.h"
#include "platform/chart/ChartShape.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QTimeEdit;
class TChart;
class TChartAxis;
class TColorBox;
class TDurationUpDown;
class TChartSeries;
class TPlot3D;
class TResultGrid;
class TStringGrid;
class TTimer;
class TUpDown;
struct TCageScene;

// The locomotion window: the infrared-beam recording, its analysis and results.
// It shows the beam session's recording and carries out what other windows
// ask of it there. The operations the main window calls are virtual so that
// its tests can watch the calls.
class TIRForm : public TForm {
 public:
  TIRForm(TBeamSession& session, QWidget* owner);

  TBeamSession& Session;
  TSubjectData& SubjectData;  // the session's

  // Top bar.
  QPushButton* SaveBitBtn;
  QPushButton* CopyBitBtn;
  QPushButton* ComputeBitBtn;
  TDurationUpDown* BlockSize;
  TUpDown* BlockSizeHourUpDown;
  TUpDown* BlockSizeMinUpDown;
  TUpDown* BlockSizeSecUpDown;
  QRadioButton* LocomotionRadioButton;
  QRadioButton* LightDarkRadioButton;
  QRadioButton* SocialRadioButton;
  QRadioButton* CircadianRadioButton;  // hidden
  QCheckBox* RearCountCheckBox;
  QCheckBox* CageTopCheckBox;
  std::array<QCheckBox*, 8> HSCheckBox;  // HSCheckBox1 .. HSCheckBox8: top beams counted for rearing
  // The top beams as the user last ticked them. A metal top clears boxes 3
  // and 4 for good, but not this choice, which other recordings are analysed
  // with (the group run's).
  std::array<uint8_t, 8> ChosenTopBeams{1, 1, 1, 1, 1, 1, 1, 1};
  QRadioButton* MouseRadioButton;
  QRadioButton* RatRadioButton;
  QPushButton* GroupAnalysis;

  // Left panel.
  TStringGrid* FileInfoSG;
  QLabel* Label25;  // the file's version word
  QDateEdit* StartDatePicker;
  QTimeEdit* StartTimePicker;
  QDateEdit* EndDatePicker;
  QTimeEdit* EndTimePicker;
  TDurationUpDown* Data;  // shown, not chosen
  TDurationUpDown* Delay;
  TDurationUpDown* Analysis;
  TUpDown* DataDayUpDown;
  TUpDown* DataHourUpDown;
  TUpDown* DataMinUpDown;
  TUpDown* DataSecUpDown;
  TUpDown* DelayDayUpDown;
  TUpDown* DelayHourUpDown;
  TUpDown* DelayMinUpDown;
  TUpDown* DelaySecUpDown;
  TUpDown* AnalysisDayUpDown;
  TUpDown* AnalysisHourUpDown;
  TUpDown* AnalysisMinUpDown;
  TUpDown* AnalysisSecUpDown;
  QGroupBox* RegionDefinitionGroupBox;
  TUpDown* RegionColsUpDown;
  TUpDown* RegionRowsUpDown;
  QLabel* EntryRecordLabel;  // hidden
  QLabel* EntryToBoxLabel;   // hidden

  // Pages.
  QTabWidget* PageControl;
  QWidget* DataSummaryTabSheet;
  TResultGrid* DataSG;
  QRadioButton* ConciseSummaryRadioButton;
  QRadioButton* CompleteSummaryRadioButton;
  QRadioButton* LightDarkBoxSummaryRadioButton;  // hidden at start
  QWidget* LightDarkChartPanel;
  TChart* LightDarkEntryChart;
  TChart* LightDarkTimeChart;
  QWidget* TravelPatternTabSheet;
  QTabWidget* TravelPageControl;
  QWidget* TravelChartPanel;
  TChart* CageChart;
  QScrollBar* RecordScrollBar;
  QListWidget* TraceTimeRangeListBox;
  TPlot3D* Plot3D;
  QWidget* Tab3DBar;  // hidden
  QWidget* ResultChartTabSheet;
  TChart* ActChart;
  TChart* TravelChart;
  TStringGrid* ActRegionSG;
  QWidget* TabSheet2;  // hidden
  TResultGrid* CompleteDataSG;
  TResultGrid* LightDarkDataSG;
  TResultGrid* ConciseDataSG;
  QWidget* SpeedoptionPanel;  // not visible
  TUpDown* SpeedThresholdUpDown;
  TUpDown* SmoothUpDown;
  QWidget* RawDataListTabSheet;
  TResultGrid* ListSG;
  QPushButton* SaveListBitBtn;
  QPushButton* ListBitBtn;

  // Result options (IRFormOptions.cpp).
  QRadioButton* bLightBarRadioButton;
  QRadioButton* bDarkBarRadioButton;
  QRadioButton* bLightDarkBarRadioButton;
  QRadioButton* bMinuteRadioButton;
  QRadioButton* bPercentRadioButton;
  QRadioButton* CountRadioButton;
  QRadioButton* MinRadioButton;
  QRadioButton* PercentTimeRadioButton;
  QRadioButton* OverallActRadioButton;
  QRadioButton* SingleRegionActRadioButton;
  QRadioButton* MoveDistanceRadioButton;
  QRadioButton* MoveTimeRadioButton;
  QRadioButton* TXBlockRadioButton;
  QRadioButton* TXRealTimeRadioButton;
  QRadioButton* TXTimeFromStartRadioButton;
  QPushButton* TraceBitBtn;
  TUpDown* TrailingLengthUpDown;
  QCheckBox* MarginCheckBox;  // hidden
  TColorBox* HighColorBox;
  TColorBox* LowColorBox;
  TColorBox* MeshColorBox;
  TColorBox* XAxisColorBox;
  TColorBox* YAxisColorBox;
  TColorBox* ZAxisColorBox;
  QPushButton* ColorOKButton;
  QWidget* Panel19;  // fills the cage panel beyond the cage drawing's aspect

  // Replay and cage drawing (IRFormReplay.cpp).
  QPushButton* PlayBitBtn;
  QPushButton* FF2XBitBtn;
  QPushButton* FFBitBtn;
  QPushButton* RewindBitBtn;
  QPushButton* PauseBitBtn;
  QPushButton* StopBitBtn;
  QPushButton* ClearBitBtn;
  QLabel* PlayTimeStaticText;
  TTimer* PlayTimer;
  TUpDown* TraceWidthUpDown;
  QRadioButton* RawDataRadioButton;
  QRadioButton* AverageCorrectionRadioButton;
  QCheckBox* ShowSensorCheckBox;
  QCheckBox* TopSensorCheckBox;
  TChartShape Series4;  // the cage outline

  // Copy and save menus (IRFormExports.cpp).
  QMenu* CopyPopupMenu;
  QMenu* SavePopupMenu;

  // Fields.
  TRectangle CageOutline;  // cm
  QString FileProtocol;
  int64_t DelaySeconds = 0;
  int64_t AnalysisSeconds = 0;
  int64_t FirstRecord = 0;
  int64_t EndRecord = 0;  // the record after the last
  double StartTimeOfDay = 0.0;  // days
  QDateTime RecStart;
  // Another window's request is being carried out (the group run's): the
  // analysis skips its check that the animal was detected before the
  // analysis window, as this window's user is not the one analysing.
  bool Driven = false;
  uint8_t ZoneGridSet = 0;
  uint8_t ShowSensors = 1;
  int32_t TrailingSeconds = 10;
  // The replay position, its direction and speed, its range and the trace
  // and replay drawing flags, with the state of the controls it drives.
  TReplay Replay;
  // The beams of the last replay position drawn; the beam markers show them.
  TBeamStates ReplayBeams;
  TResultSeries ResultSeries;

  // Whether a recording is loaded.
  virtual bool IsRecordingLoaded() const { return Session.IsRecordingLoaded(); }
  QString IRFileName() const;
  // The loaded path without the extension of its last component.
  QString IRBaseName() const;
  // Reads an .ira recording and analyses it; reports a refused file itself.
  virtual void OpenIRFile(const QString& fileName);
  // Closes the loaded recording, if any, and clears the window.
  virtual void CloseIRFile();
  // The group run's reader: loads the file with the analysis window from
  // delay seconds after the animal's first move to end seconds. Runs no
  // analysis; false when the file was refused (the previous recording stays).
  bool LoadIRFileForGroup(const QString& fileName, int32_t delaySeconds, int32_t endSeconds);

  virtual void RunAnalysis();
  // Runs an analysis that RunAnalysis accepted and refreshes every result.
  void AnalyzeIRData(const TLocomotionRequest& request);
  void SetZoneGrid(int cols, int rows);
  virtual void ShowLightDarkResults();
  virtual void ResetCageChart();
  virtual void SetLightDarkMode();
  void SetLocomotionMode();
  void SetSocialMode();
  virtual void ShowConciseSummary();
  void ShowCompleteSummary();
  void ShowLightDarkBoxSummary();
  // The replay (IRFormReplay.cpp).
  void SetPlayWindow();
  void StartPlayback(int direction, int speed);
  void StopPlayback();
  void ReplayButtonClick(TReplayButton button);
  void PlayTimerTimer();
  void RecordScrollBarChange();
  void RecordScrollBarEnter();
  void TraceBitBtnClick();
  void ShowSensorCheckBoxMouseUp();
  // The result charts' series, picked by the chart configuration by list position.
  std::array<TChartSeries*, 3> ActSeries{};
  std::array<TChartSeries*, 2> TravelSeries{};
  // Rebuild the charts from the result tables (IRFormCharts.cpp).
  virtual void PlotActivityChart();
  virtual void PlotTravelChart();
  void PlotLightDarkCharts();
  void PlotLightDarkEntries();
  void ClearLightDarkCharts();
  void Plot3DGrid();
  void ResultChartTabSheetResize();

  TSpecies Species() const;
  TAnalysisMode Mode() const;
  // What the controls ask of an analysis, but its blocks: species, mode,
  // zone grid, top beams, speed threshold and smoothing.
  TLocomotionOptions AnalysisOptions() const;
  // As AnalysisOptions, with the top beams the user chose.
  TLocomotionOptions ChosenOptions() const;

 private:
  void BuildTopBar(QWidget* bar);
  QWidget* BuildLeftPanel();
  QWidget* BuildPages();
  QWidget* BuildDataSummaryPage();
  QWidget* BuildTravelPatternPage();
  QWidget* BuildPlotPage();
  QWidget* BuildHiddenGridsPage();
  QWidget* BuildRawDataListPage();
  void ConnectHandlers();
  QWidget* BuildLightDarkOptions();
  QWidget* BuildCageArea();
  QWidget* BuildZoneChoice();
  QWidget* BuildChartOptions();
  QWidget* BuildTraceOptions();
  QWidget* BuildPlotColors();
  QWidget* BuildReplayControls();
  QWidget* BuildCageOptions();
  void ConnectReplayHandlers();
  void ConnectChartHandlers();
  void ConnectOptionHandlers();
  void BuildExportMenus();
  // The shared save dialog with filter (and, when given, the proposed file
  // name); the chosen path, or an empty text after Cancel.
  QString AskSavePath(const QString& filter, const QString& proposedName = {});
  void SaveWorkbook();
  void SaveChart(TChart* chart, const QString& suffix);
  void SaveList();
  void CopyList();
  bool ReportEmptyDataList();
  void TravelChartPanelResize();
  void LightDarkChartPanelResize();
  void PlotChartsAgain();

  void InitIRForm();
  void SetCageGeometry();
  void Setup3DGrid(int cols, int rows);
  // ActRegionSG's cells for the zone grid built.
  void LabelZoneGrid(const TZoneGridSize& grid);
  void SetDefaultBlockSize(int64_t lengthSeconds);
  void SetProtocolMode();
  void ShowIRFileInfo();
  void ShowRecordingLength();
  void InitAnalysisWindow();
  // What the controls ask of an analysis, and how it would run on the loaded
  // recording.
  TLocomotionRequest AnalysisRequest() const;
  TLocomotionPlan PlanAnalysis(const TLocomotionRequest& request) const;
  // Another window's requests (IRFormRequests.cpp).
  void TakeRequest(const TBeamRequest& request);
  void TakeMode(const TBeamRequest& request);
  void ShowSubject(const TBeamRequest& request);
  void SetBlockSize(const TBlockSize& block);
  // Runs action with Driven set.
  void Drive(const std::function<void()>& action);
  // What the window shows of the session's news.
  void TakeNews(TBeamNews news);
  void ShowOpenedRecording();
  void ShowGroupRecording();
  void ClearRecording();
  // Takes the planned analysis window; with messages, as the analysis runs
  // it; silently when a load shows the file's information.
  bool CheckAnalysisWindow(const TAnalysisWindowCheck& window, bool showMessages);
  // The block plan, or a message and false.
  bool AcceptBlockPlan(const TBlockPlan& plan);
  void ApplyLocomotionLayout();
  void ApplyLightDarkLayout();
  void ApplySocialLayout();
  void SpeciesClick();

  void RearCountCheckBoxMouseUp();

  // Result tables (IRFormTables.cpp): each filler builds its table once and
  // shows it in every grid given.
  void InitLabelTables();
  void FillCompleteSummary(std::initializer_list<TResultGrid*> grids);
  void FillConciseSummary(std::initializer_list<TResultGrid*> grids);
  void FillLightDarkSummary(std::initializer_list<TResultGrid*> grids);
  void FillDataList();
  void FillTimeRangeList();
  TLightDarkUnit LightDarkUnit() const;

  // The replay's view of the last analysis and of the chosen time range.
  TReplaySource ReplaySource() const;
  // Scroll bar, timer, time-range list and clock as the replay has them.
  void ShowReplayState();
  TCageScene CageScene() const;

  int ChartSectionOf() const;
  TLightDarkBars LightDarkBars() const;
  void ResultChartGetAxisLabel(TChartAxis& axis, int point, QString& label);

  TBeamSession::TNewsListeners::TSubscription newsSubscription_;
  TBeamSession::TRequestListeners::TSubscription requestSubscription_;
  TBeamSession::TOptionsListeners::TSubscription optionsSubscription_;
};

extern TIRForm* IRForm;
