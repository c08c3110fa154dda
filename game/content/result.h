#pragma once
// A value or the reason it could not be produced. The content layer reads
// files that come from outside the program, so every decoder says why it
// gave up instead of handing back something half-made.
#include <string>
#include <utility>
#include <variant>

namespace Orvane {

struct Failure {
  std::string reason;
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : _state(std::in_place_index<0>, std::move(value)) {}
  Result(Failure failure) : _state(std::in_place_index<1>, std::move(failure)) {}

  bool ok() const { return _state.index() == 0; }
  explicit operator bool() const { return ok(); }

  // Only valid when ok().
  T& value() & { return std::get<0>(_state); }
  const T& value() const& { return std::get<0>(_state); }
  T&& value() && { return std::get<0>(std::move(_state)); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  // Empty when ok().
  const std::string& error() const {
    static const std::string none;
    return ok() ? none : std::get<1>(_state).reason;
  }

 private:
  std::variant<T, Failure> _state;
};

}  // namespace Orvane
