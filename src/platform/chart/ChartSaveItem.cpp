/*
 * Adds a menu entry that runs a save handler only while the chart given by a lookup has data. The
 * entry is greyed or enabled again each time the menu is about to show. The pointer overload wraps
 * a fixed chart in a lookup that returns it.
 */
#include "platform/chart/ChartSaveItem.h"

#include "platform/chart/Chart.h"

#include <QAction>
#include <QMenu>

namespace {

bool HasData(const std::function<TChart*()>& chart) {
  const TChart* shown = chart();
  // A null chart counts as having no data.
  return shown && shown->HasData();
}

}  // namespace

QAction* AddChartSaveItem(QMenu* menu, const QString& text, std::function<TChart*()> chart, THandler handler) {
  QAction* item = AddMenuItem(menu, text, [chart, handler = std::move(handler)] {
    // The check is repeated when the entry is chosen, because the enabled state was set only when
    // the menu last opened.
    if (HasData(chart)) handler();
  });
  QObject::connect(menu, &QMenu::aboutToShow, item, [item, chart] { item->setEnabled(HasData(chart)); });
  return item;
}

QAction* AddChartSaveItem(QMenu* menu, const QString& text, TChart* chart, THandler handler) {
  return AddChartSaveItem(menu, text, [chart] { return chart; }, std::move(handler));
}
