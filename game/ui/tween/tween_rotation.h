#pragma once
// Turns an object: local Euler angles in degrees, each axis that is not
// frozen interpolated, frozen axes kept at their current angle.
#include "engine/canvas/rect_transform.h"
#include "game/ui/tween/tween.h"

namespace Orvane {

class Tween_Rotation : public Tween {
  ENG_COMPONENT(Tween_Rotation, Tween)
 public:
  eng::Vector3 _from{0, 0, 0};
  eng::Vector3 _to{0, 0, 0};
  bool _is_freeze_x = false;
  bool _is_freeze_y = false;
  bool _is_freeze_z = false;
  eng::Ref<eng::RectTransform> _target_rect_transform;
  eng::Ref<eng::Transform> _target_transform;
  ENG_FIELDS(Tween_Rotation, _from, _to, _is_freeze_x, _is_freeze_y, _is_freeze_z, _target_rect_transform,
             _target_transform)

  void UpdateValue(float value) override;
  void AuthoringDefaults() override;

 private:
  eng::Transform* _Target();
};

}  // namespace Orvane
