#include "game/ui/tween/tween_timescale.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace Orvane {

ENG_REGISTER(Tween_Timescale)

void Tween_Timescale::UpdateValue(float value) {
  const float scale = TweenLerp(_from, _to, eng::Mathf::Clamp01(value));
  // A negative scale would run game time backwards.
  eng::Time::setTimeScale(std::max(0.0f, scale));
}

}  // namespace Orvane
