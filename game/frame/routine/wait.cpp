#include "game/frame/routine/wait.h"

#include "engine/core/time.h"

namespace Orvane {

bool WaitSeconds::Advance() {
  if (_done) return false;
  const float now = _unscaled ? eng::Time::unscaledTime() : eng::Time::time();
  if (!_started) {
    _start = now;
    _started = true;
  }
  // Written so that a NaN duration ends the wait instead of holding forever.
  if (!(now - _start < _duration)) _done = true;
  return !_done;
}

bool WaitWhile::Advance() {
  if (_done) return false;
  if (!_condition || _condition() == _until) _done = true;
  return !_done;
}

}  // namespace Orvane
