/*
 * Drives TPlotConfigForm over a TChart with three line series: the test sets controls as a user
 * would, presses OK, and compares the chart's fields through Snapshot. The fixture records each
 * redraw call-back in callLog. The activity redraw refills the chart's series, so tests can show
 * that an edit survives the refill. The tests cover loading controls from the chart, writing edits
 * only to the selected axis or series, refusing bad input with one message and no change, and
 * which callers get called back. TScriptedDialogs collects messages instead of showing them.
 */
#include "platform/chart/PlotConfigForm.h"

#include "platform/ColorBox.h"
#include "platform/UpDown.h"
#include "platform/chart/Chart.h"
#include "platform/chart/LineSeries.h"
#include "support/DressedChart.h"
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Shared by every redraw lambda; SetUp clears it so each test starts with an empty log.
std::vector<std::string> callLog;

// Every setting the dialog edits, read from the chart's own fields.
QStringList Snapshot(TChart& chart, const std::vector<TLineSeries*>& series) {
  // Each series adds one final line whose last field is its point count, so tests that expect a
  // refill compare everything except that field.
  QStringList s;
  auto font = [](const QFont& f) { return f.toString(); };
  s << chart.Title.Text.join("|") << font(chart.Title.Font) << chart.Title.Color.name()
    << QString::number(chart.Title.Visible) << QString::number(chart.Title.AdjustFrame)
    << font(chart.Legend.Font) << QString::number(chart.Legend.Visible)
    << QString::number(chart.Legend.ResizeChart) << chart.PanelColor.name() << chart.BackColor.name()
    << QString("%1 %2 %3 %4").arg(chart.MarginTop).arg(chart.MarginBottom).arg(chart.MarginLeft).arg(chart.MarginRight);
  for (TAxisSide side : {TAxisSide::Bottom, TAxisSide::Left, TAxisSide::Top, TAxisSide::Right}) {
    TChartAxis& a = chart.Axis(side);
    s << QString("%1 %2 %3 %4 %5 %6 %7 %8 %9")
             .arg(a.Visible).arg(a.AutomaticMinimum).arg(a.AutomaticMaximum)
             .arg(a.Minimum(), 0, 'g', 17).arg(a.Maximum(), 0, 'g', 17).arg(a.Increment(), 0, 'g', 17)
             .arg(a.TickLength).arg(a.LabelsVisible).arg(a.LabelsAngle)
      << a.Title << font(a.TitleFont) << a.TitleColor.name() << font(a.LabelsFont);
  }
  for (const TLineSeries* l : series) {
    const TSeriesPointer& p = l->Pointer;
    s << QString("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12")
             .arg(l->Active()).arg(l->SeriesColor().name()).arg(l->LineWidth).arg(p.Visible)
             .arg(int(p.Style)).arg(p.HorizSize).arg(p.VertSize).arg(p.PenColor.name())
             .arg(p.BrushColor.isValid() ? p.BrushColor.name() : "none")
             .arg(int(l->HorizAxis)).arg(int(l->VertAxis)).arg(l->Count());
  }
  return s;
}

class PlotConfigFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    callLog.clear();
    families = QFontDatabase::families();
    // Tests use families[0] and families[1], and DressChart receives the list, so at least two
    // installed families are required.
    ASSERT_GE(families.size(), 2);
    chart.resize(500, 300);
    for (int i = 0; i < 3; ++i) {
      activity[size_t(i)] = series[i].get();
      chart.AddSeries(series[i].get());
      // Series i starts with the points (b, b + i) for b from 0 to 3.
      for (int b = 0; b < 4; ++b) series[i]->AddXY(b, b + i);
    }
  }

  // The caller's redraw, recorded. Like a window's, the activity chart's
  // refills its series from the window's data.
  std::function<void()> Redraw(const char* name) {
    // The call-back captures this, so it must not outlive the fixture.
    return [this, name] {
      callLog.push_back(name);
      // Only the activity name refills series; any other name only logs.
      if (std::string(name) != "PlotActivityChart") return;
      for (TChartSeries* s : activity) {
        s->Clear();
        // The refill puts four points (b, 2b) into each activity series, so Count reads 4 after
        // any activity redraw.
        for (int b = 0; b < 4; ++b) s->AddXY(b, b * 2);
      }
    };
  }

  void DressChart() { ::DressChart(chart, {series[0].get(), series[1].get(), series[2].get()}, families); }

  std::vector<TLineSeries*> AllSeries() const {
    return {series[0].get(), series[1].get(), series[2].get()};
  }

  void Configure(std::vector<TNamedSeries> entries, std::function<void()> redraw) {
    dialog.ConfigureChart(&chart, std::move(entries), std::move(redraw));
    // Processes pending events so the controls reflect the chart before the test reads or sets
    // them.
    QApplication::processEvents();
  }

  // As the activity chart's window hands itself over.
  void ConfigureActivity() {
    Configure(NamedSeries({"Total Activity", "Horizontal Move", "Vertical move"}, activity),
              Redraw("PlotActivityChart"));
  }

  // Setting the current row is enough to change SelectedSeries, as the tests below expect.
  void SelectEntryAsUser(int row) { dialog.SeriesListBox->setCurrentRow(row); }

  QStringList families;
  TScriptedDialogs dialogs;
  TChart chart;
  std::unique_ptr<TLineSeries> series[3] = {std::make_unique<TLineSeries>(), std::make_unique<TLineSeries>(),
                                            std::make_unique<TLineSeries>()};
  // These are the same three series as TChartSeries pointers, forming the table the activity
  // caller hands over.
  std::array<TChartSeries*, 3> activity{};
  // The travel, wake and sleep series are never added to the chart; they only give other callers'
  // tables something to select.
  std::unique_ptr<TLineSeries> travel[2] = {std::make_unique<TLineSeries>(), std::make_unique<TLineSeries>()};
  std::unique_ptr<TLineSeries> wake[3] = {std::make_unique<TLineSeries>(), std::make_unique<TLineSeries>(),
                                          std::make_unique<TLineSeries>()};
  std::unique_ptr<TLineSeries> sleep = std::make_unique<TLineSeries>();
  // Because it is declared last, the dialog is built after the chart and series and destroyed
  // before them.
  TPlotConfigForm dialog{nullptr};
};

TEST_F(PlotConfigFormTest, OkWithoutEditsChangesNoSettingOnAnyAxisOrSeries) {
  DressChart();
  const QStringList before = Snapshot(chart, AllSeries());
  ConfigureActivity();
  for (QRadioButton* axis : {dialog.BottomAxisRadioButton, dialog.LeftAxisRadioButton,
                             dialog.TopAxisRadioButton, dialog.RightAxisRadioButton}) {
    SCOPED_TRACE(axis->objectName().toStdString());
    axis->setChecked(true);
    for (int entry = 0; entry < 3; ++entry) {
      SelectEntryAsUser(entry);
      ClickAsUser(dialog.OKButton);
    }
  }
  // The call-back refilled the series' points; nothing else moved.
  QStringList after = Snapshot(chart, AllSeries());
  // All lines except the last three (the series lines) must be unchanged.
  EXPECT_EQ(after.mid(0, after.size() - 3), before.mid(0, before.size() - 3));
  for (int i = 0; i < 3; ++i) {
    // chop(1) assumes the count before OK was a single digit; after the refill it is 4.
    QString look = before[before.size() - 3 + i];
    look.chop(1);
    EXPECT_EQ(after[after.size() - 3 + i], look + "4");
  }
  EXPECT_TRUE(dialogs.Messages.empty());
  // Four axes times three entries gives twelve OK clicks, each calling the redraw once.
  EXPECT_EQ(callLog.size(), 12u);
}

