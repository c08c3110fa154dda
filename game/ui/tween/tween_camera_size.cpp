/*
 * Uses the assigned camera or looks one up on its own object and keeps it for later steps; without
 * a camera both methods change nothing.
 */
#include "game/ui/tween/tween_camera_size.h"

#include "engine/core/game_object.h"

namespace Orvane {

ENG_REGISTER(Tween_CameraSize)

void Tween_CameraSize::UpdateValue(float value) {
  if (!_target_camera) _target_camera = GetComponent<eng::Camera>();
  if (eng::Camera* c = _target_camera.get()) c->orthographicSize = TweenLerp(_from, _to, value);
}

void Tween_CameraSize::AuthoringDefaults() {
  if (!_target_camera) _target_camera = GetComponent<eng::Camera>();
  if (const eng::Camera* c = _target_camera.get()) _from = _to = c->orthographicSize;
}

}  // namespace Orvane
