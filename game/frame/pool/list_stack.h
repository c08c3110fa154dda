#pragma once
// Spare lists for short-lived work (a page of items, a filter's results), so
// that building one does not allocate every time. Main thread only.
//
//   auto items = ListStack<Item*>::Get();
//   ... fill and use *items ...
//   ListStack<Item*>::Release(std::move(items));
//
// A released list is cleared but keeps its capacity. The caller owns a list
// between Get and Release, so a list cannot be released twice.
#include <memory>
#include <vector>

namespace Orvane {

template <class T>
class ListStack {
 public:
  using List = std::vector<T>;

  static std::unique_ptr<List> Get() {
    if (!_stack.empty()) {
      std::unique_ptr<List> l = std::move(_stack.back());
      _stack.pop_back();
      return l;
    }
    ++_listCount;
    return std::make_unique<List>();
  }

  static void Release(std::unique_ptr<List> list) {
    if (!list) return;
    list->clear();
    _stack.push_back(std::move(list));
    // A list made elsewhere joins the stack's own, so the counts stay whole.
    if (int(_stack.size()) > _listCount) _listCount = int(_stack.size());
  }

  // Lists ever created by the stack.
  static int listCount() { return _listCount; }
  static int inactiveListCount() { return int(_stack.size()); }
  static int activeListCount() { return _listCount - int(_stack.size()); }

 private:
  static inline std::vector<std::unique_ptr<List>> _stack;
  static inline int _listCount = 0;
};

}  // namespace Orvane