TEST_F(PlotConfigFormTest, LoadsEveryControlFromTheChartAndTheSelectedAxis) {
  DressChart();
  ConfigureActivity();
  EXPECT_EQ(dialog.GraphTitleEdit->text(), "Activity\nper block");
  EXPECT_EQ(dialog.GraphTitleFontComboBox->currentText(), families[1]);
  EXPECT_EQ(dialog.GraphTitleFontSizeUpDown->Position(), 13);
  EXPECT_TRUE(dialog.GTFontStyleBoldCheckBox->isChecked());
  EXPECT_FALSE(dialog.GTFontStyleUnderlineCheckBox->isChecked());
  EXPECT_TRUE(dialog.GTFontStyleStrikeOutCheckBox->isChecked());
  // Colours outside the standard list are shown all the same.
  EXPECT_EQ(dialog.TitleFontColorBox->Selected(), QColor(0x12, 0x34, 0x56));
  EXPECT_EQ(dialog.PanelColorBox->Selected(), QColor(0xAB, 0xCD, 0xEF));
  EXPECT_EQ(dialog.TitleFontColorBox->currentText(), "#123456");
  EXPECT_EQ(dialog.BottomMarginUpDown->Position(), 4);
  EXPECT_TRUE(dialog.TopAxisCheckBox->isChecked());
  EXPECT_FALSE(dialog.RightAxisCheckBox->isChecked());
  // Bottom is the axis selected when the dialog opens.
  EXPECT_EQ(dialog.SelectedAxis, &chart.BottomAxis());
  EXPECT_EQ(dialog.AxisMaximumEdit->text(), "25");

  dialog.LeftAxisRadioButton->setChecked(true);
  EXPECT_EQ(dialog.SelectedAxis, &chart.LeftAxis());
  EXPECT_EQ(dialog.AxisTitleEdit->text(), "Wake");
  EXPECT_EQ(dialog.AxisTitleFontComboBox->currentText(), families[1]);
  EXPECT_EQ(dialog.AxisTitleFontSizeUpDown->Position(), 11);
  EXPECT_EQ(dialog.AxisTitleFontColorBox->currentText(), "Purple");
  EXPECT_TRUE(dialog.ScaleManualRadioButton->isChecked());
  EXPECT_EQ(dialog.AxisMinimumEdit->text(), "-5");
  EXPECT_EQ(dialog.AxisMaximumEdit->text(), "105");
  EXPECT_EQ(dialog.TickIntervalEdit->text(), "20");
  EXPECT_EQ(dialog.TickLengthEdit->text(), "7");
  EXPECT_EQ(dialog.TickLabelFontComboBox->currentText(), families[0]);
  EXPECT_EQ(dialog.TickLabelFontSizeUpDown->Position(), 12);
  EXPECT_EQ(dialog.TickLabelAngleUpDown->Position(), 45);

  // The tick-label check box follows the axis shown.
  EXPECT_TRUE(dialog.TickLabelCheckBox->isChecked());
  dialog.TopAxisRadioButton->setChecked(true);
  EXPECT_FALSE(dialog.TickLabelCheckBox->isChecked());

  SelectEntryAsUser(2);
  EXPECT_EQ(dialog.SelectedSeries, series[2].get());
  EXPECT_EQ(dialog.SeriesDataTypeStaticText->text(), "Vertical move");
  EXPECT_FALSE(dialog.ShowSeriesCheckBox->isChecked());
  EXPECT_FALSE(dialog.ShowPointCheckBox->isChecked());
  EXPECT_TRUE(dialog.TopAssociationRadioButton->isChecked());
  EXPECT_TRUE(dialog.RightAssociationRadioButton->isChecked());
  EXPECT_EQ(dialog.PointColorBox->Selected(), QColor());  // symbols take their points' colours
}

