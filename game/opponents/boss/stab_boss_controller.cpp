/*
 * Replaces the single weapon of an attack with a row of copies. SetUp makes one hidden copy of
 * weapon 0 per locator, _SetAttackAnim starts the routine that reveals them, and that routine in
 * turn starts the slide and the hiding of the model weapon. _CheckSwordDefeat waits for the reveal
 * to end, then watches the shared _stab_weapon_list until no blade is left uncut. The three stored
 * routines are ended before a restart and on tear-down, so no two runs of one overlap.
 */
#include "game/opponents/boss/stab_boss_controller.h"

#include "engine/core/prefab.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/frame/util/extend_method_scene_object.h"
#include "game/opponents/boss/boss_hud.h"
#include "game/stage/particle_emitter.h"
#include "game/stage/slow_objects_holder.h"

namespace Orvane {

ENG_REGISTER(StabBossController)

void StabBossController::SetUp(BossCore::Data& data) {
  BossController::SetUp(data);
  CommonDefeatObject* model = _Weapon(0);
  if (!model) return;
  // The model only plays the thrust; the copies are what the player cuts, and each is made
  // slashable when it is revealed.
  model->SetCanSlash(false);
  for (const auto& l : _stab_weapon_locators) {
    eng::Transform* locator = l.get();
    if (!locator) continue;
    eng::GameObject* copy = eng::Instantiate(model->gameObject(), locator, false);
    copy->SetActive(false);
    ExtendMethodSceneObject::ResetTransform(copy->transform());
    copy->setTag("BossWeapon");
    if (auto* weapon = copy->GetComponent<CommonDefeatObject>()) _stab_weapon_list.emplace_back(weapon);
  }
}

void StabBossController::_TearDown() {
  BossController::_TearDown();
  for (const auto& w : _stab_weapon_list)
    if (CommonDefeatObject* weapon = w.get()) eng::Destroy(weapon->gameObject());
  _stab_weapon_list.clear();
  Co::End(_show_stab_weapon_co);
  Co::End(_move_weapon_co);
  Co::End(_hide_model_weapon_co);
}

void StabBossController::_SetAttackAnim() {
  if (BossAnimation* anim = _boss_anim.get()) {
    anim->SetState(BossAnimation::eState::AttackStab);
    anim->SetAnimSpeed(_stab_anim_speed);
  }
  Co::End(_show_stab_weapon_co);
  _show_stab_weapon_co = Co::Run(_ShowStabWeapons());
}

// With the default times, three blades appear 1.0, 1.1 and 1.2 seconds after the start, and the
// routine ends at about 1.3. An empty slot still takes up its interval.
Routine StabBossController::_ShowStabWeapons() {
  co_yield Wait::Seconds(_wait_show_weapon);
  // The size is read again after each wait, so a list cleared meanwhile ends the loop.
  for (size_t i = 0; i < _stab_weapon_list.size(); ++i) {
    if (CommonDefeatObject* w = _stab_weapon_list[i].get()) {
      Co::Run(ParticleEmitter::PlayEffect(kShowEffect, w->transform()->position()));
      w->gameObject()->SetActive(true);
      w->SetCanSlash(true);
    }
    co_yield Wait::Seconds(_interval_show_weapon);
  }
  Co::End(_move_weapon_co);
  _move_weapon_co = Co::Run(_MoveWeapon());
  // The blades are out; the fight goes on without waiting for the thrust,
  // which crawls with the attack speed and could hold it for minutes.
  Co::End(_hide_model_weapon_co);
  _hide_model_weapon_co = Co::Run(_HideModelWeapon());
}

Routine StabBossController::_HideModelWeapon() {
  // The animator takes a state at its next evaluation.
  co_yield nullptr;
  while (_boss_anim && _boss_anim->IsPlaying(BossAnimation::eState::AttackStab)) co_yield nullptr;
  _ShowWeapon(0, false);
}

// A blade that no longer exists counts as cut, and an empty list gives true, so a boss without
// blades falters instead of waiting for good.
bool StabBossController::_AllStabsDefeated() const {
  for (const auto& w : _stab_weapon_list)
    if (const CommonDefeatObject* weapon = w.get(); weapon && !weapon->IsDefeated()) return false;
  return true;
}

Routine StabBossController::_MoveWeapon() {
  while (!_AllStabsDefeated()) {
    const float step = eng::Time::deltaTime() * _weapon_move_speed;
    for (const auto& w : _stab_weapon_list) {
      CommonDefeatObject* weapon = w.get();
      if (!weapon || weapon->IsDefeated()) continue;
      const float z = weapon->transform()->localPosition.z;
      // Local to the locator, so each blade slides along its own locator's z axis; the default
      // speed covers 0.2 units a second.
      weapon->transform()->localPosition = eng::Vector3(0, 0, z + step);
    }
    co_yield nullptr;
  }
}

Routine StabBossController::_CheckSwordDefeat(eng::Ref<CommonDefeatObject>) {
  co_yield Wait::Seconds(0.1f);
  while (Co::IsRun(_show_stab_weapon_co)) co_yield nullptr;
  SlowObjectsHolder::instance()->SlowAll(eSlowMode::BossWeapon);
  while (BossHud::IsWaitTutorial() && !BossHud::IsTutorialPlaying()) co_yield nullptr;
  float start = eng::Time::time();
  bool attacked = false;
  while (!_AllStabsDefeated()) {
    if (BossHud::IsTutorialPlaying()) {
      if (BossAnimation* anim = _boss_anim.get()) anim->SetAnimSpeed(0.0f);
      // Restarting the clock on each frame of the prompt gives the player the full
      // waitActivateAttack once it closes.
      start = eng::Time::time();
    } else if (!attacked && eng::Time::time() - start >= _info.waitActivateAttack) {
      if (BossAttackCollider* c = _attack_collider.get()) c->AttackMove();
      // The blow is launched once; afterwards the loop only waits for the remaining blades.
      attacked = true;
      if (BossAnimation* anim = _boss_anim.get()) anim->SetAnimSpeed(0.0f);
    }
    co_yield nullptr;
  }
  if (BossAttackCollider* c = _attack_collider.get()) c->TearDown();
  if (BossAnimation* anim = _boss_anim.get()) anim->SetAnimSpeed(1.0f);
  // The animation may have been stopped at speed 0 with the thrust unfinished, so the model is
  // hidden here directly and the waiting routine is dropped.
  Co::End(_hide_model_weapon_co);
  _ShowWeapon(0, false);
  BossHud::TutorialSuccess(_tutorial_kind);
  RunPhase(FalterReaction());
}

}  // namespace Orvane
