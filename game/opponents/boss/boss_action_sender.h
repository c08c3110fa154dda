#pragma once
// A trigger in front of the boss: when the character reaches it the boss
// starts its charge or its attack. Each sender fires once.
//
// A character that crosses the trigger's line without touching it (a hop
// carries it over the trigger's top) sets it off all the same: the boss
// would otherwise never charge or never strike, and the stage could not end.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Orvane {

class BossController;
class Player;

class BossActionSender : public eng::Component {
  ENG_COMPONENT(BossActionSender, eng::Component)
 public:
  enum class eActionType : int32_t { None = -1, Move = 0, Attack = 1 };

  eng::Ref<BossController> _boss;
  eActionType _action_type = eActionType::None;
  ENG_FIELDS(BossActionSender, _boss, _action_type)

  void OnEnable() override;
  void OnTriggerEnter(eng::Collider* other) override;
  // Watches for a character that crossed the line unseen by the trigger.
  void Update() override;

 private:
  // Starts the boss's action for a character standing at `at`.
  void _Fire(const eng::Vector3& at);

  eng::Ref<Player> _player;
  bool _player_looked_for = false;
  // The character has been seen on the far side of the line, coming.
  bool _player_ahead = false;
};

}  // namespace Orvane
