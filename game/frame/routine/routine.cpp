#include "game/frame/routine/routine.h"

namespace Orvane {

bool Routine::promise_type::Advance() {
  auto self = coro::coroutine_handle<promise_type>::from_promise(*this);
  if (_abandoned || self.done()) return false;
  // A member routine of a destroyed component must not resume: its frame
  // still points at the freed object.
  if (_owner.id() && !_owner) {
    _abandoned = true;
    current_.reset();
    return false;
  }
  // Advanced again from inside its own step (stopped and restarted by
  // itself): the step under way is that advance.
  if (_running) return true;
  _running = true;
  self.resume();
  _running = false;
  if (_error) std::rethrow_exception(std::exchange(_error, nullptr));
  return !self.done();
}

}  // namespace Orvane
