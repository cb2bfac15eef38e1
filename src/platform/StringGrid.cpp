/*
 * Shows a TTextTableModel in a QTableView whose vertical and horizontal headers draw the table's
 * fixed columns and rows. Model indices therefore cover only the other cells, and the grid adds
 * FixedCols and FixedRows to convert them. ColWidths keeps one width for each grid column, fixed
 * ones included. Every change to widths, row height or fixed counts goes through ApplyHeaders,
 * which sizes the headers and sections from ColWidths. Edits reach the model on each keystroke,
 * and key and mouse releases, from the grid or its cell editor, are passed on as KeyUp and
 * MouseUp.
 */
#include "platform/StringGrid.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

#include <algorithm>
#include <climits>
#include <numeric>
#include <string_view>
#include <unordered_map>

namespace {

// Cell editor without a frame that writes each change into the cell as the
// user types, so key handlers read what is on screen.
class TCellDelegate : public QStyledItemDelegate {
 public:
  TCellDelegate(QObject* parent, QObject* keyWatcher)
      : QStyledItemDelegate(parent), KeyWatcher(keyWatcher) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex&) const override {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    // The grid watches the editor, so key releases typed into a cell still reach it as KeyUp.
    editor->installEventFilter(KeyWatcher);
    // Emitting commitData on each edit writes the text into the model before the editor closes;
    // the const_cast is needed because createEditor is const.
    connect(editor, &QLineEdit::textEdited, this, [this, editor] {
      emit const_cast<TCellDelegate*>(this)->commitData(editor);
    });
    return editor;
  }

 private:
  QObject* KeyWatcher;
};

}  // namespace

TStringGrid::TStringGrid(QWidget* parent) : QTableView(parent), Model(new TTextTableModel(this)) {
  setModel(Model);
  setItemDelegate(new TCellDelegate(this, this));
  setWordWrap(false);
  setSelectionBehavior(SelectItems);
  SetRangeSelect(false);
  SetEditable(false);
  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setMinimumSectionSize(1);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  // Rows keep RowHeight, while the user may still drag column edges.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setDefaultSectionSize(DefaultColWidth);
  verticalHeader()->setDefaultSectionSize(RowHeight);
  // This is the corner button between the headers; its paint events come to eventFilter, so
  // PaintCorner can draw the top-left fixed cell's text there.
  Corner = findChild<QAbstractButton*>();
  if (Corner) Corner->installEventFilter(this);
  connect(Model, &TTextTableModel::CellEdited, this, &TStringGrid::CellChanged);
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (current.isValid()) emit CurrentCellChanged(Model->ColOf(current), Model->RowOf(current));
          });
  ApplyHeaders();
}

void TStringGrid::SetColCount(int count) {
  Model->SetColCount(count);
  // Resizing keeps the widths of existing columns and gives new ones the default.
  ColWidths.resize(size_t(ColCount()), DefaultColWidth);
  ApplyHeaders();
}

void TStringGrid::SetRowCount(int count) { Model->SetRowCount(count); }

void TStringGrid::SetFixedCols(int count) {
  Model->SetFixed(count, FixedRows());
  ApplyHeaders();
}

void TStringGrid::SetFixedRows(int count) {
  Model->SetFixed(FixedCols(), count);
  ApplyHeaders();
}

int TStringGrid::ColWidth(int col) const {
  return col >= 0 && col < int(ColWidths.size()) ? ColWidths[size_t(col)] : DefaultColWidth;
}

void TStringGrid::SetColWidth(int col, int width) {
  if (col < 0 || col >= int(ColWidths.size())) return;
  ColWidths[size_t(col)] = std::max(width, 0);
  ApplyHeaders();
}

void TStringGrid::SetDefaultColWidth(int width) {
  DefaultColWidth = std::max(width, 0);
  std::fill(ColWidths.begin(), ColWidths.end(), DefaultColWidth);
  horizontalHeader()->setDefaultSectionSize(DefaultColWidth);
  ApplyHeaders();
}

