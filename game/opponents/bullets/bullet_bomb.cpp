/*
 * Switches on the failure collider and the fuse when the bomb is fired, then plays one of two
 * endings. _Defeat hides the bullet and throws its cut pieces outwards, while _FailureReaction
 * hides it and plays a pooled explosion in its place. Both stop the motion and disable the failure
 * collider, which stays off until SetUp runs again.
 */
#include "game/opponents/bullets/bullet_bomb.h"

#include "engine/core/world.h"
#include "game/stage/play_data.h"
#include "game/stage/stage_services.h"

namespace Orvane {

ENG_REGISTER(BulletBomb)

void BulletBomb::SetUp(float speed, const std::vector<TweenDurationInfo>& tween_duration_list, BulletBase* group) {
  BulletBase::SetUp(speed, tween_duration_list, group);
  if (eng::Collider* c = _failure_collider.get()) c->setEnabled(true);
  if (eng::GameObject* fuse = _fire_effect_obj.get()) fuse->SetActive(true);
  // Chosen at set-up, so a bomb already set up keeps its kind when another is cut meanwhile.
  _tutorial_kind = PlayData::System().bombDefeatNum != 0 ? Item_Tutorial::eTutorialKind::Bomb2
                                                         : Item_Tutorial::eTutorialKind::Bomb;
}

void BulletBomb::_Defeat(const DefeatObjectInfo& info) {
  _is_defeated = true;
  if (eng::Collider* c = _collider.get()) c->setEnabled(false);
  if (eng::Renderer* r = _renderer.get()) r->setEnabled(false);
  _ZeroVelocity();
  if (eng::Collider* c = _failure_collider.get()) c->setEnabled(false);
  if (eng::GameObject* fuse = _fire_effect_obj.get()) fuse->SetActive(false);

  const eng::Vector3 centre = _ExplosionCentre();
  for (const auto& ref : info.cutObjects) {
    eng::GameObject* piece = ref.get();
    if (!piece) continue;
    // The collider and body must exist before the push. An impulse of 2.8 on a mass of 0.6 gives
    // about 4.7 units per second at full strength.
    AddFittedBoxCollider(piece);
    auto* body = piece->AddComponent<eng::Rigidbody>();
    body->setMass(kPieceMass);
    body->AddExplosionForce(kExplosionForce, centre, kExplosionRadius, 0.0f, eng::ForceMode::Impulse);
    // The container gets the 1.5 second lifetime, not the piece; a piece without one is not
    // scheduled for removal here.
    if (eng::GameObject* container = ContainerOf(piece)) eng::Destroy(container, kPieceLifetime);
  }
  if (ParticleEmitter* e = _defeat_effect.get()) e->Play(-1.0f, false);
  _TutorialSuccess();
  ++PlayData::System().bombDefeatNum;
}

Routine BulletBomb::_FailureReaction() {
  _ZeroVelocity();
  if (eng::Collider* c = _failure_collider.get()) c->setEnabled(false);
  co_yield DefeatObjectBase::_FailureReaction();
  if (eng::Renderer* r = _renderer.get()) r->setEnabled(false);
  if (eng::GameObject* fuse = _fire_effect_obj.get()) fuse->SetActive(false);
  // Held as a Ref because the routine suspends during the effect; the pointer is fetched again
  // before the emitter goes back to the pool.
  eng::Ref<ParticleEmitter> explosion = StagePool::Rent<ParticleEmitter>(kExplosionName);
  if (!explosion) co_return;
  explosion->gameObject()->SetActive(true);
  explosion->transform()->setPosition(transform()->position());
  co_yield explosion->PlayWhileEnd(-1.0f, false);
  if (ParticleEmitter* e = explosion.get()) StagePool::Return(e);
}

void BulletBomb::_ReleaseSlow() {
  BulletBase::_ReleaseSlow();
  // Runs after the base release, so any velocity that restores to a cut bomb is zeroed again.
  if (_is_defeated) _ZeroVelocity();
}

}  // namespace Orvane
