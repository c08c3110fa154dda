#pragma once
// Given to every C++ file of the browser build ahead of its own includes.
// Emscripten's standard library lags its compiler by a version: it lacks a
// few C++20 pieces both GCC 12 and clang 14 otherwise offer, and the game
// uses. They are filled in here, from the compiler's own built-ins, only
// where the library leaves them out, so the game's sources stay the same on
// both builds.
#include <version>

#if defined(_LIBCPP_VERSION) && !defined(__cpp_lib_bit_cast)
#include <type_traits>

namespace std {

template <class To, class From>
  requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
[[nodiscard]] constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}

}  // namespace std
#endif