TEST_F(PlotConfigFormTest, LeftAxisEditsGoToTheLeftAxisOnly) {
  DressChart();
  ConfigureActivity();
  dialog.LeftAxisRadioButton->setChecked(true);
  dialog.AxisTitleEdit->setText("Counts");
  dialog.AxisMinimumEdit->setText("0");
  dialog.AxisMaximumEdit->setText("2.5e3");
  dialog.TickIntervalEdit->setText("500");
  dialog.TickLengthEdit->setText("3");
  dialog.TickLabelAngleUpDown->SetPosition(90);
  dialog.TickLabelFontSizeUpDown->SetPosition(14);
  dialog.TickLabelCheckBox->setChecked(false);
  // Automatic scale is chosen, yet the typed maximum and increment are still stored on the axis,
  // as checked below.
  dialog.ScaleAutoRadioButton->setChecked(true);
  const TChartAxis& bottom = chart.BottomAxis();
  const QString bottomTitle = bottom.Title;
  ClickAsUser(dialog.OKButton);

  const TChartAxis& left = chart.LeftAxis();
  EXPECT_EQ(left.Title, "Counts");
  EXPECT_TRUE(left.Automatic());
  // "2.5e3" is read as 2500.
  EXPECT_EQ(left.Maximum(), 2500);
  EXPECT_EQ(left.Increment(), 500);
  EXPECT_EQ(left.TickLength, 3);
  EXPECT_EQ(left.LabelsAngle, 90);
  EXPECT_EQ(left.LabelsFont.pointSize(), 14);
  EXPECT_FALSE(left.LabelsVisible);
  // bottom is a reference taken before OK, so these checks see the axis after the edit.
  EXPECT_EQ(bottom.Title, bottomTitle);
  EXPECT_EQ(bottom.Maximum(), 25);
  EXPECT_EQ(bottom.Increment(), 1);
  EXPECT_FALSE(bottom.Automatic());
  EXPECT_TRUE(bottom.LabelsVisible);
  EXPECT_EQ(callLog, std::vector<std::string>{"PlotActivityChart"});
}

struct TRefusedCase {
  const char* minimum;
  const char* maximum;
  const char* increment;
  const char* tickLength;
  const char* message;
};

// Each row puts one bad value among valid ones. The first four fail to parse ("1e400" because it
// overflows), and the last two parse but break a range rule.
const TRefusedCase refusedCases[] = {
    {"abc", "10", "1", "4", "'abc' is not a valid floating point value"},
    {"0", "", "1", "4", "'' is not a valid floating point value"},
    {"0", "10", "1e400", "4", "'1e400' is not a valid floating point value"},
    {"0", "10", "1", "four", "'four' is not a valid integer value"},
    {"11", "10", "1", "4", "Axis Minimum Value must be <= Maximum"},
    {"0", "10", "-2", "4", "Axis increment must be >= 0"},
};

TEST_F(PlotConfigFormTest, RefusedEditShowsTheErrorAndChangesNothing) {
  ConfigureActivity();
  for (const TRefusedCase& c : refusedCases) {
    SCOPED_TRACE(c.message);
    const QStringList before = Snapshot(chart, AllSeries());
    dialogs.Messages.clear();
    callLog.clear();
    // The title, legend and series colour are edited too, so the snapshot check shows that a
    // refused OK applies none of the dialog's edits.
    dialog.GraphTitleEdit->setText("New title");
    dialog.ShowLegendCheckBox->setChecked(false);
    dialog.AxisMinimumEdit->setText(c.minimum);
    dialog.AxisMaximumEdit->setText(c.maximum);
    dialog.TickIntervalEdit->setText(c.increment);
    dialog.TickLengthEdit->setText(c.tickLength);
    dialog.SeriesColorBox->SetSelected(Qt::green);
    ClickAsUser(dialog.OKButton);

    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, c.message);
    EXPECT_EQ(dialogs.Messages[0].Caption, "Murovan2");
    EXPECT_EQ(dialogs.Messages[0].Icon, TMessageIcon::Stop);
    EXPECT_EQ(Snapshot(chart, AllSeries()), before);
    EXPECT_TRUE(callLog.empty());
  }
}

