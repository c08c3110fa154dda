/*
 * Offsets the object randomly around a stored rest position until a countdown runs out, then puts
 * it back. Update does this with the component's own fields, while _Shake is a separate coroutine
 * with its own amplitude and duration.
 */
#include "game/stage/shaker.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace Orvane {

ENG_REGISTER(Shaker)

namespace {
eng::Vector3 Jitter(const eng::Vector3& m) {
  return {eng::Random::Range(-1.0f, 1.0f) * m.x, eng::Random::Range(-1.0f, 1.0f) * m.y,
          eng::Random::Range(-1.0f, 1.0f) * m.z};
}
}  // namespace

void Shaker::Play() {
  _begin_pos = transform()->localPosition;
  _current_time = _duration;
}

void Shaker::Update() {
  if (_current_time > 0.0f) {
    transform()->localPosition = _begin_pos + Jitter(_magnitude);
    _current_time -= eng::Time::deltaTime();
    return;
  }
  transform()->localPosition = _begin_pos;
  // Re-arms the countdown even for a single shake, so enabling the component again is enough to
  // replay it.
  Play();
  if (_play_type == ePlayType::PlayOnce) setEnabled(false);
}

Routine Shaker::_Shake(eng::Vector3 magnitude, float duration) {
  for (;;) {
    const eng::Vector3 base = transform()->localPosition;
    for (float t = 0.0f; t < duration; t += eng::Time::deltaTime()) {
      transform()->localPosition = base + Jitter(magnitude);
      co_yield nullptr;
    }
    if (_play_type == ePlayType::PlayOnce) {
      transform()->localPosition = base;
      co_return;
    }
  }
}

}  // namespace Orvane
