#pragma once
// A list of routine makers started together or one after another.
//
//   CoDelegate on_open;
//   on_open += RoutineDelegate(this, &Menu_Title::_ShowLogo);
//   on_open += &_PlayJingle;
//   co_yield on_open.Run();        // all at once, waits for every one
//   co_yield on_open.RunOrder();   // one after another
//   on_open -= RoutineDelegate(this, &Menu_Title::_ShowLogo);
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "game/frame/routine/routine.h"

namespace Orvane {

// A function with no arguments that returns a routine. Two delegates are equal
// when they call the same function, or the same member on the same object; a
// delegate made from any other callable equals only its own copies. A member
// delegate on an eng::Object makes nothing once that object is destroyed.
class RoutineDelegate {
 public:
  RoutineDelegate() = default;
  RoutineDelegate(Routine (*function)());
  template <class T>
  RoutineDelegate(T* target, Routine (T::*method)());
  template <class F>
    requires(std::is_invocable_r_v<Routine, F&> && !std::is_same_v<std::remove_cvref_t<F>, RoutineDelegate>)
  RoutineDelegate(F callable);

  explicit operator bool() const { return static_cast<bool>(_call); }
  Routine operator()() const { return _call ? _call() : Routine(); }
  friend bool operator==(const RoutineDelegate& a, const RoutineDelegate& b) {
    return a._kind == b._kind && a._target == b._target && std::memcmp(a._key, b._key, sizeof(a._key)) == 0;
  }

 private:
  enum class Kind : uint8_t { Empty, Function, Member, Callable };
  static uint64_t NextSerial();

  std::function<Routine()> _call;
  Kind _kind = Kind::Empty;
  const void* _target = nullptr;
  unsigned char _key[2 * sizeof(void*)] = {};  // the function, member pointer or serial number
};

class CoDelegate {
 public:
  CoDelegate& operator+=(RoutineDelegate d);
  // Removes the last delegate equal to `d`.
  CoDelegate& operator-=(const RoutineDelegate& d);

  size_t size() const { return _delegates.size(); }
  // The routines the last Run started.
  const std::vector<Routine>& runList() const { return _run_list; }

  // A routine that calls every delegate in order, starts what each returns on
  // the per-frame list, and waits until none of them runs.
  Routine Run();
  // A routine that calls each delegate in order and waits for what it returns
  // before calling the next.
  Routine RunOrder();

 private:
  std::vector<RoutineDelegate> _delegates;
  std::vector<Routine> _run_list;
};

template <class T>
RoutineDelegate::RoutineDelegate(T* target, Routine (T::*method)()) {
  if (!target || !method) return;
  static_assert(sizeof(method) <= sizeof(_key));
  std::memcpy(_key, &method, sizeof(method));
  _kind = Kind::Member;
  _target = target;
  if constexpr (std::is_base_of_v<eng::Object, T>) {
    _call = [ref = eng::Ref<T>(target), method]() -> Routine {
      T* t = ref.get();
      return t ? (t->*method)() : Routine();
    };
  } else {
    _call = [target, method] { return (target->*method)(); };
  }
}

template <class F>
  requires(std::is_invocable_r_v<Routine, F&> && !std::is_same_v<std::remove_cvref_t<F>, RoutineDelegate>)
RoutineDelegate::RoutineDelegate(F callable) : _call(std::move(callable)), _kind(Kind::Callable) {
  const uint64_t serial = NextSerial();
  std::memcpy(_key, &serial, sizeof(serial));
}

}  // namespace Orvane
