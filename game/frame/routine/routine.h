#pragma once
// Step-wise routines: objects that run one step each time they are advanced
// and then yield a value. Game routines are coroutines returning `Routine`:
//
//   Routine Stage::_WaveClear() {
//     IsWavePlaying = false;
//     co_yield Wait::Seconds(0.3f);  // waits until the nested routine ends
//     co_yield nullptr;              // waits one tick
//     co_yield 1;                    // any other value also waits one tick
//   }
//   _wave_routine = Co::Run(_WaveClear());
//
// `Routine` is a shared handle with an intrusive count, so a coroutine routine
// costs one allocation (its frame, which holds the count). Two handles are the
// same routine when they point at the same object; tables key on that.
//
// `Current` only keeps what the scheduler can use: the routine the last step
// yielded, or an empty handle for every other value (nothing, a number, a wait
// object that is not a routine). A finished routine's current value is empty.
//
// A member coroutine of an eng::Object (a component) holds a handle on its
// object: once that object is destroyed the routine ends at its next advance
// without being resumed, so it never touches freed memory. The same holds for
// any coroutine whose first parameter is an eng::Object by reference. Lambdas
// and pointer parameters are not watched.
//
// GCC 12 destroys a lambda passed inside a co_yield expression twice, so a
// routine that takes a callback is bound to a local first:
//   Routine load = loader->LoadAssetRoutine<T>(name, [&](auto a) { ... });
//   co_yield load;
// A source-rule test keeps the other form out of the tree.
//
// A step that throws ends the coroutine; `Advance` rethrows the failure once
// to whoever advanced it, and the routine reads as finished from then on.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"
#include "game/frame/routine/coroutine_support.h"

namespace Orvane {

class RoutineBase;

class Routine {
 public:
  struct promise_type;

  Routine() = default;
  Routine(std::nullptr_t) {}
  // Takes a new reference on `p`.
  explicit Routine(RoutineBase* p);
  Routine(const Routine& o);
  Routine(Routine&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  Routine& operator=(const Routine& o);
  Routine& operator=(Routine&& o) noexcept;
  ~Routine();

  // A routine object made on the heap, held by the returned handle.
  template <class T, class... A>
  static Routine Make(A&&... a) {
    return Routine(new T(std::forward<A>(a)...));
  }

  // Runs the next step; false once the routine has finished (at once for an
  // empty handle or a finished routine).
  bool Advance() const;
  // The routine the last step yielded, or an empty handle.
  const Routine& Current() const;

  RoutineBase* get() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  void reset() { *this = Routine(); }

  friend bool operator==(const Routine& a, const Routine& b) { return a.p_ == b.p_; }
  friend bool operator==(const Routine& a, std::nullptr_t) { return a.p_ == nullptr; }

 private:
  RoutineBase* p_ = nullptr;
};

// Base of every routine object. Implementations override Advance and set
// `current_` to the routine a step waits for (leave it empty otherwise).
class RoutineBase {
 public:
  RoutineBase(const RoutineBase&) = delete;
  RoutineBase& operator=(const RoutineBase&) = delete;

  virtual bool Advance() = 0;
  const Routine& Current() const { return current_; }

 protected:
  RoutineBase() = default;
  virtual ~RoutineBase() = default;
  // How the object goes once its last handle lets go.
  virtual void Destroy() { delete this; }

  Routine current_;

 private:
  friend class Routine;
  uint32_t refs_ = 0;
};

inline Routine::Routine(RoutineBase* p) : p_(p) {
  if (p_) ++p_->refs_;
}
inline Routine::Routine(const Routine& o) : p_(o.p_) {
  if (p_) ++p_->refs_;
}
// The old routine is let go last: it may be what holds the new one.
inline Routine& Routine::operator=(const Routine& o) {
  Routine held(o);
  std::swap(p_, held.p_);
  return *this;
}
inline Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    Routine old(std::move(*this));
    p_ = std::exchange(o.p_, nullptr);
  }
  return *this;
}
inline Routine::~Routine() {
  // Dropping a routine may drop the routines it holds in turn.
  if (p_ && --p_->refs_ == 0) p_->Destroy();
}
inline bool Routine::Advance() const { return p_ ? p_->Advance() : false; }
inline const Routine& Routine::Current() const {
  static const Routine none;
  return p_ ? p_->current_ : none;
}

struct Routine::promise_type final : RoutineBase {
  promise_type() = default;
  // Sees the coroutine's parameters; for a member coroutine the first one is
  // the object the member was called on.
  template <class First, class... Rest>
  explicit promise_type(First& first, Rest&...) {
    if constexpr (std::is_base_of_v<eng::Object, std::remove_cvref_t<First>>)
      _owner = eng::Ref<const eng::Object>(&first);
  }

  Routine get_return_object() { return Routine(this); }
  coro::suspend_always initial_suspend() noexcept { return {}; }
  coro::suspend_always final_suspend() noexcept { return {}; }

  coro::suspend_always yield_value(Routine nested) {
    current_ = std::move(nested);
    return {};
  }
  template <class T>
    requires(!std::is_convertible_v<T &&, Routine>)
  coro::suspend_always yield_value(T&&) {
    current_.reset();
    return {};
  }
  void return_void() { current_.reset(); }
  void unhandled_exception() {
    _error = std::current_exception();
    current_.reset();
  }
  // Routines wait by yielding, never by awaiting.
  template <class T>
  void await_transform(T&&) = delete;

  bool Advance() override;

 private:
  void Destroy() override { coro::coroutine_handle<promise_type>::from_promise(*this).destroy(); }

  eng::Ref<const eng::Object> _owner;
  std::exception_ptr _error;
  bool _abandoned = false;  // ended because its owner is gone
  bool _running = false;
};

}  // namespace Orvane

template <>
struct std::hash<Orvane::Routine> {
  size_t operator()(const Orvane::Routine& r) const noexcept { return std::hash<const void*>()(r.get()); }
};
