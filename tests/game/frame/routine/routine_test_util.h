#pragma once
// Shared by the routine tests: a trace of the steps routines took, and small
// routines that write to it.
#include <functional>
#include <string>
#include <vector>

#include "game/frame/routine/routine.h"

namespace Orvane::test {

struct Trace {
  std::vector<std::string> steps;
  void Add(std::string s) { steps.push_back(std::move(s)); }
  // The steps since the last call, then forgotten.
  std::vector<std::string> Take() { return std::exchange(steps, {}); }
};

// Writes "name1", "name2", ... one step each; ends on step `count`.
inline Routine Steps(Trace& trace, std::string name, int count) {
  for (int k = 1; k <= count; ++k) {
    trace.Add(name + std::to_string(k));
    if (k < count) co_yield nullptr;
  }
}

// Writes "name1", waits for `child`, then writes "name2", "name3", ... one
// step each, `after` steps in all.
inline Routine Parent(Trace& trace, std::string name, Routine child, int after = 1) {
  trace.Add(name + "1");
  co_yield child;
  for (int k = 2; k <= after + 1; ++k) {
    trace.Add(name + std::to_string(k));
    if (k < after + 1) co_yield nullptr;
  }
}

// Runs `body` on each step; ends on the first step for which it returns false.
inline Routine Each(std::function<bool()> body) {
  while (body()) co_yield nullptr;
}

// Never ends.
inline Routine Forever() {
  for (;;) co_yield nullptr;
}

using Steps_t = std::vector<std::string>;

}  // namespace Orvane::test
