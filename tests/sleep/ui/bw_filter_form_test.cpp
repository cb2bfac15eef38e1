/*
 * Tests the Butterworth filter window through clicks and key presses as a user makes them. The
 * fixture creates the application's windows and opens the form from the main window's button, and
 * TScriptedDialogs records message boxes in place of showing them. Test data fills a grid and
 * Samples, and Series1 draws the first 1001 samples. Run reads the checked row's order, rate and
 * cut-offs, designs that filter, filters Samples in place and draws the result in Series2, or
 * shows one message and changes nothing if the design is refused. Parameterized suites compare
 * each filter kind with one designed directly.
 */
#include "app/MainForm.h"
#include "app/Windows.h"
#include "platform/StringGrid.h"
#include "platform/UpDown.h"
#include "platform/chart/Chart.h"
#include "sleep/filters/FilterTestSignal.h"
#include "sleep/ui/BWFilterForm.h"
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

class BWFilterFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateWindows();
    // The form global exists only after CreateWindows.
    form = BWFilterForm;
    // Opened as the user opens it, so that it is laid out for the clicks.
    ClickAsUser(MainForm->FilterBitBtn);
    QApplication::processEvents();
  }
  // Destroys the windows so that each test starts from newly created ones.
  void TearDown() override { DestroyWindows(); }

  static std::vector<double> YValues(const TChartSeries& series) {
    std::vector<double> values;
    for (int i = 0; i < series.Count(); ++i) values.push_back(series.YValue(i));
    return values;
  }
  // The first half of the samples and the one after: what the charts show.
  static std::vector<double> Shown(const std::vector<double>& samples) {
    // Expects at least 1001 samples; the test signal has 2000.
    return {samples.begin(), samples.begin() + 1001};
  }

  TScriptedDialogs dialogs;
  TBWFilterForm* form = nullptr;
};

TEST_F(BWFilterFormTest, TheMainWindowsButtonShowsIt) {
  // Hidden first, so the click has to show it again.
  form->HideForm();
  ClickAsUser(MainForm->FilterBitBtn);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->windowTitle(), "Butterworth Filter");
}

TEST_F(BWFilterFormTest, Defaults) {
  EXPECT_TRUE(form->BandPassRadioButton->isChecked());
  struct TUpDownCase {
    TUpDown* UpDown;
    int Position, Minimum, Maximum, Step;
  };
  // Band-pass and band-stop orders step by 4, low- and high-pass by 2; each rate steps by 100 from
  // 128.
  const TUpDownCase upDowns[] = {
      {form->LowPassOrderUpDown, 8, 2, 16, 2},  {form->HighPassOrderUpDown, 8, 2, 16, 2},
      {form->BandPassOrderUpDown, 8, 4, 16, 4}, {form->StopPassOrderUpDown, 12, 4, 16, 4},
      {form->LPRateUpDown, 128, 100, 1000, 100}, {form->HPRateUpDown, 128, 100, 1000, 100},
      {form->BPRateUpDown, 128, 100, 1000, 100}, {form->SPRateUpDown, 128, 100, 1000, 100},
  };
  for (const TUpDownCase& c : upDowns) {
    SCOPED_TRACE(c.UpDown->objectName().toStdString());
    EXPECT_EQ(c.UpDown->Position(), c.Position);
    EXPECT_EQ(c.UpDown->minimum(), c.Minimum);
    EXPECT_EQ(c.UpDown->maximum(), c.Maximum);
    EXPECT_EQ(c.UpDown->singleStep(), c.Step);
  }
  const std::pair<QLineEdit*, const char*> edits[] = {
      {form->LPassCutoffNumIO, "30"},       {form->HPassCutoffNumIO, "20"},   {form->BandPassLowCutoffNumIO, "0.3"},
      {form->BandPassHighCutoffNumIO, "30"}, {form->StopLowCutoffNumIO, "52"}, {form->StopHighCutoffNumIO, "48"},
  };
  for (const auto& [edit, text] : edits) EXPECT_EQ(edit->text(), text) << edit->objectName().toStdString();
  EXPECT_EQ(form->Chart1->Title.Text, QStringList{"Original EEG Data"});
  EXPECT_EQ(form->Chart2->Title.Text, QStringList{"Filtered EEG Data"});
  EXPECT_EQ(form->Chart1->LeftAxis().Title, "uV");
  // The left axis runs from -201 to 200 microvolts.
  EXPECT_EQ(form->Chart1->LeftAxis().Minimum(), -201);
  EXPECT_EQ(form->Chart1->LeftAxis().Maximum(), 200);
}

