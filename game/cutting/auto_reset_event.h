#pragma once
// An event that lets one waiter through per Set and then closes again by
// itself. Setting it while it is already set changes nothing, so a waiter
// that wakes must look for more work before it waits again.
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Orvane {

class AutoResetEvent {
 public:
  explicit AutoResetEvent(bool initially_set = false) : _set(initially_set) {}
  AutoResetEvent(const AutoResetEvent&) = delete;
  AutoResetEvent& operator=(const AutoResetEvent&) = delete;

  void Set();
  void Reset();
  // Waits until set (then clears it) or closed; false once closed.
  bool WaitOne();
  // The same, giving up after `timeout`; false on time-out or once closed.
  bool WaitOne(std::chrono::microseconds timeout);
  // Lets every waiter through for good (shutting down).
  void Close();
  bool isClosed() const;

 private:
  mutable std::mutex _mutex;
  std::condition_variable _cv;
  bool _set;
  bool _closed = false;
};

}  // namespace Orvane
