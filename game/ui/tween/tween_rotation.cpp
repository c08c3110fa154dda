/*
 * Interpolates Euler angles and writes all three axes in one call, which is why the current angles
 * are read first for the frozen ones.
 */
#include "game/ui/tween/tween_rotation.h"

#include "engine/core/game_object.h"

namespace Orvane {

ENG_REGISTER(Tween_Rotation)

eng::Transform* Tween_Rotation::_Target() {
  if (!_target_rect_transform && !_target_transform) {
    _target_transform = transform();
    _target_rect_transform = dynamic_cast<eng::RectTransform*>(transform());
  }
  if (eng::RectTransform* r = _target_rect_transform.get()) return r;
  return _target_transform.get();
}

void Tween_Rotation::UpdateValue(float value) {
  eng::Transform* t = _Target();
  if (!t) return;
  const eng::Vector3 current = t->localEulerAngles();
  // Plain numbers, not the shortest turn: from 0 to 270, a factor of 0.5 gives 135.
  const eng::Vector3 e = TweenLerp(_from, _to, value);
  t->setLocalEulerAngles({_is_freeze_x ? current.x : e.x, _is_freeze_y ? current.y : e.y,
                          _is_freeze_z ? current.z : e.z});
}

void Tween_Rotation::AuthoringDefaults() {
  if (const eng::Transform* t = _Target()) _from = _to = t->localEulerAngles();
}

}  // namespace Orvane