TEST_F(BWFilterFormTest, TestDataFillsTheGridAndDrawsTheSignal) {
  ClickAsUser(form->TestDataButton);
  EXPECT_EQ(form->SampleCount, 2000);
  EXPECT_EQ(form->SampleRate, 100.0);
  EXPECT_EQ(form->TestDataSG->Table().Text(), FilterTestDataTable().Text());
  // Cell takes column then row, and the grid's text must match FilterTestDataTable exactly,
  // padding included.
  EXPECT_EQ(form->TestDataSG->Cell(1, 4), "   0.25");
  EXPECT_EQ(form->TestDataSG->Cell(2, 6), "   17.2");
  ASSERT_EQ(form->Samples.size(), 2000u);
  EXPECT_EQ(YValues(form->Series1), Shown(form->Samples));
  // Test data draws only the original; nothing is filtered yet.
  EXPECT_EQ(form->Series2.Count(), 0);

  // The same button gives the same signal.
  const std::vector<double> first = form->Samples;
  ClickAsUser(form->TestDataButton);
  EXPECT_EQ(form->Samples, first);

  ClickAsUser(form->ClearButton);
  EXPECT_EQ(form->TestDataSG->Cell(0, 0), "");
  EXPECT_EQ(form->TestDataSG->Cell(2, 6), "");
  // Clear empties the cells but keeps the 204 rows.
  EXPECT_EQ(form->TestDataSG->RowCount(), 204);
}

struct TRunCase {
  const char* Name;
  // A member pointer, so one constant table can pick the button on whichever form the fixture
  // creates.
  QRadioButton* TBWFilterForm::*Radio;
  // The same design as the row's defaults, run over the given samples.
  std::function<void(std::vector<double>&)> Filter;
};

// Captures the design arguments by value. Each call builds a new filter, so nothing carries over
// between calls. ASSERT_TRUE is usable here because the lambda returns void.
template <class TFilter, class... Args>
std::function<void(std::vector<double>&)> Designed(Args... design) {
  return [=](std::vector<double>& data) {
    TFilter filter;
    ASSERT_TRUE(filter.Design(design...));
    filter.Filter(int(data.size()), data.data());
  };
}

// The design values match those in Defaults: each row's order, the rate of 128 and that row's
// cut-offs.
const TRunCase kRuns[] = {
    {"LowPass", &TBWFilterForm::LowPassRadioButton, Designed<TBWLPF>(8, 128.0, 30.0)},
    {"HighPass", &TBWFilterForm::HighPassRadioButton, Designed<TBWHPF>(8, 128.0, 20.0)},
    {"BandPass", &TBWFilterForm::BandPassRadioButton, Designed<TBWBPF>(8, 128.0, 30.0, 0.3)},
    {"BandStop", &TBWFilterForm::StopPassRadioButton, Designed<TBWBSF>(12, 128.0, 52.0, 48.0)},
};

// Lets gtest print a case by its name rather than its bytes.
void PrintTo(const TRunCase& c, std::ostream* os) { *os << c.Name; }

class BWFilterFormRun : public BWFilterFormTest, public ::testing::WithParamInterface<TRunCase> {};

