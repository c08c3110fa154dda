/*
 * Clears a trail by switching its object off for a moment with zero trail time.
 */
#include "game/stage/extend_trail_renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"

namespace Orvane {

void ExtendTrailRenderer::Reset(eng::TrailRenderer* trail) {
  if (!trail) return;
  Co::Run(_Reset(eng::Ref<eng::TrailRenderer>(trail)), Co::eType::FixedUpdate);
}

Routine ExtendTrailRenderer::_Reset(eng::Ref<eng::TrailRenderer> trail) {
  if (!trail) co_return;
  const float remembered = trail->time;
  trail->time = 0.0f;
  trail->gameObject()->SetActive(false);
  co_yield Wait::Seconds(0.1f);
  // The trail may have been destroyed during the wait.
  if (!trail) co_return;
  trail->gameObject()->SetActive(true);
  // A reset begun during another's wait remembers 0; the lower bound still leaves a visible trail.
  trail->time = std::max(remembered, TRAIL_TIME);
}

}  // namespace Orvane
