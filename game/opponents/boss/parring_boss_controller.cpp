/*
 * Runs the boss's attack as a duel over a gauge. Move switches the camera and the player to the
 * fight view, AttackReaction starts the swing and passes the weapon to _BeginAttack, and
 * _CheckSwordDefeat freezes the pose, plays the gauge's intro and then works on _counter once a
 * frame. Its loop ends only when the weapon is gone or defeated: a full gauge asks the player's
 * slasher for the cut, while an empty one lets the blow land and leaves the loop waiting.
 * _EndDuelView takes back what Move switched, on either path.
 */
#include "game/opponents/boss/parring_boss_controller.h"

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/opponents/boss/boss_hud.h"
#include "game/stage/slow_objects_holder.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(ParringBossController)

Routine ParringBossController::Move(eng::Vector3 dir) {
  if (MainCameraController* cam = BossHud::Camera()) cam->TweenBossFight(false);
  if (Player* p = BossHud::StagePlayer()) p->FightBoss(true);
  co_yield BossController::Move(dir);
}

Routine ParringBossController::AttackReaction() {
  const float wait = _info.waitSlowAttacks.empty() ? 0.0f : _info.waitSlowAttacks.front();
  _DrawWeapon(_current_weapon_index);
  if (BossAnimation* anim = _boss_anim.get()) anim->SetState(kDuelAttackState);
  if (eng::Rigidbody* rb = _self_rb.get()) rb->setVelocity(rb->velocity() * 0.02f);
  StageObjectBase::AllSlow(0.0f, 0.1f);
  co_yield Wait::Seconds(wait);
  co_yield _BeginAttack(eng::Ref<CommonDefeatObject>(_Weapon(_current_weapon_index)));
}

eng::GameObject* ParringBossController::_GaugeBody() const {
  const Item_HPGauge* g = _tap_gauge.get();
  // The body is the gauge's second child; with fewer than two children the result is null and
  // callers skip it.
  eng::Transform* t = g && g->transform()->childCount() > 1 ? g->transform()->GetChild(1) : nullptr;
  return t ? t->gameObject() : nullptr;
}

void ParringBossController::_EndDuelView() {
  if (MainCameraController* cam = BossHud::Camera()) cam->TweenBossFight(true);
  if (Player* p = BossHud::StagePlayer()) p->FightBoss(false);
  if (Item_HPGauge* g = _tap_gauge.get()) g->gameObject()->SetActive(false);
  if (eng::GameObject* e = _sword_effect.get()) e->SetActive(false);
}

Routine ParringBossController::_CheckSwordDefeat(eng::Ref<CommonDefeatObject> weapon) {
  auto setSpeed = [this](float s) {
    if (BossAnimation* anim = _boss_anim.get()) anim->SetAnimSpeed(s);
  };
  // Looked up afresh on each use, since the weapon may be gone after a wait.
  auto weaponCollider = [&weapon]() -> eng::Collider* { return weapon ? weapon->Collider() : nullptr; };

  BossHud::HiddenTopUI();
  // The collider stays off until the gauge fills or the blow lands; both of those paths switch it
  // back on.
  if (eng::Collider* c = weaponCollider()) c->setEnabled(false);
  co_yield Wait::Seconds(0.1f);
  setSpeed(0.0f);
  SlowObjectsHolder::instance()->SlowAll(eSlowMode::BossWeapon);
  while (BossHud::IsWaitTutorial() && !BossHud::IsTutorialPlaying()) co_yield nullptr;

  if (Item_HPGauge* g = _tap_gauge.get()) {
    g->gameObject()->SetActive(true);
    if (eng::GameObject* body = _GaugeBody()) body->SetActive(false);
    const TweenArray tweens = TweenUtility::GetTweens(g->transform());
    co_yield TweenUtility::PlayWhileEnd(tweens, "slash_in", false);
    co_yield Wait::Seconds(0.6f);
    co_yield TweenUtility::PlayWhileEnd(tweens, "slash_out", false);
    if (eng::GameObject* body = _GaugeBody()) body->SetActive(true);
  }
  if (eng::GameObject* e = _sword_effect.get()) e->SetActive(true);
  // Set after the intro, so the time spent on the tweens drains nothing.
  _counter = kStartGauge;

  bool cut_sent = false;
  float cut_time = 0.0f;
  bool missed = false;
  for (;;) {
    if (!weapon || weapon->IsDefeated()) {
      if (BossAttackCollider* c = _attack_collider.get()) c->TearDown();
      setSpeed(1.0f);
      BossHud::TutorialSuccess(_tutorial_kind);
      // Leaves the index on the last weapon for the falter: three weapons give 2, and max keeps an
      // empty list at 0 rather than -1.
      _current_weapon_index = std::max(int32_t(_weapons.size()) - 1, 0);
      // After a miss the view has been closed already.
      if (!missed) _EndDuelView();
      RunPhase(FalterReaction());
      co_return;
    }
    if (missed) {
      // The blow went through; the fight goes on once the weapon is cut.
      co_yield nullptr;
      continue;
    }
    if (cut_sent) {
      // The cut is answered within a frame or two; a refused one is asked again.
      if (eng::Time::time() - cut_time > 0.5f) cut_sent = false;
      co_yield nullptr;
      continue;
    }
    if (BossHud::IsTutorialPlaying()) setSpeed(0.0f);
    const float dt = eng::Time::deltaTime();
    // With the default rate an untouched gauge falls from 0.5 to empty in about 1.7 seconds; at 60
    // frames a second one tap adds 9 / 60 = 0.15.
    _counter -= dt * rate.y;
    if (_counter < 1.0f) {
      if (eng::Input::GetMouseButtonDown(0)) {
        _counter += rate.x * dt;
        BossHud::ShakeCamera();
      }
      if (_counter < 0.0f) {
        if (BossAttackCollider* c = _attack_collider.get()) c->AttackMove();
        setSpeed(0.0f);
        _EndDuelView();
        if (eng::Collider* c = weaponCollider()) c->setEnabled(true);
        missed = true;
        co_yield nullptr;
        continue;
      }
      if (Item_HPGauge* g = _tap_gauge.get()) Co::Run(g->SetFrontSliderValue(_counter, true));
    } else {
      // Holds back further cuts while this one is pending, or the slasher would be asked again
      // every frame.
      cut_sent = true;
      cut_time = eng::Time::time();
      eng::Collider* c = weaponCollider();
      if (c) c->setEnabled(true);
      Player* p = BossHud::StagePlayer();
      if (SlasherBase* s = p ? p->slasher() : nullptr) {
        const eng::Vector3 at = c ? c->bounds().center : weapon->transform()->position();
        // The cross product is perpendicular to forward and left, so the cutting plane is the one
        // those two axes span.
        const eng::Vector3 normal = glm::cross(eng::Vec3::forward, eng::Vec3::left * 3.0f);
        s->Cut(weapon->gameObject(), at, normal, eng::Vec3::zero, -1.0f, true);
      }
    }
    co_yield nullptr;
  }
}

}  // namespace Orvane
