/*
 * Tests the save item that AddChartSaveItem puts on a menu. Its enabled state is worked out each
 * time the menu opens, from whether the chart then has data, and triggering it runs the save
 * callback only while that state allows. One overload takes the chart itself; the other takes a
 * function that is asked for the chart at each opening and may return null.
 */
#include "platform/chart/Chart.h"
#include "platform/chart/ChartSaveItem.h"
#include "platform/chart/LineSeries.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// Whether the item is enabled while the menu is open, as the user sees it.
bool EnabledWhenOpened(QMenu& menu, const QAction* item) {
  // Opening the menu is what refreshes the item, so its state is read between popup and hide.
  menu.popup(QPoint(0, 0));
  const bool enabled = item->isEnabled();
  menu.hide();
  return enabled;
}

TEST(ChartSaveItem, IsGreyedWhileTheChartIsEmptyAndEnabledOnceDataArrives) {
  TChart chart;
  TLineSeries series;
  chart.AddSeries(&series);
  QMenu menu;
  int saves = 0;
  QAction* item = AddChartSaveItem(&menu, "Save Plot to Windows Metafile", &chart, [&] { ++saves; });

  // Chosen before the menu was ever opened, it still writes nothing.
  item->trigger();
  EXPECT_EQ(saves, 0);
  EXPECT_FALSE(EnabledWhenOpened(menu, item));

  series.AddXY(1, 12);
  EXPECT_TRUE(EnabledWhenOpened(menu, item));
  item->trigger();
  EXPECT_EQ(saves, 1);

  series.Clear();
  EXPECT_FALSE(EnabledWhenOpened(menu, item));
  chart.SetDrawnContent(true);
  EXPECT_TRUE(EnabledWhenOpened(menu, item));
}

TEST(ChartSaveItem, FindsItsChartWhenTheMenuOpens) {
  QMenu menu;
  TChart* offered = nullptr;
  int saves = 0;
  QAction* item = AddChartSaveItem(&menu, "Save Page Chart", [&] { return offered; }, [&] { ++saves; });
  EXPECT_FALSE(EnabledWhenOpened(menu, item));

  TChart later;
  TLineSeries series;
  series.AddXY(0, 1);
  later.AddSeries(&series);
  offered = &later;
  EXPECT_TRUE(EnabledWhenOpened(menu, item));
  item->trigger();
  EXPECT_EQ(saves, 1);
}

}  // namespace
