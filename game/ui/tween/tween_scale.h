/*
 * Declares the scale tween, whose two targets are optional because _Target falls back to the
 * object's own transform.
 */
#pragma once
// Scales an object (its local scale).
#include "engine/canvas/rect_transform.h"
#include "game/ui/tween/tween.h"

namespace Orvane {

class Tween_Scale : public Tween {
  ENG_COMPONENT(Tween_Scale, Tween)
 public:
  // Both ends start at full size, so an unset tween holds a scale of 1.
  eng::Vector3 _from{1, 1, 1};
  eng::Vector3 _to{1, 1, 1};
  eng::Ref<eng::RectTransform> _target_rect_transform;
  eng::Ref<eng::Transform> _target_transform;
  ENG_FIELDS(Tween_Scale, _from, _to, _target_rect_transform, _target_transform)

  void UpdateValue(float value) override;
  void AuthoringDefaults() override;

 private:
  eng::Transform* _Target();
};

}  // namespace Orvane
