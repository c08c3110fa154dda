#pragma once
// The one place that knows where the standard library keeps its coroutine
// support: GCC and newer libc++ have <coroutine>, older libc++ only the
// experimental header.
#if __has_include(<coroutine>)
#include <coroutine>
namespace Orvane::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace Orvane::coro
#else
#include <experimental/coroutine>
namespace Orvane::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace Orvane::coro
#endif
