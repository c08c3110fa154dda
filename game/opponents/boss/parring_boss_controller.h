#pragma once
// A boss whose one attack turns into a tapping duel: every tap fills the
// gauge and time drains it; full, the weapon is cut for the user; empty, the
// attack goes through.
#include "engine/core/math.h"
#include "game/opponents/boss/boss_controller.h"

namespace Orvane {

class ParringBossController : public BossController {
  ENG_COMPONENT(ParringBossController, BossController)
 public:
  // The attack state of the duel, beyond the named states.
  static constexpr int32_t kDuelAttackState = 12;
  static constexpr float kStartGauge = 0.5f;

  // x: gain per tap, y: drain per second; both times the frame time.
  eng::Vector2 rate{9.0f, 0.3f};
  eng::Ref<eng::GameObject> _sword_effect;
  ENG_FIELDS(ParringBossController, rate, _sword_effect)

  Routine Move(eng::Vector3 dir) override;
  Routine AttackReaction() override;

  // The duel's gauge now (tests).
  float counter() const { return _counter; }

 protected:
  Routine _CheckSwordDefeat(eng::Ref<CommonDefeatObject> defeatable) override;
  void _EndDuelView();
  eng::GameObject* _GaugeBody() const;

 private:
  float _counter = 0.0f;
};

}  // namespace Orvane
