#pragma once
// The camera of the gallery room: it looks at a page from the overview point
// and flies to a skin when one is tapped. Taps reach the skins through rays
// cast from it.
#include "engine/core/camera.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "game/frame/routine/routine.h"

namespace Orvane {

class GalleryCamera : public eng::Component {
  ENG_COMPONENT(GalleryCamera, eng::Component)
 public:
  // The camera on the same object when left empty.
  eng::Ref<eng::Camera> _gallery_camera;
  ENG_FIELDS(GalleryCamera, _gallery_camera)

  eng::Camera* camera();
  // The transform of the collider under a screen point (pixels from the
  // bottom left), on the default ray-cast layers at any distance; nullptr
  // when nothing is hit or there is no camera.
  eng::Transform* Raycast(const eng::Vector3& screen_position);
  // Moves the camera in a straight line to `target` over `time` seconds of
  // game time, and puts it exactly there at the end.
  Routine MoveToPosition(eng::Vector3 target, float time);

  bool ReceivesUpdates() const override { return false; }
};

}  // namespace Orvane
