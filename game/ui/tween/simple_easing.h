#pragma once
// Eases a transform's local position toward a target: each frame it covers
// `_easing_coefficient` of the remaining distance (per frame, not per
// second) and stops once closer than about 0.32 units.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace Orvane {

class SimpleEasing : public eng::Component {
  ENG_COMPONENT(SimpleEasing, eng::Component)
 public:
  eng::Vector3 _target_position{0, 0, 0};
  eng::Ref<eng::Transform> _move_transform;
  float _easing_coefficient = 0.15f;
  ENG_FIELDS(SimpleEasing, _target_position, _move_transform, _easing_coefficient)

  bool isEasing() const { return _is_easing; }

  void StartEasing(eng::Transform* move_transform, const eng::Vector3& target);
  void StopEasing();
  void Update() override;

 private:
  bool _is_easing = false;
};

}  // namespace Orvane