TEST_F(PlotConfigFormTest, RangeWhollyAboveTheAxisIsAcceptedInOneOk) {
  chart.BottomAxis().SetAutomatic(false);
  chart.BottomAxis().SetMinMax(0, 10);
  ConfigureActivity();
  dialog.ScaleManualRadioButton->setChecked(true);
  // The range 200 to 300 lies wholly above the axis's 0 to 10, so each new bound conflicts with
  // the other old bound; a single OK must still set both.
  dialog.AxisMinimumEdit->setText("200");
  dialog.AxisMaximumEdit->setText("300");
  dialog.TickIntervalEdit->setText("25");
  ClickAsUser(dialog.OKButton);
  EXPECT_TRUE(dialogs.Messages.empty());
  EXPECT_EQ(chart.BottomAxis().Minimum(), 200);
  EXPECT_EQ(chart.BottomAxis().Maximum(), 300);
  EXPECT_EQ(chart.BottomAxis().Increment(), 25);

  // And back below in one step too.
  dialog.AxisMinimumEdit->setText("-3");
  // A minimum equal to the maximum passes the "Minimum <= Maximum" rule.
  dialog.AxisMaximumEdit->setText("-3");
  ClickAsUser(dialog.OKButton);
  EXPECT_TRUE(dialogs.Messages.empty());
  EXPECT_EQ(chart.BottomAxis().Minimum(), -3);
  EXPECT_EQ(chart.BottomAxis().Maximum(), -3);
}

TEST_F(PlotConfigFormTest, SeriesEditGoesToTheChosenSeriesAndSurvivesTheRedraw) {
  ConfigureActivity();
  EXPECT_EQ(dialog.SelectedSeries, series[0].get());
  SelectEntryAsUser(1);
  EXPECT_EQ(dialog.SelectedSeries, series[1].get());
  dialog.SeriesColorBox->SetSelected(QColor(0x20, 0x40, 0x60));
  dialog.LineThicknessUpDown->SetPosition(4);
  dialog.PointStyleComboBox->setCurrentText("Small Dot");
  dialog.PointWidthUpDown->SetPosition(9);
  dialog.PointHeightUpDown->SetPosition(2);
  dialog.PointColorBox->SetSelected(Qt::yellow);
  dialog.PointLineColorBox->SetSelected(Qt::blue);
  dialog.ShowPointCheckBox->setChecked(false);
  dialog.RightAssociationRadioButton->setChecked(true);
  // The other two series' lines are captured before OK to show the edit did not reach them.
  const QStringList others = {Snapshot(chart, {series[0].get()}).last(),
                              Snapshot(chart, {series[2].get()}).last()};
  ClickAsUser(dialog.OKButton);

  EXPECT_EQ(callLog, std::vector<std::string>{"PlotActivityChart"});
  const TLineSeries& edited = *series[1];
  EXPECT_EQ(edited.SeriesColor(), QColor(0x20, 0x40, 0x60));
  EXPECT_EQ(edited.LineWidth, 4);
  EXPECT_EQ(edited.Pointer.Style, TPointerStyle::SmallDot);
  EXPECT_EQ(edited.Pointer.HorizSize, 9);
  EXPECT_EQ(edited.Pointer.VertSize, 2);
  EXPECT_EQ(edited.Pointer.BrushColor, QColor(Qt::yellow));
  EXPECT_EQ(edited.Pointer.PenColor, QColor(Qt::blue));
  EXPECT_FALSE(edited.Pointer.Visible);
  EXPECT_EQ(edited.VertAxis, TVertAxis::Right);
  EXPECT_EQ(edited.Count(), 4);  // refilled by the call-back
  // A point added by the refill takes the new series colour.
  EXPECT_EQ(edited.ValueColor(0), QColor(0x20, 0x40, 0x60));
  // Fields 0 to 10 cover everything except the point count.
  EXPECT_EQ(Snapshot(chart, {series[0].get()}).last().section(' ', 0, 10), others[0].section(' ', 0, 10));
  EXPECT_EQ(Snapshot(chart, {series[2].get()}).last().section(' ', 0, 10), others[1].section(' ', 0, 10));

  dialog.PointStyleComboBox->setCurrentText("Square");
  ClickAsUser(dialog.OKButton);
  EXPECT_EQ(edited.Pointer.Style, TPointerStyle::Rectangle);
}

