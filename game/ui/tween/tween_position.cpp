/*
 * Interpolates a point and writes it to the layout rectangle or the transform, looking the target
 * up on first use.
 */
#include "game/ui/tween/tween_position.h"

#include "engine/core/game_object.h"

namespace Orvane {

ENG_REGISTER(Tween_Position)

void Tween_Position::_FindTargets() {
  // If only _target_transform is assigned, the rectangle is not looked up and the transform branch
  // is used.
  if (_target_rect_transform || _target_transform) return;
  _target_transform = transform();
  // Null for a plain transform, which sends UpdateValue to its second branch.
  _target_rect_transform = dynamic_cast<eng::RectTransform*>(transform());
}

void Tween_Position::UpdateValue(float value) {
  _FindTargets();
  const eng::Vector3 p = TweenLerp(_from, _to, value);
  if (eng::RectTransform* r = _target_rect_transform.get()) {
    r->anchoredPosition = {p.x, p.y};
  } else if (eng::Transform* t = _target_transform.get()) {
    if (_is_world) {
      t->setPosition(p);
    } else {
      // With only the second flag set, a point of (1, 2, 3) changes x and z and keeps y.
      eng::Vector3 local = p;
      for (int axis = 0; axis < 3; ++axis)
        if (_is_nvalid[size_t(axis)]) local[axis] = t->localPosition[axis];
      t->localPosition = local;
    }
  }
}

void Tween_Position::AuthoringDefaults() {
  _FindTargets();
  if (const eng::RectTransform* r = _target_rect_transform.get()) _from = _to = {r->anchoredPosition, 0};
  else if (const eng::Transform* t = _target_transform.get()) _from = _to = _is_world ? t->position() : t->localPosition;
}

}  // namespace Orvane