// Run designs the checked row's filter and filters the samples in place; a
// second Run filters them again. The original stays in the first chart.
TEST_P(BWFilterFormRun, FiltersTheTestSignalAndDrawsIt) {
  ClickAsUser(form->TestDataButton);
  // form->* picks this case's button on the live form.
  ClickAsUser(form->*GetParam().Radio);
  ASSERT_TRUE((form->*GetParam().Radio)->isChecked());
  const std::vector<double> original = form->Samples;
  std::vector<double> expected = original;
  GetParam().Filter(expected);

  ClickAsUser(form->RunButton);
  EXPECT_TRUE(dialogs.Messages.empty());
  EXPECT_EQ(form->Samples, expected);
  EXPECT_EQ(YValues(form->Series2), Shown(expected));
  EXPECT_EQ(YValues(form->Series1), Shown(original));

  // Filtering the expected copy a second time matches Run working on the already filtered samples,
  // while Series1 keeps the original.
  GetParam().Filter(expected);
  ClickAsUser(form->RunButton);
  EXPECT_EQ(YValues(form->Series2), Shown(expected));
  EXPECT_EQ(YValues(form->Series1), Shown(original));
}

INSTANTIATE_TEST_SUITE_P(EachKind, BWFilterFormRun, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.Name); });

// Without test data, Run still designs the filter and stores the order, the rate of 128 and the
// cut-off, but draws no series.
TEST_F(BWFilterFormTest, RunBeforeTestDataDesignsAndDrawsNothing) {
  form->LowPassRadioButton->setChecked(true);
  ClickAsUser(form->RunButton);
  EXPECT_TRUE(dialogs.Messages.empty());
  EXPECT_EQ(form->LowPass.m, 4);
  EXPECT_EQ(form->Order, 8);
  EXPECT_EQ(form->SampleRate, 128.0);
  EXPECT_EQ(form->Cutoff1, 30.0);
  EXPECT_EQ(form->Series2.Count(), 0);
}

TEST_F(BWFilterFormTest, InitializeOnlyDesigns) {
  ClickAsUser(form->TestDataButton);
  const std::vector<double> original = form->Samples;
  ClickAsUser(form->StopPassRadioButton);
  // Initialize stores the band-stop design and both cut-offs but filters and draws nothing.
  ClickAsUser(form->InitializeButton);
  EXPECT_EQ(form->BandStop.m, 3);
  EXPECT_EQ(form->Cutoff1, 52.0);
  EXPECT_EQ(form->Cutoff2, 48.0);
  EXPECT_EQ(form->Samples, original);
  EXPECT_EQ(form->Series2.Count(), 0);
}

struct TRefusedCase {
  const char* Name;
  QRadioButton* TBWFilterForm::*Radio;
  QLineEdit* TBWFilterForm::*Edit;
  const char* Text;
  const char* Message;  // a part of it
};

const TRefusedCase kRefused[] = {
    {"LowPassAtHalfRate", &TBWFilterForm::LowPassRadioButton, &TBWFilterForm::LPassCutoffNumIO, "64",
     "below half the sample rate (64 Hz)"},
    {"HighPassZero", &TBWFilterForm::HighPassRadioButton, &TBWFilterForm::HPassCutoffNumIO, "0", "above 0 Hz"},
    {"BandPassReversed", &TBWFilterForm::BandPassRadioButton, &TBWFilterForm::BandPassLowCutoffNumIO, "40",
     "the upper edge above the lower one"},
    {"BandStopReversed", &TBWFilterForm::StopPassRadioButton, &TBWFilterForm::StopLowCutoffNumIO, "47",
     "the upper edge is 47 Hz, the lower 48 Hz"},
    {"HighPassPoleOnTheUnitCircle", &TBWFilterForm::HighPassRadioButton, &TBWFilterForm::HPassCutoffNumIO, "8e-8",
     "the filter's poles would lie on the unit circle"},
    {"BandPassEdgesWithinRounding", &TBWFilterForm::BandPassRadioButton, &TBWFilterForm::BandPassLowCutoffNumIO,
     "29.9999999999", "lie too near each other"},
};

