#pragma once
// A boss whose one attack is a row of stabbing weapons: copies of its weapon
// show up one by one at the locators and slide towards the character, and
// every one must be cut before the boss falters.
#include <vector>

#include "game/opponents/boss/boss_controller.h"

namespace Orvane {

class StabBossController : public BossController {
  ENG_COMPONENT(StabBossController, BossController)
 public:
  static constexpr const char* kShowEffect = "EffectSportsBall00";

  std::vector<eng::Ref<eng::Transform>> _stab_weapon_locators;
  float _stab_anim_speed = 1.5f;
  float _wait_show_weapon = 1.0f;
  float _interval_show_weapon = 0.1f;
  float _weapon_move_speed = 0.2f;
  ENG_FIELDS(StabBossController, _stab_weapon_locators, _stab_anim_speed, _wait_show_weapon, _interval_show_weapon,
             _weapon_move_speed)

  using BossController::SetUp;
  void SetUp(BossCore::Data& data) override;
  const std::vector<eng::Ref<CommonDefeatObject>>& stabWeapons() const { return _stab_weapon_list; }

 protected:
  void _TearDown() override;
  void _SetAttackAnim() override;
  Routine _CheckSwordDefeat(eng::Ref<CommonDefeatObject> defeatable) override;
  Routine _ShowStabWeapons();
  Routine _MoveWeapon();
  // The model weapon put away once the thrust has played.
  Routine _HideModelWeapon();
  bool _AllStabsDefeated() const;

 private:
  std::vector<eng::Ref<CommonDefeatObject>> _stab_weapon_list;
  Routine _show_stab_weapon_co;
  Routine _move_weapon_co;
  Routine _hide_model_weapon_co;
};

}  // namespace Orvane
