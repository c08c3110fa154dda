#pragma once
// Moves an object: the anchored position of its layout rectangle, else its
// world position (`_is_world`), else its local position with the axes
// flagged in `_is_nvalid` left where they are.
#include <array>

#include "engine/canvas/rect_transform.h"
#include "game/ui/tween/tween.h"

namespace Orvane {

class Tween_Position : public Tween {
  ENG_COMPONENT(Tween_Position, Tween)
 public:
  eng::Vector3 _from{0, 0, 0};
  eng::Vector3 _to{0, 0, 0};
  bool _is_world = false;
  eng::Ref<eng::RectTransform> _target_rect_transform;
  eng::Ref<eng::Transform> _target_transform;
  std::array<bool, 3> _is_nvalid{false, false, false};
  ENG_FIELDS(Tween_Position, _from, _to, _is_world, _target_rect_transform, _target_transform, _is_nvalid)

  void UpdateValue(float value) override;
  void AuthoringDefaults() override;

 private:
  void _FindTargets();
};

}  // namespace Orvane
