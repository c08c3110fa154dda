#pragma once
// A paint ball. Cutting it is safe; touching its failure part (tagged
// "FailureObject") bursts it over the screen through its obstacle-splash
// gimmick, without hurting the character, and it flies on.
#include "engine/physics/collider.h"
#include "game/opponents/bullets/bullet_base.h"
#include "game/stage/particle_emitter.h"

namespace Orvane {

class BulletObstacleSplash : public BulletBase {
  ENG_COMPONENT(BulletObstacleSplash, BulletBase)
 public:
  eng::Ref<eng::Collider> _failure_collider;
  eng::Ref<ParticleEmitter> _failure_effect;
  ENG_FIELDS(BulletObstacleSplash, _failure_collider, _failure_effect)

  eBulletKind Kind() const override { return eBulletKind::ObstacleSplash; }
  using BulletBase::SetUp;
  void SetUp(float speed, const std::vector<TweenDurationInfo>& tween_duration_list, BulletBase* group) override;

 protected:
  void _Defeat(const DefeatObjectInfo& info) override;
  Routine _FailureReaction() override;
};

}  // namespace Orvane
