/*
 * Writes the interpolated scale to the assigned target, or to the object's own transform found on
 * first use.
 */
#include "game/ui/tween/tween_scale.h"

#include "engine/core/game_object.h"

namespace Orvane {

ENG_REGISTER(Tween_Scale)

eng::Transform* Tween_Scale::_Target() {
  if (!_target_rect_transform && !_target_transform) {
    _target_transform = transform();
    _target_rect_transform = dynamic_cast<eng::RectTransform*>(transform());
  }
  // An assigned rectangle wins over an assigned transform.
  if (eng::RectTransform* r = _target_rect_transform.get()) return r;
  return _target_transform.get();
}

void Tween_Scale::UpdateValue(float value) {
  if (eng::Transform* t = _Target()) t->localScale = TweenLerp(_from, _to, value);
}

void Tween_Scale::AuthoringDefaults() {
  if (const eng::Transform* t = _Target()) _from = _to = t->localScale;
}

}  // namespace Orvane
