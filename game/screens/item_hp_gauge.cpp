/*
 * Slides the fill of two gauge images to a target, both through _SetFill.
 */
#include "game/screens/item_hp_gauge.h"

#include <algorithm>

#include "engine/core/time.h"

namespace Orvane {

ENG_REGISTER(Item_HPGauge)

Routine Item_HPGauge::SetSliderValue(float front_value, float back_value, bool is_immidiate) {
  co_yield SetFrontSliderValue(front_value, is_immidiate);
  co_yield SetBackSliderValue(back_value, is_immidiate);
}

Routine Item_HPGauge::SetFrontSliderValue(float value, bool is_immidiate) {
  return _SetFill(_front_gauge, value, is_immidiate);
}

Routine Item_HPGauge::SetBackSliderValue(float value, bool is_immidiate) {
  return _SetFill(_back_gauge, value, is_immidiate);
}

Routine Item_HPGauge::_SetFill(eng::Ref<eng::Image> image, float value, bool is_immidiate) {
  if (!image) co_return;
  if (!is_immidiate) {
    const float from = image->fillAmount;
    // Real time: the boss's gauge must not crawl in slow motion.
    const float start = eng::Time::unscaledTime();
    for (;;) {
      // Going from 1.0 to 0.6, t is 0.5 after 0.125 s and the fill is 0.8.
      const float t = (eng::Time::unscaledTime() - start) / GAUGE_LERP_DURATION;
      if (t >= 1) break;
      // The image is fetched again on each pass because it may be destroyed while the routine is
      // suspended.
      if (eng::Image* i = image.get()) i->fillAmount = from + (value - from) * std::max(0.0f, t);
      co_yield nullptr;
    }
  }
  // The loop stops short of t = 1, so this write lands exactly on the target; the immediate case
  // comes straight here.
  if (eng::Image* i = image.get()) i->fillAmount = value;
}

}  // namespace Orvane
