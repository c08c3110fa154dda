#pragma once
// An event whose handlers each return a routine. Invoking calls every handler
// in the order they were added and hands back the routine of the last one:
// the caller starts or waits for that one only.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "game/frame/routine/routine.h"

namespace Orvane {

template <class... Args>
class RoutineEvent {
 public:
  using Handler = std::function<Routine(Args...)>;

  // An id for Remove; an empty function is ignored (id 0).
  int Add(Handler handler) {
    if (!handler) return 0;
    const int id = _next_id++;
    _handlers.emplace_back(id, std::move(handler));
    return id;
  }
  bool Remove(int id) {
    auto it = std::find_if(_handlers.begin(), _handlers.end(), [id](const auto& h) { return h.first == id; });
    if (it == _handlers.end()) return false;
    _handlers.erase(it);
    return true;
  }
  void Clear() { _handlers.clear(); }
  bool empty() const { return _handlers.empty(); }
  size_t size() const { return _handlers.size(); }

  Routine Invoke(Args... args) const {
    // A copy, so that a handler may change the list.
    const auto snapshot = _handlers;
    Routine last;
    for (const auto& [id, handler] : snapshot) last = handler(args...);
    return last;
  }

 private:
  std::vector<std::pair<int, Handler>> _handlers;
  int _next_id = 1;
};

}  // namespace Orvane
