#include "common/ListenerList.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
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

// News raised while news is told waits until every listener heard the news
// before it; a listener that fails keeps no one from hearing, and the first
// failure reaches the caller once every round is told. News told afterwards
// is told at once again.
TEST(ListenerList, TellsNewsInTheOrderItHappenedAndFailuresAfterTheRounds) {
  struct TListenerPart {
    int raisesOn = 0, raises = 0;  // on news raisesOn it raises news raises
    int failsOn = 0;               // on news failsOn it throws
  };
  struct TCase {
    const char* what;
    TListenerPart a, b, c;
    std::vector<std::string> heard;
    const char* failure;  // nullptr: none
  } cases[] = {
      {"all in order", {}, {}, {}, {"a1", "b1", "c1"}, nullptr},
      {"raised news waits for the round", {1, 2}, {}, {}, {"a1", "b1", "c1", "a2", "b2", "c2"}, nullptr},
      {"raised by the last listener", {}, {}, {1, 2}, {"a1", "b1", "c1", "a2", "b2", "c2"}, nullptr},
      {"news raised in waiting news waits too",
       {1, 2},
       {2, 3},
       {},
       {"a1", "b1", "c1", "a2", "b2", "c2", "a3", "b3", "c3"},
       nullptr},
      {"two raised in one round keep their order",
       {1, 2},
       {1, 3},
       {},
       {"a1", "b1", "c1", "a2", "b2", "c2", "a3", "b3", "c3"},
       nullptr},
      {"a failure does not stop the round", {}, {0, 0, 1}, {}, {"a1", "b1", "c1"}, "b1"},
      {"the first failure is thrown", {0, 0, 1}, {}, {0, 0, 1}, {"a1", "b1", "c1"}, "a1"},
      {"a failure in waiting news", {1, 2}, {}, {0, 0, 2}, {"a1", "b1", "c1", "a2", "b2", "c2"}, "c2"},
      {"a failure before raised news", {1, 2, 1}, {}, {}, {"a1", "b1", "c1", "a2", "b2", "c2"}, "a1"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TList list;
    std::vector<std::string> heard;
    auto listener = [&](const char* name, const TListenerPart& part) {
      return list.Subscribe([&, name, part](int n) {
        heard.push_back(name + std::to_string(n));
        if (n == part.raisesOn) list.Notify(part.raises);
        if (n == part.failsOn) throw std::runtime_error(name + std::to_string(n));
      });
    };
    const TList::TSubscription a = listener("a", c.a), b = listener("b", c.b), d = listener("c", c.c);
    std::string failure;
    try {
      list.Notify(1);
    } catch (const std::runtime_error& e) {
      failure = e.what();
    }
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(failure, c.failure ? c.failure : "");
    heard.clear();
    list.Notify(7);
    EXPECT_EQ(heard, (std::vector<std::string>{"a7", "b7", "c7"}));
  }
}

// A listener that fills in an argument answers at once, even while news is
// told, since its caller reads the answer on return.
TEST(ListenerList, ListenersFillingInAnArgumentAnswerAtOnce) {
  TListenerList<int&> asks;
  const auto answer = asks.Subscribe([](int& n) { n *= 2; });
  std::vector<int> answers;
  const auto nested = asks.Subscribe([&](int& n) {
    if (n != 2) return;
    int inner = 5;
    asks.Notify(inner);
    answers.push_back(inner);
  });
  int outer = 1;
  asks.Notify(outer);
  EXPECT_EQ(outer, 2);
  EXPECT_EQ(answers, std::vector<int>{10});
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
