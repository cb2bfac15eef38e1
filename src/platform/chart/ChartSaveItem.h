#pragma once

#include "platform/Handlers.h"

#include <functional>

class QAction;
class QMenu;
class QString;
class TChart;

// A menu item that saves a chart: each time the menu opens it is greyed
// while the chart has no data (TChart::HasData) and enabled once it has, and
// chosen without data it writes nothing, so an empty picture is never saved.
// The chart is looked up when the menu opens, so that a window may offer a
// chart of a window created after it.
QAction* AddChartSaveItem(QMenu* menu, const QString& text, std::function<TChart*()> chart, THandler handler);
QAction* AddChartSaveItem(QMenu* menu, const QString& text, TChart* chart, THandler handler);
