/*
 * Finds the cameras the screens need and projects world positions to screen points with them.
 */
#include "game/progression/ui_helpers.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "game/ui/widgets/camera_holder.h"

namespace Orvane::ui {

eng::Camera* CanvasCameraOf(const eng::Component* element) {
  if (!element) return nullptr;
  const eng::Canvas* canvas = element->GetComponentInParent<eng::Canvas>(true);
  // The root canvas is asked, so an element under a nested canvas gets the outermost canvas's
  // camera.
  return canvas ? canvas->rootCanvas()->eventCamera() : nullptr;
}

eng::Camera* SystemCamera() {
  return CameraHolder::IsAvailable() ? CameraHolder::instance()->GetCamera("SystemCamera") : nullptr;
}

eng::Vector3 ScreenPointOf(const eng::Vector3& world, const eng::Camera* camera) {
  const eng::Vector2 p = eng::RectTransformUtility::WorldToScreenPoint(camera, world);
  return {p.x, p.y, 0};
}

}  // namespace Orvane::ui
