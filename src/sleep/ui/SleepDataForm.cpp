/*
 * Window for scoring a piezo recording by hand. It has a tool bar for gain and raw or converted
 * samples, a trace of the previous, current and next epoch, a page image of epoch cells coloured
 * by state, and sliders with step buttons for epoch and page. Session news resets it on a new
 * recording and repaints it on new scores. Keys go to PressScoringKey, which moves CurrentEpoch
 * and FurthestEpoch. After each move the pictures are redrawn, the sliders are set under
 * settingBars_, and the session is told the epoch.
 */
#include "sleep/ui/SleepDataForm.h"

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/DialogSeam.h"
#include "platform/Handlers.h"
#include "platform/Keys.h"
#include "platform/PaintBox.h"
#include "sleep/ui/ScoreSaving.h"
#include "sleep/ui/SleepDataPictures.h"
#include "sleep/viewer/EpochTime.h"
#include "sleep/viewer/ExpandedTrace.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

TSleepDataForm* SleepDataForm = nullptr;

namespace {

constexpr QSize kWindowSize(1280, 600);
// The trace panel keeps this height however the window is sized.
constexpr int kExpandedHeight = 240;
// The page image never gets narrower than its 120 cells and a margin on each
// side, nor too low to read: on a smaller screen the window scrolls instead.
constexpr QSize kLeastPageSize(kPageColumns + 2 * 10, 120);

// Controls of this window never take the keyboard focus, so that every key
// reaches the window's key handler, arrows and space included.
template <class T>
T* NewUnfocused(const char* name) {
  T* control = NewControl<T>(name);
  control->setFocusPolicy(Qt::NoFocus);
  return control;
}

// A flat, auto-raised button showing bold text, unfocused like every control here.
QToolButton* NewGlyphButton(const char* name, const QString& glyph, const QString& hint) {
  auto* button = NewUnfocused<QToolButton>(name);
  button->setText(glyph);
  button->setToolTip(hint);
  button->setAutoRaise(true);
  QFont font = button->font();
  font.setBold(true);
  button->setFont(font);
  return button;
}

void PaintNavy(QWidget* panel) {
  // Without auto-fill the palette's window colour is not painted behind the widget.
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, kViewerNavy);
  palette.setColor(QPalette::WindowText, Qt::white);
  palette.setColor(QPalette::ButtonText, Qt::white);
  panel->setPalette(palette);
}

}  // namespace

TSleepDataForm::TSleepDataForm(TSleepSession& session, QWidget* owner)
    : TForm(TFormKind::StayOnTop, owner, "SleepDataForm", "Original Sleep Data Plot", kWindowSize),
      Session(session) {
  KeepFormSize();
  // The window itself takes focus, since its controls never do, so key presses arrive at
  // keyPressEvent.
  setFocusPolicy(Qt::StrongFocus);
  auto* root = new QVBoxLayout(ScrollingClientArea());
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  BuildToolBar();
  BuildExpandedPanel();
  CompressedImage = NewUnfocused<TPaintBox>("CompressedImage");
  CompressedImage->setToolTip("The page: 120 epochs of 10 s, coloured by state");
  CompressedImage->setMinimumSize(kLeastPageSize);
  CompressedImage->OnPaint = [this](QPainter& painter) { PaintPage(painter); };
  BuildTrackPanel();
  // The tool bar is found by its object name, as BuildToolBar keeps no member for it.
  auto* toolBar = findChild<QWidget*>("ToolBar");
  root->addWidget(toolBar);
  root->addWidget(ExpandedPanel);
  // Only the page image stretches; the tool bar, trace panel and track panel keep their heights.
  root->addWidget(CompressedImage, 1);
  root->addWidget(TrackPanel);
  subscription_ = Session.OnNews([this](TSleepNews news) { SessionChanged(news); });
}

void TSleepDataForm::BuildToolBar() {
  auto* toolBar = NewControl<QWidget>("ToolBar", this);
  ZoomIn = NewGlyphButton("ZoomIn", "+", "Zoom in");
  ZoomOut = NewGlyphButton("ZoomOut", "-", "Zoom out");
  RawDataRadioButton = NewUnfocused<QRadioButton>("RawDataRadioButton");
  RawDataRadioButton->setText("Raw Data");
  ConvertedDataRadioButton = NewUnfocused<QRadioButton>("ConvertedDataRadioButton");
  ConvertedDataRadioButton->setText("Convetred Data");
  // Converted samples are shown at first.
  ConvertedDataRadioButton->setChecked(true);
  CurrentStaticText = NewControl<QLabel>("CurrentStaticText");
  CurrentStaticText->setToolTip("Start of the current epoch");
  auto* row = new QHBoxLayout(toolBar);
  row->setContentsMargins(4, 2, 4, 2);
  for (QWidget* control : std::initializer_list<QWidget*>{ZoomIn, ZoomOut, RawDataRadioButton,
                                                          ConvertedDataRadioButton})
    row->addWidget(control);
  row->addSpacing(24);
  row->addWidget(CurrentStaticText, 1);
  OnClick(ZoomIn, [this] { ZoomInClick(); });
  OnClick(ZoomOut, [this] { ZoomOutClick(); });
  OnClick(RawDataRadioButton, [this] { RawDataRadioButtonClick(); });
  OnClick(ConvertedDataRadioButton, [this] { ConvertedDataRadioButtonClick(); });
}