void TStringGrid::Fill(const TTextTable& source) {
  Model->Fill(source);
  if (FitOnFill) FitColWidths();
}

void TStringGrid::Show(TTextTable table) {
  if (!Model->Show(std::move(table))) return;
  // ColWidths is resized only when the column count changed, which keeps the other widths.
  if (ColCount() != int(ColWidths.size())) {
    ColWidths.resize(size_t(ColCount()), DefaultColWidth);
    ApplyHeaders();
  }
  if (FitOnFill) FitColWidths();
}

void TStringGrid::FitColWidths() {
  constexpr int kMeasuredRows = 1000;
  constexpr int kPadding = 14;  // the cell's margins and a little air
  const QFontMetrics cellFont = fontMetrics();
  const QFontMetrics headingFont = horizontalHeader()->fontMetrics();
  const TTextTable& table = Table();
  std::vector<int> rows;
  // Only the fixed rows, the next 1000 rows and the last row are measured: with FixedRows 1 and
  // 5000 rows, that is rows 0 to 1000 and row 4999.
  for (int row = 0; row < std::min(RowCount(), FixedRows() + kMeasuredRows); ++row) rows.push_back(row);
  if (RowCount() > FixedRows() + kMeasuredRows) rows.push_back(RowCount() - 1);
  // Result columns repeat their texts over and over: each is measured once.
  std::unordered_map<std::string_view, int> headingWidths, cellWidths;
  // Texts in fixed rows are measured with the header font and cached apart from the others,
  // because the same text can have a different width in each font.
  auto widthOf = [&](std::string_view text, bool heading) {
    const auto [known, added] = (heading ? headingWidths : cellWidths).try_emplace(text, 0);
    if (added)
      known->second = (heading ? headingFont : cellFont)
                          .horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size())));
    return known->second;
  };
  for (int col = 0; col < std::min(ColCount(), int(ColWidths.size())); ++col) {
    int width = 0;
    for (int row : rows) {
      const std::string_view text = table.CellView(col, row);
      if (!text.empty()) width = std::max(width, widthOf(text, row < FixedRows()));
    }
    // A column never becomes narrower than DefaultColWidth: with a default of 64, a widest text of
    // 60 pixels gives 74, and one of 30 gives 64.
    ColWidths[size_t(col)] = std::max(width + kPadding, DefaultColWidth);
  }
  ApplyHeaders();
}

void TStringGrid::SetDefaultRowHeight(int height) {
  RowHeight = std::max(height, 1);
  verticalHeader()->setDefaultSectionSize(RowHeight);
  ApplyHeaders();
}

// The fixed columns make the vertical header, as wide as they are together;
// the fixed rows make the horizontal header, one row height each.
void TStringGrid::ApplyHeaders() {
  // With ColWidths {40, 60, 80} and one fixed column, the vertical header is 40 wide, and header
  // sections 0 and 1 get 60 and 80.
  const int fixedCols = std::min(FixedCols(), int(ColWidths.size()));
  const int fixedWidth = std::accumulate(ColWidths.begin(), ColWidths.begin() + fixedCols, 0);
  verticalHeader()->setVisible(FixedCols() > 0);
  verticalHeader()->setFixedWidth(fixedWidth);
  horizontalHeader()->setVisible(FixedRows() > 0);
  // All fixed rows share one header, so its height is their count times RowHeight.
  horizontalHeader()->setFixedHeight(FixedRows() * RowHeight);
  for (int col = fixedCols; col < int(ColWidths.size()); ++col)
    horizontalHeader()->resizeSection(col - FixedCols(), ColWidths[size_t(col)]);
}

void TStringGrid::SetEditable(bool editable) {
  Model->SetEditable(editable);
  // With any key as a trigger, typing in a selected cell opens its editor.
  setEditTriggers(editable ? (DoubleClicked | EditKeyPressed | AnyKeyPressed | SelectedClicked)
                           : NoEditTriggers);
}

