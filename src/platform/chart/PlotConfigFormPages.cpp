// The controls of the chart configuration dialog's three pages.
#include "platform/chart/PlotConfigForm.h"

#include "common/chartsettings/ChartLook.h"
#include "platform/ColorBox.h"
#include "platform/Controls.h"
#include "platform/UpDown.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {

// Puts each control in the next cell of a row of the grid, with its caption
// before it when it has one.
void AddRow(QGridLayout* grid, int row, std::initializer_list<std::pair<QString, QWidget*>> cells) {
  // Each cell takes two columns, caption then control. The column advances by two even when the
  // caption is empty, so controls always sit in odd columns: two cells fill columns 0 to 3, with
  // the controls in 1 and 3.
  int column = 0;
  for (const auto& [caption, control] : cells) {
    if (!caption.isEmpty()) grid->addWidget(LabelFor(caption, control), row, column);
    ++column;
    grid->addWidget(control, row, column++);
  }
}

// The radio buttons of one choice, exclusive among themselves only.
void Exclusive(QWidget* parent, std::initializer_list<QRadioButton*> buttons) {
  // A QButtonGroup is exclusive by default, and buttons in it are exclusive among its members
  // instead of among sibling buttons of the same parent widget. The group is parented to the given
  // widget, which deletes it.
  auto* group = new QButtonGroup(parent);
  for (QRadioButton* button : buttons) group->addButton(button);
}

QGroupBox* Group(const QString& title, QLayout* layout) {
  // Setting the layout reparents the layout's widgets to the group box.
  auto* group = new QGroupBox(title);
  group->setLayout(layout);
  return group;
}

// A font box with the size and colour of its font beside it.
QHBoxLayout* FontRow(QComboBox* font, TUpDown* size, TColorBox* color) {
  auto* row = new QHBoxLayout;
  // Stretch 1 on the font box alone gives it all the spare width, leaving the size and colour
  // controls at their natural width.
  row->addWidget(font, 1);
  row->addWidget(LabelFor("Size", size));
  row->addWidget(size);
  row->addWidget(LabelFor("Color", color));
  row->addWidget(color);
  return row;
}

// Four choices, one per axis, two to a row.
QGridLayout* Square(std::initializer_list<QWidget*> widgets) {
  auto* grid = new QGridLayout;
  int cell = 0;
  for (QWidget* widget : widgets) {
    // Filled row by row: Top and Bottom make row 0, and Left and Right make row 1.
    grid->addWidget(widget, cell / 2, cell % 2);
    ++cell;
  }
  return grid;
}

QHBoxLayout* Row(std::initializer_list<QWidget*> widgets) {
  auto* row = new QHBoxLayout;
  for (QWidget* widget : widgets) row->addWidget(widget);
  // The trailing stretch keeps the widgets packed to the left when the row is wider than they
  // need.
  row->addStretch();
  return row;
}

}  // namespace

// The four boxes share one list of the installed families, read once.
QComboBox* TPlotConfigForm::NewFontBox(const char* name) {
  // The model is created on the first call and parented to the form, so every later box reuses the
  // same family list and the form deletes it. Each box still keeps its own current index.
  if (!fontFamilies_) fontFamilies_ = new QStringListModel(QFontDatabase::families(), this);
  auto* box = NewControl<QComboBox>(name);
  box->setModel(fontFamilies_);
  // Sizing to twelve characters instead of the longest family name keeps a long font name from
  // widening the dialog.
  box->setMinimumContentsLength(12);
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  return box;
}

