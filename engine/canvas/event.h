#pragma once
// A list of callbacks fired together: a button's click, a slider's new value.
//
//   int id = button->onClick.AddListener([this] { _OnClickBuy(); });
//   button->onClick.RemoveListener(id);
//
// Listeners may add or remove listeners (themselves included) while the event
// is being invoked: a listener added during an invocation is first called by
// the next one, a removed one is not called again.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener; an empty function is ignored (id 0).
  int AddListener(Listener fn) {
    if (!fn) return 0;
    int id = nextId_++;
    listeners_.push_back({id, std::make_shared<Listener>(std::move(fn))});
    return id;
  }
  // False when no listener has that id.
  bool RemoveListener(int id) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == listeners_.end()) return false;
    listeners_.erase(it);
    return true;
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return int(listeners_.size()); }

  void Invoke(Args... args) {
    // A copy of the list, so that listeners can change it; each entry is
    // checked again before its call so that a removed listener stays silent.
    std::vector<Entry> snapshot = listeners_;
    for (const Entry& e : snapshot) {
      bool still = std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& x) { return x.id == e.id; });
      if (still) (*e.fn)(args...);
    }
  }

 private:
  struct Entry {
    int id;
    std::shared_ptr<Listener> fn;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

}  // namespace eng
