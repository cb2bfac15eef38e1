#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Listeners to one kind of news, called in the order they subscribed. A
// subscription ends when its handle is destroyed, so an object that keeps the
// handle as a member is never called after its destruction, whichever of the
// two goes first.
template <class... TArgs>
class TListenerList {
  using TListener = std::function<void(TArgs...)>;
  struct TEntries {
    std::vector<std::pair<uint64_t, TListener>> List;
    uint64_t NextId = 1;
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

  // A listener may subscribe or cancel others while it is called: those that
  // cancelled meanwhile are not called, those that subscribed meanwhile wait
  // for the next news.
  void Notify(TArgs... args) const {
    std::vector<uint64_t> ids;
    ids.reserve(entries_->List.size());
    for (const auto& entry : entries_->List) ids.push_back(entry.first);
    for (uint64_t id : ids) {
      for (const auto& entry : entries_->List) {
        if (entry.first != id) continue;
        const TListener listener = entry.second;  // the entry may go while it runs
        listener(args...);
        break;
      }
    }
  }

 private:
  std::shared_ptr<TEntries> entries_ = std::make_shared<TEntries>();
};