QWidget* TPlotConfigForm::BuildGraphPage() {
  GraphTitleEdit = NewControl<QLineEdit>("GraphTitleEdit");
  ShowGraphCheckBox = NewControl<QCheckBox>("ShowGraphCheckBox", "Show Title");
  TitleAdjustCheckBox = NewControl<QCheckBox>("TitleAdjustCheckBox", "Adjust Frame");
  GraphTitleFontComboBox = NewFontBox("GraphTitleFontComboBox");
  TitleFontColorBox = NewControl<TColorBox>("TitleFontColorBox");
  GTFontStyleBoldCheckBox = NewControl<QCheckBox>("GTFontStyleBoldCheckBox", "Bold");
  GTFontStyleItalicCheckBox = NewControl<QCheckBox>("GTFontStyleItalicCheckBox", "Italic");
  GTFontStyleUnderlineCheckBox = NewControl<QCheckBox>("GTFontStyleUnderlineCheckBox", "Underline");
  GTFontStyleStrikeOutCheckBox = NewControl<QCheckBox>("GTFontStyleStrikeOutCheckBox", "Strike Out");
  GraphTitleFontSizeUpDown = NewUpDown("GraphTitleFontSizeUpDown", 6, 100, 8);
  PanelColorBox = NewControl<TColorBox>("PanelColorBox");
  BackColorBox = NewControl<TColorBox>("BackColorBox");
  TopMarginUpDown = NewUpDown("TopMarginUpDown", 0, 100, 0);
  BottomMarginUpDown = NewUpDown("BottomMarginUpDown", 0, 100, 0);
  LeftMarginUpDown = NewUpDown("LeftMarginUpDown", 0, 100, 0);
  RightMarginUpDown = NewUpDown("RightMarginUpDown", 0, 100, 0);
  ShowLegendCheckBox = NewControl<QCheckBox>("ShowLegendCheckBox", "Show");
  LegendAdjustCheckBox = NewControl<QCheckBox>("LegendAdjustCheckBox", "Adjust Frame");
  LegendFontComboBox = NewFontBox("LegendFontComboBox");

  auto* title = new QGridLayout;
  // AddRow puts the caption in column 0 and the edit in column 1. The rows below put their
  // captions in column 0 and their layouts in column 1, so they line up under the edit.
  AddRow(title, 0, {{"Title", GraphTitleEdit}});
  title->addLayout(Row({ShowGraphCheckBox, TitleAdjustCheckBox}), 1, 1);
  title->addWidget(LabelFor("Font", GraphTitleFontComboBox), 2, 0);
  title->addLayout(FontRow(GraphTitleFontComboBox, GraphTitleFontSizeUpDown, TitleFontColorBox), 2, 1);
  title->addLayout(Row({GTFontStyleBoldCheckBox, GTFontStyleItalicCheckBox,
                        GTFontStyleUnderlineCheckBox, GTFontStyleStrikeOutCheckBox}),
                   3, 1);
  title->setColumnStretch(1, 1);

  auto* colours = new QGridLayout;
  // The two captioned cells fill columns 0 to 3, and the stretch on the empty column 4 takes the
  // spare width, keeping the colour boxes at the left.
  AddRow(colours, 0, {{"Side Color", PanelColorBox}, {"Back Color", BackColorBox}});
  colours->setColumnStretch(4, 1);

  auto* margins = new QGridLayout;
  AddRow(margins, 0, {{"Top", TopMarginUpDown}, {"Bottom", BottomMarginUpDown}});
  AddRow(margins, 1, {{"Left", LeftMarginUpDown}, {"Right", RightMarginUpDown}});

  auto* legend = new QVBoxLayout;
  legend->addLayout(Row({ShowLegendCheckBox, LegendAdjustCheckBox}));
  auto* legendFont = new QHBoxLayout;
  legendFont->addWidget(LabelFor("Font", LegendFontComboBox));
  legendFont->addWidget(LegendFontComboBox, 1);
  legend->addLayout(legendFont);

  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);
  // The title group and the colour row span both columns, while the margin and legend groups share
  // row 2. The empty row 3 takes the extra height, so the groups stay at the top.
  layout->addWidget(Group("Graph Title", title), 0, 0, 1, 2);
  layout->addLayout(colours, 1, 0, 1, 2);
  layout->addWidget(Group("Margin (%)", margins), 2, 0);
  layout->addWidget(Group("Legend", legend), 2, 1);
  layout->setColumnStretch(1, 1);
  layout->setRowStretch(3, 1);
  return page;
}

