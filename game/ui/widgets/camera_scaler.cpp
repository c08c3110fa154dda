/*
 * Computes a camera's size from the screen's aspect ratio. Update passes the current screen size
 * to Fit and then disables the component, so each enabling buys one fit; SetSize uses this by
 * toggling the component.
 */
#include "game/ui/widgets/camera_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/log.h"

namespace Orvane {

ENG_REGISTER(CameraScaler)

void CameraScaler::AuthoringDefaults() {
  _camera = GetComponent<eng::Camera>();
  if (const eng::Camera* c = _camera.get())
    _default_size = c->orthographic ? std::max(0.1f, c->orthographicSize) : c->fieldOfView;
}

void CameraScaler::SetSize(float size) {
  _default_size = size;
  setEnabled(false);
  setEnabled(true);
}

void CameraScaler::Fit(float screen_width, float screen_height) {
  eng::Camera* cam = _camera.get();
  if (!cam) return;
  // Phrased as a negated test so that NaN sizes are turned away along with zero and negative ones.
  if (!(_target_resolution.x > 0 && _target_resolution.y > 0 && screen_width > 0 && screen_height > 0)) {
    eng::Log::Debug("CameraScaler on \"{}\": no fit for a {}x{} screen and a {}x{} target", gameObject()->name(),
                    screen_width, screen_height, _target_resolution.x, _target_resolution.y);
    return;
  }
  const float target_aspect = _target_resolution.x / _target_resolution.y;
  const float screen_aspect = screen_width / screen_height;
  if (target_aspect < screen_aspect) {
    cam->orthographicSize = _default_size;
    cam->fieldOfView = _default_size;
    return;
  }
  // r is at most 1 here: a 1440x1080 screen against a 1920x1080 target gives 0.75, and an
  // orthographic size of 5 becomes about 6.67.
  const float r = screen_aspect / target_aspect;
  // In perspective the tangent of the half angle is divided by r, not the angle: 60 degrees at r =
  // 0.75 becomes about 75.2, not 80.
  if (cam->orthographic)
    cam->orthographicSize = _default_size / r;
  else
    cam->fieldOfView = 2.0f * std::fabs(std::atan(std::tan(_default_size * 0.008726646f) / r) * 57.295776f);
}

void CameraScaler::Update() {
  Fit(float(eng::Screen::width()), float(eng::Screen::height()));
  setEnabled(false);
}

}  // namespace Orvane