void TSleepDataForm::BuildExpandedPanel() {
  ExpandedPanel = NewControl<QWidget>("ExpandedPanel");
  ExpandedPanel->setFixedHeight(kExpandedHeight);
  ExpandedImage = NewUnfocused<TPaintBox>("ExpandedImage");
  ExpandedImage->setToolTip("The previous, current and next epoch");
  ExpandedImage->OnPaint = [this](QPainter& painter) { PaintTrace(painter); };
  auto* layout = new QVBoxLayout(ExpandedPanel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(ExpandedImage);
  // The labels are children of the trace image, so they sit on top of it.
  PSegmentLabel = NewControl<QLabel>("PSegmentLabel", ExpandedImage);
  CSegmentLabel = NewControl<QLabel>("CSegmentLabel", ExpandedImage);
  NSegmentLabel = NewControl<QLabel>("NSegmentLabel", ExpandedImage);
  for (QLabel* label : {PSegmentLabel, CSegmentLabel, NSegmentLabel}) {
    PaintNavy(label);
    label->setToolTip("Epoch number within its hour");
  }
  // Each label stands 30 pixels into its third of the image, however wide.
  OnEvent(ExpandedImage, QEvent::Resize, [this] {
    int third = 0;
    for (QLabel* label : {PSegmentLabel, CSegmentLabel, NSegmentLabel})
      label->move(third++ * ExpandedImage->width() / 3 + 30, 6);
  });
}

void TSleepDataForm::BuildTrackPanel() {
  TrackPanel = NewControl<QWidget>("TrackPanel");
  PaintNavy(TrackPanel);
  SegBackBitBtn = NewGlyphButton("SegBackBitBtn", "<", "Previous epoch");
  PageBackBitBtn = NewGlyphButton("PageBackBitBtn", "<<", "Previous page");
  SegmentPlayBitBtn = NewGlyphButton("SegmentPlayBitBtn", ">", "Next epoch");
  PagePlayBitBtn = NewGlyphButton("PagePlayBitBtn", ">>", "Play");
  SegmentTrackBar = NewUnfocused<QSlider>("SegmentTrackBar");
  SegmentTrackBar->setOrientation(Qt::Horizontal);
  SegmentTrackBar->setRange(0, kEpochsPerPage - 1);
  SegmentTrackBar->setToolTip("Epoch on the page");
  PageTrackBar = NewUnfocused<QSlider>("PageTrackBar");
  PageTrackBar->setOrientation(Qt::Horizontal);
  // 2000 is a starting maximum only; DrawPageGrid sets it to the recording's last page.
  PageTrackBar->setRange(0, 2000);
  PageTrackBar->setToolTip("Page");
  auto* row = new QHBoxLayout(TrackPanel);
  row->setContentsMargins(4, 4, 4, 4);
  row->addWidget(SegBackBitBtn);
  row->addWidget(PageBackBitBtn);
  row->addWidget(SegmentTrackBar, 1);
  row->addWidget(PageTrackBar, 1);
  row->addWidget(SegmentPlayBitBtn);
  row->addWidget(PagePlayBitBtn);
  OnClick(SegBackBitBtn, [this] { SegBackBitBtnClick(); });
  OnClick(PageBackBitBtn, [this] { PageBackBitBtnClick(); });
  OnClick(SegmentPlayBitBtn, [this] { SegmentPlayBitBtnClick(); });
  OnClick(PagePlayBitBtn, [this] { PagePlayBitBtnClick(); });
  OnChange(SegmentTrackBar, [this] { SegmentTrackBarChange(); });
  OnChange(PageTrackBar, [this] { PageTrackBarChange(); });
}

void TSleepDataForm::SessionChanged(TSleepNews news) {
  switch (news) {
    // A new recording resets the position and hides the window until ShowSleepPage draws it.
    case TSleepNews::Opened: ResetForRecording(Session.PFile.EpochCount); break;
    case TSleepNews::Scores: CompressedImage->update(); break;
    case TSleepNews::Epoch: break;
    case TSleepNews::Closed: HideForm(); break;
  }
}

void TSleepDataForm::ResetForRecording(int epochCount) {
  EpochCount = epochCount;
  CurrentEpoch = 0;
  FurthestEpoch = 0;
  shownPage_ = 0;
  // The old recording's page picture is dropped, so it never shows for the new one.
  Envelope = {};
  HideForm();
}

void TSleepDataForm::ShowSleepPage() {
  // The slider ranges are set before the page and position that depend on them.
  DrawPageGrid();
  StartSleepPage();
  ClearActiveControl();
}

void TSleepDataForm::StartSleepPage() {
  // Every call restarts scoring at epoch 0.
  CurrentEpoch = 0;
  DrawSleepPage();
  DrawSegments();
  ShowPosition();
}

void TSleepDataForm::DrawPageGrid() {
  // Setting a maximum can clamp a slider's value and signal a change, so the guard keeps the
  // change handlers from taking it as a user move.
  settingBars_ = true;
  PageTrackBar->setMaximum(LastPage(EpochCount));
  SegmentTrackBar->setMaximum(kEpochsPerPage - 1);
  settingBars_ = false;
  CompressedImage->update();
}

void TSleepDataForm::DrawSleepPage() {
  const TPFile& file = Session.PFile;
  // Example: 100 samples per second and 10 s epochs give 1000 samples per epoch.
  SamplesPerEpoch = Session.PiezoHeader.SamplesPerSecond * file.EpochSeconds;
  // At the end of scoring CurrentEpoch can equal EpochCount. It is held to the last epoch, or to 0
  // for an empty recording, before its page is taken.
  shownPage_ = PageOf(std::min(CurrentEpoch, std::max(EpochCount - 1, 0)));
  // The envelope is built once per page and reused by every repaint.
  Envelope = PageEnvelope(file, SamplesPerEpoch, EpochCount, shownPage_);
  CompressedImage->update();
}

void TSleepDataForm::DrawSegments() {
  const TTraceLabels labels = ExpandedTraceLabels(CurrentEpoch, Session.PFile.EpochSeconds);
  const std::pair<QLabel*, int> shown[] = {
      {PSegmentLabel, labels.Previous}, {CSegmentLabel, labels.Current}, {NSegmentLabel, labels.Next}};
  for (auto [label, number] : shown) {
    label->setText(QString::number(number));
    // Each label is resized so a longer number fits.
    label->adjustSize();
  }
  ExpandedImage->update();
}

void TSleepDataForm::PaintPage(QPainter& painter) {
  TPageScene scene;
  scene.Envelope = &Envelope;
  scene.States = &Session.Scores.States;
  scene.FirstEpoch = shownPage_ * kEpochsPerPage;
  // The marker is drawn only while the current epoch is on the shown page; past the last epoch
  // nothing is marked.
  if (CurrentEpoch < EpochCount && PageOf(CurrentEpoch) == shownPage_) scene.MarkedPosition = PositionOnPage(CurrentEpoch);
  scene.Scale = {Gain, RawDataRadioButton->isChecked()};
  PaintSleepPage(painter, CompressedImage->size(), scene);
}

void TSleepDataForm::PaintTrace(QPainter& painter) {
  // Thinned at paint time to the image's own width: three epochs are cheap.
  const std::vector<TTraceColumn> trace = ExpandedTrace(Session.PFile, SamplesPerEpoch, EpochCount,
                                                        CurrentEpoch, ExpandedImage->width());
  PaintExpandedTrace(painter, ExpandedImage->size(), trace, {Gain, RawDataRadioButton->isChecked()});
}

void TSleepDataForm::Redraw() {
  DrawSleepPage();
  DrawSegments();
}

void TSleepDataForm::ShowPosition() {
  // At the end of scoring the bars stay on the last epoch.
  const int shown = std::clamp(CurrentEpoch, 0, std::max(EpochCount - 1, 0));
  settingBars_ = true;
  SegmentTrackBar->setValue(PositionOnPage(shown));
  PageTrackBar->setValue(PageOf(shown));
  settingBars_ = false;
  // The text uses the unclamped epoch, so after the last epoch it shows the time at the end.
  CurrentStaticText->setText(
      QString::fromStdString(EpochTimeText(CurrentEpoch, Session.PFile.EpochSeconds)));
  // Where the window scrolls, the cell being scored stays in view.
  const int cell = PageCellMargin(CompressedImage->width()) + kCellWidth * PositionOnPage(shown);
  ScrollIntoView(CompressedImage, QRect(cell, 0, kCellWidth, CompressedImage->height()));
}

// Only tells the session the current epoch; nothing is drawn here.
void TSleepDataForm::ShowSegmentInfo() { Session.MoveToEpoch(CurrentEpoch); }

// The result is not used, because a failed write has already been reported in a message box.
void TSleepDataForm::AutoSaveScoreFile() { SaveScoresToScoreFile(Session); }

void TSleepDataForm::closeEvent(QCloseEvent* event) {
  // What was typed since the last page start goes to the score file; should
  // that fail, the user has been told and the scores stay in memory.
  SaveHandScores(Session);
  TForm::closeEvent(event);
}

void TSleepDataForm::keyPressEvent(QKeyEvent* event) {
  // Keys become virtual-key codes, so PressScoringKey sees one set of codes.
  const int key = VirtualKeyCode(event->key(), event->modifiers());
  TApplication::Guard([&] { FormKeyDown(key); });
  // Every key is accepted, so none passes on to a parent widget.
  event->accept();
}

void TSleepDataForm::FormKeyDown(int virtualKey) {
  Session.StartFlag = 0;
  // PressScoringKey moves this copy; the form's fields change only when the key is not ignored.
  TScoringPosition position{CurrentEpoch, FurthestEpoch};
  const TKeyResult result = PressScoringKey(position, Session.Scores.States, EpochCount, virtualKey);
  if (result.Ignored) return;
  CurrentEpoch = position.Epoch;
  FurthestEpoch = position.FurthestEpoch;
  // The sleep score window's summary follows at once.
  if (result.ChangedCount > 0) Session.HandScored();
  // A new page is drawn only while epochs remain; after the last epoch the old page is repainted
  // with no marker.
  if (result.NewPage && CurrentEpoch < EpochCount)
    DrawSleepPage();
  else
    CompressedImage->update();
  DrawSegments();
  ShowPosition();
  ShowSegmentInfo();
  // The save comes after the window and session show the new position.
  if (result.Save) AutoSaveScoreFile();
  if (result.Finished) MessageBox("Congratulations! Score has finished!", "Message", mbOk | mbCancel);
}

void TSleepDataForm::SegmentTrackBarChange() {
  // Moves made from code are ignored.
  if (settingBars_) return;
  // The segment slider is read together with the page slider's page.
  const TBarMove move = SegmentBarMove(PageTrackBar->value(), SegmentTrackBar->value(), EpochCount);
  CurrentEpoch = move.Epoch;
  CompressedImage->update();
  DrawSegments();
  ShowPosition();
  ShowSegmentInfo();
  ClearActiveControl();
}

void TSleepDataForm::PageTrackBarChange() {
  if (settingBars_) return;
  const TBarMove move = PageBarMove(PageTrackBar->value(), SegmentTrackBar->value(), CurrentEpoch, EpochCount);
  CurrentEpoch = move.Epoch;
  Redraw();
  ShowPosition();
  ShowSegmentInfo();
  ClearActiveControl();
}

void TSleepDataForm::SegmentPlayBitBtnClick() { StepBar(SegmentTrackBar, 1); }
void TSleepDataForm::SegBackBitBtnClick() { StepBar(SegmentTrackBar, -1); }
void TSleepDataForm::PagePlayBitBtnClick() { StepBar(PageTrackBar, 1); }
void TSleepDataForm::PageBackBitBtnClick() { StepBar(PageTrackBar, -1); }

// The bar's own change handler moves the current epoch.
void TSleepDataForm::StepBar(QSlider* bar, int step) {
  // A slider keeps its value inside its range, and sends no change when the value stays the same,
  // so stepping past either end does nothing.
  bar->setValue(bar->value() + step);
  ClearActiveControl();
}

void TSleepDataForm::ZoomInClick() {
  // Each click raises the gain by 5 %. One zoom in and one zoom out leave 1.05 × 0.95 = 0.9975 of
  // the gain, not the gain from before.
  Gain *= 1.05;
  Redraw();
  ClearActiveControl();
}

void TSleepDataForm::ZoomOutClick() {
  Gain *= 0.95;
  Redraw();
  ClearActiveControl();
}

void TSleepDataForm::RawDataRadioButtonClick() {
  // The session's samples change, so the page and trace are rebuilt from them.
  Session.PFile.CopySamples();
  Redraw();
  ClearActiveControl();
}

void TSleepDataForm::ConvertedDataRadioButtonClick() {
  Session.PFile.ConvertSamples();
  Redraw();
  ClearActiveControl();
}

// Focus goes back to the window, so the next key reaches the scoring handler.
void TSleepDataForm::ClearActiveControl() { setFocus(); }