QWidget* TPlotConfigForm::BuildAxisPage() {
  TopAxisCheckBox = NewControl<QCheckBox>("TopAxisCheckBox", "Top");
  BottomAxisCheckBox = NewControl<QCheckBox>("BottomAxisCheckBox", "Bottom");
  LeftAxisCheckBox = NewControl<QCheckBox>("LeftAxisCheckBox", "Left");
  RightAxisCheckBox = NewControl<QCheckBox>("RightAxisCheckBox", "Right");
  TopAxisRadioButton = NewControl<QRadioButton>("TopAxisRadioButton", "Top");
  BottomAxisRadioButton = NewControl<QRadioButton>("BottomAxisRadioButton", "Bottom");
  LeftAxisRadioButton = NewControl<QRadioButton>("LeftAxisRadioButton", "Left");
  RightAxisRadioButton = NewControl<QRadioButton>("RightAxisRadioButton", "Right");
  // Bottom starts checked, so one axis is chosen before any load.
  BottomAxisRadioButton->setChecked(true);
  AxisTitleEdit = NewControl<QLineEdit>("AxisTitleEdit");
  AxisTitleFontComboBox = NewFontBox("AxisTitleFontComboBox");
  AxisTitleFontSizeUpDown = NewUpDown("AxisTitleFontSizeUpDown", 6, 100, 8);
  AxisTitleFontColorBox = NewControl<TColorBox>("AxisTitleFontColorBox");
  ScaleAutoRadioButton = NewControl<QRadioButton>("ScaleAutoRadioButton", "Auto");
  ScaleManualRadioButton = NewControl<QRadioButton>("ScaleManualRadioButton", "Manual");
  ScaleAutoRadioButton->setChecked(true);
  AxisMinimumEdit = NewControl<QLineEdit>("AxisMinimumEdit");
  AxisMaximumEdit = NewControl<QLineEdit>("AxisMaximumEdit");
  TickIntervalEdit = NewControl<QLineEdit>("TickIntervalEdit");
  TickLengthEdit = NewControl<QLineEdit>("TickLengthEdit");
  TickLabelCheckBox = NewControl<QCheckBox>("TickLabelCheckBox", "Show");
  TickLabelCheckBox->setChecked(true);
  TickLabelFontComboBox = NewFontBox("TickLabelFontComboBox");
  TickLabelFontSizeUpDown = NewUpDown("TickLabelFontSizeUpDown", 6, 32, 8);
  TickLabelAngleUpDown = NewUpDown("TickLabelAngleUpDown", 0, 360, 0, 5);
  // Axis choice and scale mode are separate groups, so picking an axis leaves Auto or Manual as it
  // was.
  Exclusive(this, {TopAxisRadioButton, BottomAxisRadioButton, LeftAxisRadioButton,
                   RightAxisRadioButton});
  Exclusive(this, {ScaleAutoRadioButton, ScaleManualRadioButton});

  auto* selected = new QGridLayout;
  AddRow(selected, 0, {{"Title", AxisTitleEdit}});
  selected->addWidget(LabelFor("Font", AxisTitleFontComboBox), 1, 0);
  selected->addLayout(FontRow(AxisTitleFontComboBox, AxisTitleFontSizeUpDown, AxisTitleFontColorBox), 1, 1);

  auto* scale = new QGridLayout;
  // The radio row spans all four columns filled by the From/To and Increment/Tick Length rows
  // below it.
  scale->addLayout(Row({ScaleAutoRadioButton, ScaleManualRadioButton}), 0, 0, 1, 4);
  AddRow(scale, 1, {{"From", AxisMinimumEdit}, {"To", AxisMaximumEdit}});
  AddRow(scale, 2, {{"Increment", TickIntervalEdit}, {"Tick Length", TickLengthEdit}});

  auto* labels = new QGridLayout;
  // The check box spans the caption and control columns that the font row beneath uses.
  labels->addWidget(TickLabelCheckBox, 0, 0, 1, 2);
  AddRow(labels, 1, {{"Font", TickLabelFontComboBox}});
  auto* labelLook = new QHBoxLayout;
  labelLook->addWidget(LabelFor("Size", TickLabelFontSizeUpDown));
  labelLook->addWidget(TickLabelFontSizeUpDown);
  labelLook->addWidget(LabelFor("Angle", TickLabelAngleUpDown));
  labelLook->addWidget(TickLabelAngleUpDown);
  labelLook->addStretch();
  // Size and angle go in column 1, under the font box and not under its caption.
  labels->addLayout(labelLook, 2, 1);

  auto* axisBody = new QGridLayout;
  axisBody->addLayout(selected, 0, 0, 1, 2);
  axisBody->addWidget(Group("Scale", scale), 1, 0);
  axisBody->addWidget(Group("Tick Labels", labels), 1, 1);

  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);
  layout->addWidget(Group("Show Axis", Square({TopAxisCheckBox, BottomAxisCheckBox, LeftAxisCheckBox,
                                               RightAxisCheckBox})),
                    0, 0);
  layout->addWidget(Group("Axis Selection", Square({TopAxisRadioButton, BottomAxisRadioButton,
                                                    LeftAxisRadioButton, RightAxisRadioButton})),
                    0, 1);
  layout->addWidget(Group("Selected Axisis", axisBody), 1, 0, 1, 2);
  layout->setRowStretch(2, 1);
  return page;
}

