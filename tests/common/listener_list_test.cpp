#include "common/ListenerList.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using TList = TListenerList<int>;

// Listeners hear the news in the order they subscribed, and only while their
// subscription lives: a window destroyed is never called, even when it goes
// while the news is being told.
TEST(ListenerList, CallsLiveSubscribersInOrder) {
  struct TCase {
    const char* what;
    bool firstCancelsSecond;
    bool dropThird;
    std::vector<std::string> heard;
  } cases[] = {
      {"all three", false, false, {"a1", "b1", "c1"}},
      {"the third dropped", false, true, {"a1", "b1"}},
      {"the second cancelled by the first while told", true, false, {"a1", "c1"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TList list;
    std::vector<std::string> heard;
    TList::TSubscription second;
    TList::TSubscription first = list.Subscribe([&](int n) {
      heard.push_back("a" + std::to_string(n));
      if (c.firstCancelsSecond) second.Cancel();
    });
    second = list.Subscribe([&](int n) { heard.push_back("b" + std::to_string(n)); });
    std::optional<TList::TSubscription> third = list.Subscribe([&](int n) { heard.push_back("c" + std::to_string(n)); });
    if (c.dropThird) third.reset();
    list.Notify(1);
    EXPECT_EQ(heard, c.heard);
  }
}

TEST(ListenerList, ASubscriptionOutlivingItsListIsHarmless) {
  TList::TSubscription kept;
  {
    TList list;
    kept = list.Subscribe([](int) {});
  }
  kept.Cancel();
}

}  // namespace