void PrintTo(const TRefusedCase& c, std::ostream* os) { *os << c.Name; }

class BWFilterFormRefused : public BWFilterFormTest, public ::testing::WithParamInterface<TRefusedCase> {};

TEST_P(BWFilterFormRefused, SaysWhyAndFiltersNothing) {
  const TRefusedCase& c = GetParam();
  ClickAsUser(form->TestDataButton);
  const std::vector<double> original = form->Samples;
  ClickAsUser(form->*c.Radio);
  (form->*c.Edit)->setText(c.Text);
  ClickAsUser(form->RunButton);
  // Exactly one message, which must contain the case's text; the samples and the filtered chart
  // stay untouched.
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_NE(dialogs.Messages[0].Text.indexOf(c.Message), -1) << dialogs.Messages[0].Text.toStdString();
  EXPECT_EQ(form->Samples, original);
  EXPECT_EQ(form->Series2.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(EachKind, BWFilterFormRefused, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(BWFilterFormTest, CutoffTextIsReadInTheCLocaleWithBlanksTrimmed) {
  ClickAsUser(form->TestDataButton);
  form->LowPassRadioButton->setChecked(true);
  // Blanks around the number are trimmed, and a point, not a comma, marks the decimals.
  form->LPassCutoffNumIO->setText(" 12.5 ");
  ClickAsUser(form->RunButton);
  EXPECT_TRUE(dialogs.Messages.empty());
  EXPECT_EQ(form->Cutoff1, 12.5);
  EXPECT_EQ(form->Series2.Count(), 1001);

  const std::vector<double> once = form->Samples;
  // A comma, letters and empty text each give one message that quotes the text and names the
  // field, and leave the samples of the first run.
  for (const char* text : {"12,5", "abc", ""}) {
    dialogs.Messages.clear();
    form->LPassCutoffNumIO->setText(text);
    ClickAsUser(form->RunButton);
    ASSERT_EQ(dialogs.Messages.size(), 1u) << text;
    EXPECT_EQ(dialogs.Messages[0].Text,
              QString("'%1' is not a valid floating point value in \"Low-pass cut-off (Hz)\"").arg(text));
    EXPECT_EQ(form->Samples, once) << text;
  }
}

// A key pressed and released on the control that has the focus, as the
// window system delivers it.
void PressKey(QWidget* control, Qt::Key key) {
  // sendEvent delivers each event at once, without the event loop, to the control that now has the
  // focus.
  control->setFocus();
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(control, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(control, &release);
}

TEST_F(BWFilterFormTest, WorksByKeyboard) {
  PressKey(form->TestDataButton, Qt::Key_Space);
  ASSERT_EQ(form->SampleCount, 2000);
  PressKey(form->StopPassRadioButton, Qt::Key_Space);
  ASSERT_TRUE(form->StopPassRadioButton->isChecked());
  // One Up adds the single step: 12 + 4 = 16 (the maximum), and 128 + 100 = 228.
  PressKey(form->StopPassOrderUpDown, Qt::Key_Up);  // 12 -> 16
  EXPECT_EQ(form->StopPassOrderUpDown->Position(), 16);
  PressKey(form->SPRateUpDown, Qt::Key_Up);  // 128 -> 228
  EXPECT_EQ(form->SPRateUpDown->Position(), 228);
  PressKey(form->RunButton, Qt::Key_Space);
  EXPECT_TRUE(dialogs.Messages.empty());
  EXPECT_EQ(form->BandStop.m, 4);
  // Run takes the rate from the up-down, not the 100 Hz of the test data.
  EXPECT_EQ(form->SampleRate, 228.0);
  EXPECT_EQ(form->Series2.Count(), 1001);
}

}  // namespace
