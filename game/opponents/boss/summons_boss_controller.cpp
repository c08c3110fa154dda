/*
 * Repeats one attack with weapon 0, using _current_weapon_index as the count of attacks rather
 * than as a weapon number. AttackReaction restores the weapon and swings it, and _CheckSwordDefeat
 * then starts either the next AttackReaction or, once MAX attacks are done, the falter. MAX is
 * raised to at least 1 wherever it is used, which also keeps the divisions valid.
 */
#include "game/opponents/boss/summons_boss_controller.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/opponents/boss/boss_hud.h"
#include "game/stage/cleaner.h"
#include "game/stage/slow_objects_holder.h"

namespace Orvane {

ENG_REGISTER(SummonsBossController)

void SummonsBossController::SetUp(BossCore::Data& data) {
  BossController::SetUp(data);
  // The first of MAX attacks, however many weapons the model holds.
  _ArmAttack(0, std::max(MAX, 1));
}

int32_t SummonsBossController::AttackState(int32_t index) const {
  if (_ids.empty()) return int32_t(BossAnimation::eState::AttackSwordRight);
  // Wraps round the list: with the six default ids, attack 6 uses the first one again.
  return _ids[size_t(index) % _ids.size()];
}

Routine SummonsBossController::AttackReaction() {
  const int32_t index = _current_weapon_index;
  const auto& w = _info.waitSlowAttacks;
  float wait = w.empty() ? 0.0f : w.front();
  if (index > 0) {
    // From the second attack on, the weapon was cut in the attack before and has to be set up
    // again before it is drawn.
    if (CommonDefeatObject* weapon = _Weapon(0)) Cleaner::instance()->SetUp(weapon);
    // With MAX at 4 and waits of 0.8 and 0.4, attacks 1, 2 and 3 wait 0.7, 0.6 and 0.5.
    if (w.size() > 1) wait = eng::Mathf::Lerp(w[0], w[1], float(index) / float(std::max(MAX, 1)));
  }
  _DrawWeapon(0);
  if (BossAnimation* anim = _boss_anim.get()) anim->SetState(AttackState(index));
  if (eng::Rigidbody* rb = _self_rb.get()) rb->setVelocity(rb->velocity() * 0.02f);
  StageObjectBase::AllSlow(0.0f, 0.1f);
  co_yield Wait::Seconds(wait);
  co_yield _BeginAttack(eng::Ref<CommonDefeatObject>(_Weapon(0)));
}

Routine SummonsBossController::_CheckSwordDefeat(eng::Ref<CommonDefeatObject> defeatable) {
  const int32_t count = std::max(MAX, 1);
  co_yield _SwordClash(defeatable, count);
  if (_current_weapon_index < count) {
    SlowObjectsHolder::instance()->SlowAll(eSlowMode::None);
    _ArmAttack(_current_weapon_index, count);
    if (BossAnimation* anim = _boss_anim.get()) {
      // With MAX at 4 the speed goes 1.25, 1.5, 1.75 over the later attacks.
      anim->SetAnimSpeed(eng::Mathf::Lerp(1.0f, 2.0f, float(_current_weapon_index) / float(count)));
      anim->Play(BossAnimation::eState::Run);
    }
    RunPhase(AttackReaction());
  } else {
    // Turns the attack count back into a valid weapon index before the falter.
    _current_weapon_index = std::max(int32_t(_weapons.size()) - 1, 0);
    RunPhase(FalterReaction());
  }
}

}  // namespace Orvane
