#pragma once
// The character's hit box and hit points.
#include <cstdint>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "game/stage/cleanable.h"
#include "game/stage/stage_hud.h"

namespace Orvane {

class MainCameraController;

// A boss's attack volume, tagged "BossWeapon": its damage is spent on the
// first contact, so one attack hits once.
class IBossAttackCollider {
 public:
  virtual ~IBossAttackCollider() = default;
  virtual int32_t Damage() const = 0;
  virtual void SetDamage(int32_t damage) = 0;
};

class PlayerGameOver : public eng::Component, public ICleanable {
  ENG_COMPONENT(PlayerGameOver, eng::Component)
 public:
  // Chance that character skin 23 shrugs off a hit.
  float _legendSkillTriggerRate = 0.25f;
  ENG_FIELDS(PlayerGameOver, _legendSkillTriggerRate)

  bool IsGameOver = false;
  // The current wave's damage handler.
  std::function<void()> onDamage;

  void SetUp(const CleanerSetUpInfo* info) override;
  void TearDown() override;
  void ResetHP();
  // The most hit points: the settings' base plus the health upgrade.
  static int32_t GetPlayerHP();
  // `other` is the bullet that hit, or nullptr.
  void Damage(eng::Transform* other, bool is_send_damage, int32_t damage);
  void _ProdGameOver(eng::Transform* other, bool is_die);

  int32_t currentHP() const { return _current_hp; }
  void OnTriggerEnter(eng::Collider* other) override;
  bool ReceivesUpdates() const override { return false; }

 private:
  void _Shake();

  eng::Ref<IDamageOverlay> _damage_ui;
  eng::Ref<MainCameraController> _camera_ctrl;
  int32_t _current_hp = 0;
};

}  // namespace Orvane