TEST_F(PlotConfigFormTest, ShowSeriesAppliesAtOnceWithoutCallBack) {
  ConfigureActivity();
  dialog.GraphTitleEdit->setText("Shown at once");
  // Index 2 is the Series tab, where the show-series box sits.
  dialog.PageControl->setCurrentIndex(2);
  ClickAsUser(dialog.ShowSeriesCheckBox);
  // Clicking the box applies at once and carries the pending title edit with it, yet no redraw
  // call-back runs.
  EXPECT_FALSE(series[0]->Active());
  EXPECT_EQ(chart.Title.Text, QStringList{"Shown at once"});
  EXPECT_TRUE(callLog.empty());
}

struct TCallerCase {
  const char* caller;
  const char* table;           // the series the caller lists, by place
  QStringList names;
  int entry;                   // the list entry chosen
  const char* selected;        // the series it selects, nullptr: none
  const char* redraw;          // nullptr: none
};

TEST_F(PlotConfigFormTest, CallersListTheirSeriesAndAreCalledBackOnlyWhereTheyRedraw) {
  // Maps the series a case expects to be selected by short name; at() throws on a missing key.
  const std::map<std::string, TChartSeries*> named = {
      {"wake2", wake[2].get()}, {"sleep", sleep.get()}, {"act1", series[1].get()},
      {"travel1", travel[1].get()}};
  const std::map<std::string, std::vector<TChartSeries*>> tables = {
      {"wake", {wake[0].get(), wake[1].get(), wake[2].get()}},
      {"sleep", {sleep.get()}},
      {"activity", {activity.begin(), activity.end()}},
      {"travel", {travel[0].get(), travel[1].get()}},
      {"none", {}},
      {"groups", std::vector<TChartSeries*>(12)},  // the group window's tables are empty here
  };
  const TCallerCase cases[] = {
      {"wake chart", "wake", {"Wake", "Ative Wake", "Quiet Wake"}, 2, "wake2", "PlotScoreCharts"},
      {"sleep chart", "sleep", {"Sleep"}, 0, "sleep", "PlotScoreCharts"},
      {"activity chart", "activity", {"Total Activity", "Horizontal Move", "Vertical move"}, 1, "act1",
       "PlotActivityChart"},
      {"travel chart", "travel", {"Gross Move", "Fine Move"}, 1, "travel1", "PlotTravelChart"},
      {"past the table", "travel", {"Gross Move", "Fine Move", "Extra"}, 2, nullptr, "PlotTravelChart"},
      {"no entries", "travel", {}, -1, nullptr, "PlotTravelChart"},
      {"tail chart", "none", {"Counts"}, 0, nullptr, nullptr},
      {"rotor block chart", "none", {"Mean Time on Rotor Rod"}, 0, nullptr, nullptr},
      {"rotor run chart", "none", {"Mean Time on Rotor Rod"}, 0, nullptr, nullptr},
      {"rotor scatter chart", "none", {"Time on Rotor Rod"}, 0, nullptr, nullptr},
      {"group activity chart", "groups", {"Saline", "Drug"}, 1, nullptr, nullptr},
      {"group travel chart", "groups", {"Saline"}, 0, nullptr, nullptr},
  };
  // blue grows by one per case, so each case writes a colour that no earlier case used.
  int blue = 0;
  for (const TCallerCase& c : cases) {
    SCOPED_TRACE(c.caller);
    callLog.clear();
    Configure(NamedSeries(c.names, tables.at(c.table)), c.redraw ? Redraw(c.redraw) : std::function<void()>());
    // For entries 0 and -1, the test relies on the selection that Configure leaves.
    if (c.entry > 0) SelectEntryAsUser(c.entry);
    // An entry past the table's end, an empty list and null table slots all leave no series
    // selected.
    EXPECT_EQ(dialog.SelectedSeries, c.selected ? named.at(c.selected) : nullptr);
    const QStringList seriesBefore = Snapshot(chart, AllSeries());
    dialog.GraphTitleEdit->setText(c.caller);
    dialog.SeriesColorBox->SetSelected(QColor(1, 2, ++blue));
    ClickAsUser(dialog.OKButton);
    EXPECT_EQ(chart.Title.Text, QStringList{c.caller});
    // A caller passing an empty std::function adds nothing to callLog.
    EXPECT_EQ(callLog, c.redraw ? std::vector<std::string>{c.redraw} : std::vector<std::string>{});
    if (c.selected) {
      EXPECT_EQ(named.at(c.selected)->SeriesColor(), QColor(1, 2, blue));
    } else if (std::string(c.table) != "activity") {
      EXPECT_EQ(Snapshot(chart, AllSeries()).mid(seriesBefore.size() - 3), seriesBefore.mid(seriesBefore.size() - 3));
    }
  }
}

