#pragma once
// A trigger volume on the path: while the character runs through it, its
// view turns toward the target (for as long as the target stays in front).
#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace Orvane {

class LookAtTarget : public eng::Component {
  ENG_COMPONENT(LookAtTarget, eng::Component)
 public:
  eng::Ref<eng::Transform> _target;
  ENG_FIELDS(LookAtTarget, _target)

  // The target is a marker: its object is hidden.
  void Awake() override;
  void OnTriggerEnter(eng::Collider* other) override;
  bool ReceivesUpdates() const override { return false; }
};

}  // namespace Orvane
