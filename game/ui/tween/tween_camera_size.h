/*
 * Declares the tween that interpolates orthographicSize; both ends are 0 until content or
 * AuthoringDefaults sets them.
 */
#pragma once
// Zooms an orthographic camera.
#include "engine/core/camera.h"
#include "game/ui/tween/tween.h"

namespace Orvane {

class Tween_CameraSize : public Tween {
  ENG_COMPONENT(Tween_CameraSize, Tween)
 public:
  float _from = 0.0f;
  float _to = 0.0f;
  eng::Ref<eng::Camera> _target_camera;
  ENG_FIELDS(Tween_CameraSize, _from, _to, _target_camera)

  void UpdateValue(float value) override;
  void AuthoringDefaults() override;
};

}  // namespace Orvane
