/*
 * Jitters the object's local x and y in a routine for a set time, then returns it to its rest
 * position.
 */
#include "game/stage/camera_shaker.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/frame/routine/co.h"

namespace Orvane {

ENG_REGISTER(CameraShaker)

void CameraShaker::Shake(float magnitude, float duration) { Co::Run(_Shake(magnitude, duration)); }

Routine CameraShaker::_Shake(float magnitude, float duration) {
  // Read only while no shake runs; otherwise a jittered position would be taken for the rest
  // position.
  if (!_is_shake) _begin_pos = transform()->localPosition;
  const eng::Vector3 base = _begin_pos;
  for (float elapsed = 0.0f; elapsed < duration; elapsed += eng::Time::deltaTime()) {
    _is_shake = true;
    transform()->localPosition =
        base + eng::Vector3(eng::Random::Range(-1.0f, 1.0f) * magnitude, eng::Random::Range(-1.0f, 1.0f) * magnitude, 0);
    co_yield nullptr;
  }
  transform()->localPosition = _begin_pos;
  _is_shake = false;
}

}  // namespace Orvane
