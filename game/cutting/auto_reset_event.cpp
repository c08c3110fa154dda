/*
 * Waiters test both flags under the mutex, so a Set made while nobody waits is kept for the next
 * WaitOne to consume.
 */
#include "game/cutting/auto_reset_event.h"

namespace Orvane {

void AutoResetEvent::Set() {
  {
    std::lock_guard lock(_mutex);
    _set = true;
  }
  _cv.notify_one();
}

void AutoResetEvent::Reset() {
  std::lock_guard lock(_mutex);
  _set = false;
}

bool AutoResetEvent::WaitOne() {
  std::unique_lock lock(_mutex);
  _cv.wait(lock, [this] { return _set || _closed; });
  // Closed is tested before the flag is cleared, so once closed even a pending Set yields false.
  if (_closed) return false;
  _set = false;
  return true;
}

bool AutoResetEvent::WaitOne(std::chrono::microseconds timeout) {
  std::unique_lock lock(_mutex);
  if (!_cv.wait_for(lock, timeout, [this] { return _set || _closed; })) return false;
  if (_closed) return false;
  _set = false;
  return true;
}

void AutoResetEvent::Close() {
  {
    std::lock_guard lock(_mutex);
    _closed = true;
  }
  _cv.notify_all();
}

bool AutoResetEvent::isClosed() const {
  std::lock_guard lock(_mutex);
  return _closed;
}

}  // namespace Orvane
