#pragma once
// The blow of an attack the user did not answer: a volume tagged "BossWeapon"
// that flies from the boss at the character. It counts as a live defeat
// object only while it is switched on, so the character's hit box takes its
// damage once and never while it waits inactive under the boss.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/physics/rigidbody.h"
#include "game/stage/defeatable.h"
#include "game/stage/player_game_over.h"

namespace Orvane {

class BossAttackCollider : public eng::Component, public IDefeatable, public IBossAttackCollider {
  ENG_COMPONENT(BossAttackCollider, eng::Component)
 public:
  // Newton seconds along the collider's forward axis.
  static constexpr float kAttackImpulse = 5.0f;

  eng::Ref<eng::Rigidbody> _self_rb;
  ENG_FIELDS(BossAttackCollider, _self_rb)

  // Back at the boss, inactive, carrying `damage`.
  void SetUp(int32_t damage);
  void TearDown();
  void AttackMove();

  // IBossAttackCollider
  int32_t Damage() const override { return _damage; }
  void SetDamage(int32_t damage) override { _damage = damage; }

  // IDefeatable: never cut, and nothing to report.
  bool IsDefeated() const override;
  bool IsDefeatObject() const override { return true; }
  bool CanSlash() const override { return false; }
  void SetCanSlash(bool) override {}
  eng::Collider* Collider() const override { return nullptr; }
  void Defeat(const DefeatObjectInfo&) override {}
  void DefeatReaction(const DefeatObjectInfo&) override {}
  void FailureReaction() override {}

  void Awake() override;
  bool ReceivesUpdates() const override { return false; }

 private:
  int32_t _damage = 0;
};

}  // namespace Orvane
