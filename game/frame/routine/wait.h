#pragma once
// Routines that wait: a number of seconds, or while a condition holds. They
// are routines themselves, so yielding one makes the yielder wait for it.
//
//   co_yield Wait::Seconds(0.3f);               // scaled game time
//   co_yield Wait::SecondsUnscaledTime(1.0f);   // menus, unaffected by time scale
//   co_yield Wait::While([&] { return _busy; });
#include <functional>

#include "game/frame/routine/routine.h"

namespace Orvane {

// Starts measuring on its first step and ends on the first step on which the
// time since then is no longer below the duration, so a zero wait ends
// without taking a tick.
class WaitSeconds final : public RoutineBase {
 public:
  WaitSeconds(float duration, bool unscaled) : _duration(duration), _unscaled(unscaled) {}
  bool Advance() override;

 private:
  float _duration;
  float _start = 0;
  bool _unscaled;
  bool _started = false;
  bool _done = false;
};

// Runs while the condition holds; an empty condition ends at once.
class WaitWhile final : public RoutineBase {
 public:
  explicit WaitWhile(std::function<bool()> condition, bool until = false)
      : _condition(std::move(condition)), _until(until) {}
  bool Advance() override;

 private:
  std::function<bool()> _condition;
  bool _until;
  bool _done = false;
};

struct Wait {
  static Routine Seconds(float duration) { return Routine::Make<WaitSeconds>(duration, false); }
  static Routine SecondsUnscaledTime(float duration) { return Routine::Make<WaitSeconds>(duration, true); }
  static Routine While(std::function<bool()> condition) { return Routine::Make<WaitWhile>(std::move(condition)); }
  static Routine Until(std::function<bool()> condition) {
    return Routine::Make<WaitWhile>(std::move(condition), true);
  }
};

}  // namespace Orvane
