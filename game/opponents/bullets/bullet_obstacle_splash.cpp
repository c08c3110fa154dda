/*
 * Adds a failure collider to the ordinary bullet, live from SetUp until the ball is either cut or
 * touched.
 */
#include "game/opponents/bullets/bullet_obstacle_splash.h"

#include "game/frame/routine/co.h"
#include "game/stage/gimmick.h"

namespace Orvane {

ENG_REGISTER(BulletObstacleSplash)

void BulletObstacleSplash::SetUp(float speed, const std::vector<TweenDurationInfo>& tween_duration_list,
                                 BulletBase* group) {
  BulletBase::SetUp(speed, tween_duration_list, group);
  if (eng::Collider* c = _failure_collider.get()) c->setEnabled(true);
}

void BulletObstacleSplash::_Defeat(const DefeatObjectInfo& info) {
  // Disabled before the base handles the cut, so a cut ball can no longer be touched.
  if (eng::Collider* c = _failure_collider.get()) c->setEnabled(false);
  BulletBase::_Defeat(info);
}

Routine BulletObstacleSplash::_FailureReaction() {
  // One touch uses up the failure part until the next SetUp.
  if (eng::Collider* c = _failure_collider.get()) c->setEnabled(false);
  if (ParticleEmitter* e = _failure_effect.get()) {
    e->gameObject()->SetActive(true);
    e->Play(-1.0f, false);
  }
  // Started on its own and not awaited, so this reaction ends without waiting for the gimmick.
  if (IGimmick* g = Gimmick()) Co::Run(g->GimmickReaction());
  co_return;
}

}  // namespace Orvane
