/*
 * Drives a fired bullet from set-up to destruction. SetUp stores the speed, the group and the
 * tutorial kind, then ShootMove starts a fixed-step routine that launches the body and holds it to
 * _base_velocity times the slow scale until _is_defeated is set. A slow also starts the tutorial
 * prompt, and a cut reports it as learnt.
 */
#include "game/opponents/bullets/bullet_base.h"

#include "engine/core/world.h"
#include "game/frame/routine/co.h"
#include "game/stage/gimmick.h"
#include "game/stage/stage_services.h"

namespace Orvane {

ENG_REGISTER(BulletBase)

void BulletBase::Awake() {
  DefeatObjectBase::Awake();
  if (!_self_rb) _self_rb = GetComponent<eng::Rigidbody>();
}

void BulletBase::AuthoringDefaults() {
  DefeatObjectBase::AuthoringDefaults();
  _self_rb = GetComponent<eng::Rigidbody>();
}

eng::Rigidbody* BulletBase::_Body() {
  if (!_self_rb) _self_rb = GetComponent<eng::Rigidbody>();
  return _self_rb.get();
}

IGimmick* BulletBase::Gimmick() const { return GetComponent<IGimmick>(); }

void BulletBase::_ZeroVelocity() {
  if (eng::Rigidbody* body = _Body()) {
    body->setVelocity(eng::Vec3::zero);
    body->setAngularVelocity(eng::Vec3::zero);
  }
}

void BulletBase::SetUp(float speed, const std::vector<TweenDurationInfo>&, BulletBase* group) {
  if (eng::TrailRenderer* trail = _trail_renderer.get()) {
    trail->gameObject()->SetActive(true);
    // Drops the points recorded so far, so no streak is drawn from an earlier position.
    trail->Clear();
  }
  _speed = speed;
  _bullet_group = group;
  _is_resource_pack = false;
  StageObjectBase::SetUp(nullptr);

  _tutorial_kind = Item_Tutorial::eTutorialKind::NormalBullet;
  if (const IGimmick* g = Gimmick(); g && g->GimmickKind() == eGimmickKind::ObstacleSplash)
    _tutorial_kind = Item_Tutorial::eTutorialKind::ObstacleSplash;
  // Checked last, so the barrier wins over the gimmick's kind.
  if (_use_blocking_barrier) _tutorial_kind = Item_Tutorial::eTutorialKind::BlockingBarrier;
}

void BulletBase::ShootMove() {
  // Ended with the same update type it is run with. The old flight must stop before the velocities
  // are zeroed, or it could set them again.
  Co::End(_shoot_move_co, Co::eType::FixedUpdate);
  _ZeroVelocity();
  _base_velocity = eng::Vec3::zero;
  _shoot_move_co = Co::Run(_ShootMove(), Co::eType::FixedUpdate);
}

Routine BulletBase::_ShootMove() {
  if (eng::Rigidbody* body = _Body())
    body->AddForce(transform()->forward() * _speed * _slow_scale, eng::ForceMode::VelocityChange);
  // The force shows in the body's velocity only after a physics step, so the velocity is read one
  // step later.
  co_yield nullptr;
  if (eng::Rigidbody* body = _Body()) _base_velocity = body->velocity();
  while (!_is_defeated) {
    eng::Rigidbody* body = _Body();
    if (!body) co_return;
    // Fired while time stood still: it starts once time runs again.
    if (_base_velocity == eng::Vec3::zero && _slow_scale > 0.0f) {
      body->AddForce(transform()->forward() * _speed, eng::ForceMode::VelocityChange);
      co_yield nullptr;
      body = _Body();
      if (!body) co_return;
      _base_velocity = body->velocity();
    }
    // Scaled from the stored velocity rather than the current one, so slowing doesn't compound: a
    // base of 10 at scale 0.2 stays at 2 and returns to 10 at scale 1.
    body->setVelocity(_base_velocity * _slow_scale);
    co_yield nullptr;
  }
}

void BulletBase::_TearDown() {
  DefeatObjectBase::_TearDown();
  _ZeroVelocity();
  transform()->localPosition = eng::Vec3::zero;
  transform()->localRotation = eng::Quat::identity;
  Co::End(_shoot_move_co, Co::eType::FixedUpdate);
  Co::End(_tutorial_co);
  eng::Destroy(gameObject());
}

void BulletBase::_Slow(eSlowMode mode) {
  DefeatObjectBase::_Slow(mode);
  // Slow mode None is a release, which raises no prompt.
  if (mode == eSlowMode::None || _is_defeated) return;
  // Ends a prompt still waiting from an earlier slow, so a bullet has one at a time.
  Co::End(_tutorial_co);
  _tutorial_co = Co::Run(_PopUpTutorial());
}

Routine BulletBase::_PopUpTutorial() {
  if (Kind() == eBulletKind::Group) co_return;
  eng::Ref<Item_Tutorial> tutorial = StagePool::Rent<Item_Tutorial>(Item_Tutorial::kPoolName);
  if (!tutorial) co_return;
  co_yield tutorial->WaitTutorial(0.5f, _tutorial_kind);
  // Fetched again because the prompt may have gone during the wait; the position is also read now,
  // as the bullet may have moved.
  Item_Tutorial* t = tutorial.get();
  if (!t) co_return;
  const eng::Collider* c = _collider.get();
  t->PopUp(c ? c->bounds().center : transform()->position(), _tutorial_kind);
}

void BulletBase::_TutorialSuccess() {
  if (Item_Tutorial* t = StagePool::Rent<Item_Tutorial>(Item_Tutorial::kPoolName))
    t->Success(_tutorial_kind, true, 1.0f);
}

void BulletBase::_Defeat(const DefeatObjectInfo& info) {
  DefeatObjectBase::_Defeat(info);
  if (eng::TrailRenderer* trail = _trail_renderer.get()) trail->gameObject()->SetActive(false);
  if (BulletBase* group = _bullet_group.get()) {
    // One cut bullet marks the whole group as defeated. Only the flag is set, so the group's own
    // _Defeat doesn't run from here.
    group->_is_defeated = true;
    _bullet_group.reset();
  }
  if (Kind() != eBulletKind::Group) _TutorialSuccess();
}

}  // namespace Orvane