QWidget* TPlotConfigForm::BuildSeriesPage() {
  SeriesListBox = NewControl<QListWidget>("SeriesListBox");
  SeriesDataTypeStaticText = NewControl<QLabel>("SeriesDataTypeStaticText");
  // Plain text shows the caller's series captions literally, so a name with markup characters is
  // not rendered as rich text.
  SeriesDataTypeStaticText->setTextFormat(Qt::PlainText);
  SeriesDataTypeStaticText->setFrameShape(QFrame::StyledPanel);
  SeriesDataTypeStaticText->setToolTip("Series");
  ShowSeriesCheckBox = NewControl<QCheckBox>("ShowSeriesCheckBox", "Show");
  SeriesColorBox = NewControl<TColorBox>("SeriesColorBox");
  LineThicknessUpDown = NewUpDown("LineThicknessUpDown", 1, 10, 1);
  BottomAssociationRadioButton = NewControl<QRadioButton>("BottomAssociationRadioButton", "Bottom");
  TopAssociationRadioButton = NewControl<QRadioButton>("TopAssociationRadioButton", "Top");
  LeftAssociationRadioButton = NewControl<QRadioButton>("LeftAssociationRadioButton", "Left");
  RightAssociationRadioButton = NewControl<QRadioButton>("RightAssociationRadioButton", "Right");
  // Both stay checked because the X-axis pair and the Y-axis pair become separate exclusive groups
  // below, so the page starts with one X and one Y choice made.
  BottomAssociationRadioButton->setChecked(true);
  LeftAssociationRadioButton->setChecked(true);
  ShowPointCheckBox = NewControl<QCheckBox>("ShowPointCheckBox", "Show");
  PointStyleComboBox = NewControl<QComboBox>("PointStyleComboBox");
  // Each style's item index is its position in PointStyleNames.
  for (const char* name : PointStyleNames) PointStyleComboBox->addItem(name);
  PointWidthUpDown = NewUpDown("PointWidthUpDown", 1, 20, 5);
  PointHeightUpDown = NewUpDown("PointHeightUpDown", 1, 20, 5);
  PointColorBox = NewControl<TColorBox>("PointColorBox", nullptr, "Point Colors");
  PointLineColorBox = NewControl<TColorBox>("PointLineColorBox");
  Exclusive(this, {BottomAssociationRadioButton, TopAssociationRadioButton});
  Exclusive(this, {LeftAssociationRadioButton, RightAssociationRadioButton});

  auto* line = new QGridLayout;
  line->addWidget(SeriesDataTypeStaticText, 0, 0, 1, 4);
  // AlignLeft keeps the check box at its own width inside its two-column span.
  line->addWidget(ShowSeriesCheckBox, 1, 0, 1, 2, Qt::AlignLeft);
  AddRow(line, 2, {{"Color", SeriesColorBox}, {"Width", LineThicknessUpDown}});
  line->addWidget(Group("X-Axis", Row({BottomAssociationRadioButton, TopAssociationRadioButton})),
                  3, 0, 1, 2);
  line->addWidget(Group("Y-Axis", Row({LeftAssociationRadioButton, RightAssociationRadioButton})),
                  3, 2, 1, 2);

  auto* symbols = new QGridLayout;
  symbols->addWidget(ShowPointCheckBox, 0, 0, 1, 2, Qt::AlignLeft);
  AddRow(symbols, 1, {{"Style", PointStyleComboBox}});
  AddRow(symbols, 2, {{"Width", PointWidthUpDown}, {"Height", PointHeightUpDown}});
  AddRow(symbols, 3, {{"Color", PointColorBox}, {"Line Color", PointLineColorBox}});

  auto* details = new QVBoxLayout;
  details->addWidget(Group("Selected Series", line));
  details->addWidget(Group("Simbols", symbols));
  details->addStretch();

  auto* page = new QWidget;
  auto* layout = new QHBoxLayout(page);
  // The list takes two parts of the width and the details take three.
  layout->addWidget(SeriesListBox, 2);
  layout->addLayout(details, 3);
  return page;
}
