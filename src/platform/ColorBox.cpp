/*
 * Fills a combo box with swatch entries whose item data is the colour, keeping "Custom..." last.
 * customIndex_ tracks that entry and lastIndex_ the last real colour chosen, so picking Custom can
 * start from that colour and fall back to it. SetSelected finds or inserts an entry and updates
 * lastIndex_.
 */
#include "platform/ColorBox.h"

#include "platform/Application.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>

namespace {

struct TNamedColor {
  const char* Name;
  QRgb Rgb;
};

constexpr TNamedColor standardColors[] = {
    {"Black", 0x000000},  {"Maroon", 0x800000}, {"Green", 0x008000},   {"Olive", 0x808000},
    {"Navy", 0x000080},   {"Purple", 0x800080}, {"Teal", 0x008080},    {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0xFF0000},    {"Lime", 0x00FF00},    {"Yellow", 0xFFFF00},
    {"Blue", 0x0000FF},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0x00FFFF},   {"White", 0xFFFFFF},
};

// Draws a 16x12 outlined swatch; an invalid colour gets white diagonal hatching instead of a fill.
QIcon Swatch(const QColor& color) {
  QPixmap pixmap(16, 12);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  painter.setBrush(color.isValid() ? QBrush(color) : QBrush(Qt::white, Qt::BDiagPattern));
  painter.drawRect(0, 0, 15, 11);
  return QIcon(pixmap);
}

}  // namespace

TColorBox::TColorBox(QWidget* parent, QString noneText)
    : QComboBox(parent), noneText_(std::move(noneText)) {
  // customIndex_ is still -1 here, so AddEntry appends each standard colour in order.
  for (const TNamedColor& c : standardColors) AddEntry(QColor::fromRgb(c.Rgb), c.Name);
  addItem("Custom...");
  // Wide enough for a colour named by its number.
  setMinimumContentsLength(8);
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  customIndex_ = count() - 1;
  setCurrentIndex(0);
  lastIndex_ = 0;
  // Choosing Custom... runs the picker under Guard, so an exception is shown rather than crossing
  // the event loop; any other entry becomes lastIndex_.
  connect(this, &QComboBox::activated, this, [this](int index) {
    if (index == customIndex_)
      TApplication::Guard([this] { PickCustom(); });
    else
      lastIndex_ = index;
  });
}

int TColorBox::AddEntry(const QColor& color, const QString& name) {
  // New entries go just before Custom..., which moves down one: inserting at 16 puts Custom... at
  // 17.
  const int at = customIndex_ < 0 ? count() : customIndex_;
  insertItem(at, Swatch(color), name, color);
  if (customIndex_ >= 0) customIndex_ = at + 1;
  return at;
}

QColor TColorBox::Selected() const { return currentData().value<QColor>(); }

void TColorBox::SetSelected(const QColor& color) {
  const QSignalBlocker quiet(this);
  int index = -1;
  for (int i = 0; i < count() && index < 0; ++i) {
    const QVariant data = itemData(i);
    if (i == customIndex_ || !data.isValid()) continue;
    const QColor listed = data.value<QColor>();
    // Entries match when both are invalid (no colour), or both are valid with equal RGB; alpha is
    // not compared.
    if (listed.isValid() == color.isValid() && (!color.isValid() || listed.rgb() == color.rgb()))
      index = i;
  }
  if (index < 0)
    index = AddEntry(color, color.isValid() ? color.name().toUpper() : noneText_);
  setCurrentIndex(index);
  lastIndex_ = index;
}

void TColorBox::PickCustom() {
  // A cancelled dialog returns an invalid colour, so the box goes back to the colour chosen before
  // Custom....
  const QColor previous = itemData(lastIndex_).value<QColor>();
  const QColor chosen = QColorDialog::getColor(previous.isValid() ? previous : Qt::white, this);
  SetSelected(chosen.isValid() ? chosen : previous);
}
