#pragma once
// Clearing a trail so that it restarts where its object now is, without a
// streak from where it was.
#include "engine/core/object.h"
#include "engine/render/trail_renderer.h"
#include "game/frame/routine/routine.h"

namespace Orvane {

struct ExtendTrailRenderer {
  // The shortest trail length a reset leaves.
  static constexpr float TRAIL_TIME = 0.15f;

  // Hides the trail for 0.1 s with its time at 0, then shows it again with
  // its old time (at least TRAIL_TIME); runs on the physics list.
  static void Reset(eng::TrailRenderer* trail);

 private:
  static Routine _Reset(eng::Ref<eng::TrailRenderer> trail);
};

}  // namespace Orvane