TEST_F(PlotConfigFormTest, FontNotInstalledShowsNoSelectionAndStaysAsItIs) {
  chart.Title.Font = QFont("No Such Font Family", 10);
  ConfigureActivity();
  // -1 means the family is not in the box.
  EXPECT_EQ(dialog.GraphTitleFontComboBox->currentIndex(), -1);
  dialog.GraphTitleFontSizeUpDown->SetPosition(20);
  ClickAsUser(dialog.OKButton);
  EXPECT_EQ(chart.Title.Font.family(), "No Such Font Family");
  // The size edit is written, while the family the box could not show is kept.
  EXPECT_EQ(chart.Title.Font.pointSize(), 20);

  // A font chosen from the box is written.
  dialog.GraphTitleFontComboBox->setCurrentIndex(dialog.GraphTitleFontComboBox->findText(families[0]));
  ClickAsUser(dialog.OKButton);
  EXPECT_EQ(chart.Title.Font.family(), families[0]);
}

TEST_F(PlotConfigFormTest, KeepsItsFixedSizeAndLooksAsTheFormSays) {
  EXPECT_EQ(dialog.windowTitle(), "Plot Configuration");
  // The form starts at 560 by 440 and must still be that size after the resize and event
  // processing below.
  EXPECT_EQ(dialog.size(), QSize(560, 440));
  dialog.ShowForm();
  dialog.resize(800, 600);
  QApplication::processEvents();
  EXPECT_EQ(dialog.size(), QSize(560, 440));
  EXPECT_EQ(dialog.PageControl->tabText(0), "Graph");
  EXPECT_EQ(dialog.PageControl->tabText(1), "Axis");
  EXPECT_EQ(dialog.PageControl->tabText(2), "Series");
  QStringList styles;
  for (int i = 0; i < dialog.PointStyleComboBox->count(); ++i) styles << dialog.PointStyleComboBox->itemText(i);
  EXPECT_EQ(styles, (QStringList{"Square", "Circle", "Triangle", "Down Triangel", "Cross",
                                 "Diagonal Cross", "Star", "Diamond", "Small Dot"}));
  EXPECT_TRUE(dialog.BottomAxisRadioButton->isChecked());
  EXPECT_EQ(dialog.TickLabelAngleUpDown->maximum(), 360);
  EXPECT_EQ(dialog.TickLabelAngleUpDown->singleStep(), 5);
  EXPECT_EQ(dialog.PointWidthUpDown->Position(), 5);
}

}  // namespace