void TStringGrid::SetRangeSelect(bool on) {
  setSelectionMode(on ? ContiguousSelection : SingleSelection);
}

int TStringGrid::CurrentCol() const {
  const QModelIndex current = currentIndex();
  return current.isValid() ? Model->ColOf(current) : FixedCols();
}

int TStringGrid::CurrentRow() const {
  const QModelIndex current = currentIndex();
  return current.isValid() ? Model->RowOf(current) : FixedRows();
}

void TStringGrid::SetCurrentCell(int col, int row) {
  const QModelIndex index = Model->IndexOf(col, row);
  if (index.isValid()) setCurrentIndex(index);
}

TCellRect TStringGrid::Selection() const {
  const QItemSelection selection = selectionModel()->selection();
  // With no selection, the result is a one-cell rectangle at the current cell.
  if (selection.isEmpty()) return {CurrentCol(), CurrentRow(), CurrentCol(), CurrentRow()};
  TCellRect rect{INT_MAX, INT_MAX, -1, -1};
  for (const QItemSelectionRange& range : selection) {
    // Takes the bounding rectangle of all ranges, moved into grid coordinates: with one fixed
    // column and one fixed row, a model range with left 0 and top 2 gives Left 1 and Top 3.
    rect.Left = std::min(rect.Left, range.left() + FixedCols());
    rect.Top = std::min(rect.Top, range.top() + FixedRows());
    rect.Right = std::max(rect.Right, range.right() + FixedCols());
    rect.Bottom = std::max(rect.Bottom, range.bottom() + FixedRows());
  }
  return rect;
}

void TStringGrid::SetSelection(const TCellRect& rect) {
  // The rectangle is clipped to the non-fixed cells and the grid's size; a corner that gives no
  // valid index clears the selection instead.
  const QModelIndex topLeft = Model->IndexOf(std::max(rect.Left, FixedCols()), std::max(rect.Top, FixedRows()));
  const QModelIndex bottomRight =
      Model->IndexOf(std::min(rect.Right, ColCount() - 1), std::min(rect.Bottom, RowCount() - 1));
  if (!topLeft.isValid() || !bottomRight.isValid()) {
    selectionModel()->clearSelection();
    return;
  }
  // NoUpdate moves the current cell without touching the selection, which the next call replaces.
  selectionModel()->setCurrentIndex(topLeft, QItemSelectionModel::NoUpdate);
  selectionModel()->select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::ClearAndSelect);
}

void TStringGrid::keyReleaseEvent(QKeyEvent* event) {
  QTableView::keyReleaseEvent(event);
  // Auto-repeated releases are skipped, so a held key gives a single KeyUp.
  if (!event->isAutoRepeat()) emit KeyUp(event->key());
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* event) {
  QTableView::mouseReleaseEvent(event);
  emit MouseUp();
}

bool TStringGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Corner && event->type() == QEvent::Paint) {
    PaintCorner();
    // Consuming the paint event keeps the button's own drawing from covering the header-styled
    // corner.
    return true;
  }
  // Key releases typed in the cell editor arrive here rather than in keyReleaseEvent.
  if (watched != Corner && event->type() == QEvent::KeyRelease) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!key->isAutoRepeat()) emit KeyUp(key->key());
  }
  return QTableView::eventFilter(watched, event);
}

// The top-left fixed cell is the corner between the two headers.
void TStringGrid::PaintCorner() {
  QPainter painter(Corner);
  QStyleOptionHeader option;
  option.initFrom(Corner);
  option.rect = Corner->rect();
  option.position = QStyleOptionHeader::OnlyOneSection;
  option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  // The corner shows the fixed text of the first horizontal section, styled as a single header
  // section.
  option.text = Model->FixedText(Qt::Horizontal, 0);
  style()->drawControl(QStyle::CE_Header, &option, &painter, Corner);
}
