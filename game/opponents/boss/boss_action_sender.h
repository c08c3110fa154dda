#pragma once
// A trigger in front of the boss: when the character reaches it the boss
// starts its charge or its attack. Each sender fires once.
#include <cstdint>

#include "engine/core/component.h"

namespace Orvane {

class BossController;

class BossActionSender : public eng::Component {
  ENG_COMPONENT(BossActionSender, eng::Component)
 public:
  enum class eActionType : int32_t { None = -1, Move = 0, Attack = 1 };

  eng::Ref<BossController> _boss;
  eActionType _action_type = eActionType::None;
  ENG_FIELDS(BossActionSender, _boss, _action_type)

  void OnTriggerEnter(eng::Collider* other) override;
  bool ReceivesUpdates() const override { return false; }
};

}  // namespace Orvane
