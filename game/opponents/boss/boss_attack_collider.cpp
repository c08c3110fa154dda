/*
 * Parks a physics body at its parent's origin, inactive, until one forward impulse launches it;
 * the active flag doubles as the live state that IsDefeated reads.
 */
#include "game/opponents/boss/boss_attack_collider.h"

#include "engine/core/game_object.h"

namespace Orvane {

ENG_REGISTER(BossAttackCollider)

void BossAttackCollider::Awake() {
  if (!_self_rb) _self_rb = GetComponent<eng::Rigidbody>();
}

bool BossAttackCollider::IsDefeated() const { return !gameObject()->activeInHierarchy(); }

void BossAttackCollider::SetUp(int32_t damage) {
  transform()->localPosition = eng::Vec3::zero;
  transform()->localRotation = eng::Quat::identity;
  if (eng::Rigidbody* rb = _self_rb.get()) rb->setUseGravity(false);
  gameObject()->SetActive(false);
  _damage = damage;
}

void BossAttackCollider::TearDown() {
  if (eng::Rigidbody* rb = _self_rb.get()) {
    // SetUp does not clear these speeds, so the next launch starts from rest only because they are
    // zeroed here.
    rb->setVelocity(eng::Vec3::zero);
    rb->setAngularVelocity(eng::Vec3::zero);
  }
  gameObject()->SetActive(false);
}

void BossAttackCollider::AttackMove() {
  gameObject()->SetActive(true);
  if (eng::Rigidbody* rb = _self_rb.get()) rb->AddForce(transform()->forward() * kAttackImpulse, eng::ForceMode::Impulse);
}

}  // namespace Orvane
