#pragma once

#include "platform/Forms.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <span>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStringListModel;
class QTabWidget;
class TChart;
class TChartAxis;
class TChartSeries;
class TColorBox;
class TUpDown;
enum class TAxisSide;

// One entry of the dialog's series list: its caption and the series it edits,
// or none when the entry only names a curve.
struct TNamedSeries {
  QString Name;
  TChartSeries* Series = nullptr;
};

// An entry for each caption, editing the series at the same place of the
// table; captions past the table's end edit none.
std::vector<TNamedSeries> NamedSeries(const QStringList& names, std::span<TChartSeries* const> table = {});

// The chart configuration dialog shared by the analysis windows: the look of
// a chart, of one of its axes and of one series the calling window lists.
// The controls are the dialog's only state: loaded from the chart and written
// back on OK, after which the caller redraws, if it asked to.
class TPlotConfigForm : public TForm {
 public:
  explicit TPlotConfigForm(QWidget* owner);

  // Set by the caller before every use.
  TChart* TargetChart = nullptr;
  std::vector<TNamedSeries> ListedSeries;
  // Called after OK; a chart that is not rebuilt from its data has none.
  std::function<void()> Redraw;
  // The axis the Axis page shows, by the checked axis radio button.
  TChartAxis* SelectedAxis = nullptr;
  // The listed series the Series page shows, or none.
  TChartSeries* SelectedSeries = nullptr;

  // The calling protocol in one step: target, series list with its first
  // entry selected and redraw, the dialog shown, chart and series loaded.
  void ConfigureChart(TChart* chart, std::vector<TNamedSeries> series, std::function<void()> redraw = {});

  void LoadChartSettings();
  void LoadTickLabelSettings();
  void LoadSeriesSettings();
  void LoadLineSeriesSettings();
  // Reads every edit of the Graph and Axis pages first: an edit that is not a
  // number or a range the axis would refuse raises an error and changes
  // nothing. Then writes them all to the chart and the selected axis.
  void ApplyChartSettings();
  void ApplyLineSeriesSettings();
  void OKButtonClick();

  QPushButton* OKButton;
  QTabWidget* PageControl;

  // Graph
  QLineEdit* GraphTitleEdit;
  QCheckBox* ShowGraphCheckBox;
  QCheckBox* TitleAdjustCheckBox;
  QComboBox* GraphTitleFontComboBox;
  TColorBox* TitleFontColorBox;
  QCheckBox* GTFontStyleBoldCheckBox;
  QCheckBox* GTFontStyleItalicCheckBox;
  QCheckBox* GTFontStyleUnderlineCheckBox;
  QCheckBox* GTFontStyleStrikeOutCheckBox;
  TUpDown* GraphTitleFontSizeUpDown;
  TColorBox* PanelColorBox;
  TColorBox* BackColorBox;
  TUpDown* TopMarginUpDown;
  TUpDown* BottomMarginUpDown;
  TUpDown* LeftMarginUpDown;
  TUpDown* RightMarginUpDown;
  QCheckBox* ShowLegendCheckBox;
  QCheckBox* LegendAdjustCheckBox;
  QComboBox* LegendFontComboBox;

  // Axis
  QCheckBox* TopAxisCheckBox;
  QCheckBox* BottomAxisCheckBox;
  QCheckBox* LeftAxisCheckBox;
  QCheckBox* RightAxisCheckBox;
  QRadioButton* TopAxisRadioButton;
  QRadioButton* BottomAxisRadioButton;
  QRadioButton* LeftAxisRadioButton;
  QRadioButton* RightAxisRadioButton;
  QLineEdit* AxisTitleEdit;
  QComboBox* AxisTitleFontComboBox;
  TUpDown* AxisTitleFontSizeUpDown;
  TColorBox* AxisTitleFontColorBox;
  QRadioButton* ScaleAutoRadioButton;
  QRadioButton* ScaleManualRadioButton;
  QLineEdit* AxisMinimumEdit;
  QLineEdit* AxisMaximumEdit;
  QLineEdit* TickIntervalEdit;
  QLineEdit* TickLengthEdit;
  QCheckBox* TickLabelCheckBox;
  QComboBox* TickLabelFontComboBox;
  TUpDown* TickLabelFontSizeUpDown;
  TUpDown* TickLabelAngleUpDown;

  // Series
  QListWidget* SeriesListBox;
  QLabel* SeriesDataTypeStaticText;
  QCheckBox* ShowSeriesCheckBox;
  TColorBox* SeriesColorBox;
  TUpDown* LineThicknessUpDown;
  QRadioButton* BottomAssociationRadioButton;
  QRadioButton* TopAssociationRadioButton;
  QRadioButton* LeftAssociationRadioButton;
  QRadioButton* RightAssociationRadioButton;
  QCheckBox* ShowPointCheckBox;
  QComboBox* PointStyleComboBox;
  TUpDown* PointWidthUpDown;
  TUpDown* PointHeightUpDown;
  TColorBox* PointColorBox;
  TColorBox* PointLineColorBox;

 private:
  // Builds the pages' controls (PlotConfigFormPages.cpp).
  QWidget* BuildGraphPage();
  QWidget* BuildAxisPage();
  QWidget* BuildSeriesPage();
  void ConnectHandlers();
  QComboBox* NewFontBox(const char* name);

  TAxisSide CheckedAxisSide() const;
  void AxisRadioButtonClick();
  void ShowSeriesCheckBoxMouseUp();

  // The installed font families, listed by the four font boxes.
  QStringListModel* fontFamilies_ = nullptr;
};

extern TPlotConfigForm* PlotConfigForm;
