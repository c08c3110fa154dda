#pragma once
// Fits a camera to the screen's shape: on a screen narrower than the target
// resolution the view widens (a larger orthographic size, or a wider
// vertical field of view) so that the target width still fits. It runs once
// in the frame after it is enabled, then switches itself off.
#include "engine/core/camera.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Orvane {

class CameraScaler : public eng::Component {
  ENG_COMPONENT(CameraScaler, eng::Component)
 public:
  eng::Vector2 _target_resolution{1920, 1080};
  eng::Ref<eng::Camera> _camera;
  // Orthographic size, or vertical field of view in degrees, at the target resolution.
  float _default_size = 0.0f;
  ENG_FIELDS(CameraScaler, _target_resolution, _camera, _default_size)

  // The camera beside it and its current size.
  void AuthoringDefaults();
  // Sets the size for the target resolution and fits again.
  void SetSize(float size);
  float GetSize() const { return _default_size; }

  // The fit itself, for a screen of this size.
  void Fit(float screen_width, float screen_height);
  void Update() override;
};

}  // namespace Orvane
