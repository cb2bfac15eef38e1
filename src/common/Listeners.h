#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// The listeners of one source, called in the order they subscribed. A
// listener may subscribe or unsubscribe listeners while it is being called;
// one unsubscribed during a notification is not called after that, so an
// object that ends its subscription when it is destroyed is never reached.
template <class TEvent>
class TListeners {
 public:
  using TListener = std::function<void(TEvent)>;

  int Subscribe(TListener listener) {
    entries_.push_back({++lastId_, std::move(listener)});
    return lastId_;
  }

  void Unsubscribe(int id) {
    std::erase_if(entries_, [id](const TEntry& entry) { return entry.Id == id; });
  }

  void Notify(TEvent event) const {
    std::vector<int> ids;
    ids.reserve(entries_.size());
    for (const TEntry& entry : entries_) ids.push_back(entry.Id);
    for (int id : ids) {
      const auto found =
          std::find_if(entries_.begin(), entries_.end(), [id](const TEntry& entry) { return entry.Id == id; });
      if (found == entries_.end()) continue;
      // A copy: the entry may be removed while its listener runs.
      const TListener listener = found->Listener;
      listener(event);
    }
  }

 private:
  struct TEntry {
    int Id;
    TListener Listener;
  };
  std::vector<TEntry> entries_;
  int lastId_ = 0;
};

// A subscription that lasts as long as its owner: a member of the object
// whose listener it holds, declared after everything the listener uses.
template <class TEvent>
class TSubscription {
 public:
  TSubscription(TListeners<TEvent>& listeners, typename TListeners<TEvent>::TListener listener)
      : listeners_(listeners), id_(listeners.Subscribe(std::move(listener))) {}
  ~TSubscription() { listeners_.Unsubscribe(id_); }
  TSubscription(const TSubscription&) = delete;
  TSubscription& operator=(const TSubscription&) = delete;

 private:
  TListeners<TEvent>& listeners_;
  int id_;
};
