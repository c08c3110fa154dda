#pragma once
// Moves a rigid body by physics moves, so that it pushes what it meets on
// the way instead of jumping through it.
#include "engine/physics/rigidbody.h"
#include "game/ui/tween/tween.h"

namespace Orvane {

class Tween_PhysicalPosition : public Tween {
  ENG_COMPONENT(Tween_PhysicalPosition, Tween)
 public:
  eng::Vector3 _from{0, 0, 0};
  eng::Vector3 _to{0, 0, 0};
  eng::Ref<eng::Rigidbody> _rigidbody;
  ENG_FIELDS(Tween_PhysicalPosition, _from, _to, _rigidbody)

  void UpdateValue(float value) override;
  void AuthoringDefaults() override;
};

}  // namespace Orvane
