/*
 * Looks up its camera once and keeps it, then uses it to turn screen points into collider hits and
 * to glide to a position frame by frame.
 */
#include "game/gallery/gallery_camera.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace Orvane {

ENG_REGISTER(GalleryCamera)

eng::Camera* GalleryCamera::camera() {
  if (!_gallery_camera) _gallery_camera = GetComponent<eng::Camera>();
  return _gallery_camera.get();
}

eng::Transform* GalleryCamera::Raycast(const eng::Vector3& screen_position) {
  eng::Camera* cam = camera();
  if (!cam || !cam->isActiveAndEnabled()) return nullptr;
  eng::RaycastHit hit;
  if (!eng::Physics::Raycast(cam->ScreenPointToRay(screen_position), hit)) return nullptr;
  return hit.collider ? hit.collider->transform() : nullptr;
}

Routine GalleryCamera::MoveToPosition(eng::Vector3 target, float time) {
  eng::Camera* cam = camera();
  eng::Transform* t = cam ? cam->transform() : transform();
  const eng::Vector3 from = t->position();
  float elapsed = 0.0f;
  // A time of zero or less skips the loop, so the division below never meets a zero and the camera
  // jumps straight to the target.
  while (elapsed < time) {
    elapsed += eng::Time::deltaTime();
    // Clamped because the last frame can overrun: 0.6 s elapsed of 0.5 s gives 1.2, held at 1.
    t->setPosition(eng::Vec3::Lerp(from, target, std::clamp(elapsed / time, 0.0f, 1.0f)));
    co_yield nullptr;
  }
  t->setPosition(target);
}

}  // namespace Orvane
