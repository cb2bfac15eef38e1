#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// Listeners to one kind of news, called in the order they subscribed. A
// subscription ends when its handle is destroyed, so an object that keeps the
// handle as a member is never called after its destruction, whichever of the
// two goes first.
template <class... TArgs>
class TListenerList {
  using TListener = std::function<void(TArgs...)>;
  using TQueuedNews = std::tuple<std::decay_t<TArgs>...>;
  // An argument a listener fills in is read by the caller on return, so it
  // cannot wait for a later round.
  static constexpr bool kListenersFillIn =
      (... || (std::is_lvalue_reference_v<TArgs> && !std::is_const_v<std::remove_reference_t<TArgs>>));

  struct TEntries {
    std::vector<std::pair<uint64_t, TListener>> List;
    uint64_t NextId = 1;
    bool Telling = false;
    std::deque<TQueuedNews> Waiting;
  };

 public:
  class TSubscription {
   public:
    TSubscription() = default;
    TSubscription(std::weak_ptr<TEntries> entries, uint64_t id) : entries_(std::move(entries)), id_(id) {}
    TSubscription(TSubscription&& other) noexcept { *this = std::move(other); }
    TSubscription& operator=(TSubscription&& other) noexcept {
      if (this != &other) {
        Cancel();
        entries_ = std::move(other.entries_);
        id_ = std::exchange(other.id_, 0);
      }
      return *this;
    }
    TSubscription(const TSubscription&) = delete;
    TSubscription& operator=(const TSubscription&) = delete;
    ~TSubscription() { Cancel(); }

    void Cancel() {
      if (const std::shared_ptr<TEntries> entries = entries_.lock())
        std::erase_if(entries->List, [this](const auto& entry) { return entry.first == id_; });
      entries_.reset();
      id_ = 0;
    }

   private:
    std::weak_ptr<TEntries> entries_;
    uint64_t id_ = 0;
  };

  [[nodiscard]] TSubscription Subscribe(TListener listener) {
    const uint64_t id = entries_->NextId++;
    entries_->List.emplace_back(id, std::move(listener));
    return TSubscription(entries_, id);
  }

  // Tells every listener. News raised by a listener while news is told waits
  // until every listener has heard the news before it, so that all hear the
  // news in the order it happened. A listener that fails (throws) does not
  // keep the news from the others: once every round is told, the first
  // failure is thrown on to the caller.
  //
  // A listener may subscribe or cancel others while it is called: those that
  // cancelled meanwhile are not called, those that subscribed meanwhile wait
  // for the next news.
  void Notify(TArgs... args) const {
    // The list stays while it is told, even if a listener ends its owner.
    const std::shared_ptr<TEntries> entries = entries_;
    if constexpr (!kListenersFillIn) {
      if (entries->Telling) {
        entries->Waiting.emplace_back(args...);
        return;
      }
    }
    std::exception_ptr firstFailure;
    {
      const TTelling telling(*entries);
      TellRound(*entries, firstFailure, args...);
      if constexpr (!kListenersFillIn) {
        while (!entries->Waiting.empty()) {
          TQueuedNews next = std::move(entries->Waiting.front());
          entries->Waiting.pop_front();
          std::apply([&](auto&... queued) { TellRound(*entries, firstFailure, queued...); }, next);
        }
      }
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
  }

 private:
  // Marks the rounds being told; the outermost one ends them.
  class TTelling {
   public:
    explicit TTelling(TEntries& entries) : entries_(entries), outermost_(!entries.Telling) { entries.Telling = true; }
    ~TTelling() {
      if (outermost_) entries_.Telling = false;
    }
    TTelling(const TTelling&) = delete;
    TTelling& operator=(const TTelling&) = delete;

   private:
    TEntries& entries_;
    bool outermost_;
  };

  template <class... TTold>
  static void TellRound(const TEntries& entries, std::exception_ptr& firstFailure, TTold&&... args) {
    std::vector<uint64_t> ids;
    ids.reserve(entries.List.size());
    for (const auto& entry : entries.List) ids.push_back(entry.first);
    for (uint64_t id : ids) {
      for (const auto& entry : entries.List) {
        if (entry.first != id) continue;
        const TListener listener = entry.second;  // the entry may go while it runs
        try {
          listener(args...);
        } catch (...) {
          if (!firstFailure) firstFailure = std::current_exception();
        }
        break;
      }
    }
  }

  std::shared_ptr<TEntries> entries_ = std::make_shared<TEntries>();
};
