#pragma once
// A bomb with a lit fuse. Slashed through its body it breaks apart quietly
// and counts as a bomb defeated in the progress record (from then on its
// tutorial prompt is the second bomb prompt). Touching its fuse (the failure
// part, tagged "FailureObject") makes it explode: the pooled explosion
// "EffectExplosion00" plays where it was; the stroke that touched it costs
// the character a hit point.
#include "engine/physics/collider.h"
#include "game/opponents/bullets/bullet_base.h"

namespace Orvane {

class BulletBomb : public BulletBase {
  ENG_COMPONENT(BulletBomb, BulletBase)
 public:
  static constexpr const char* kExplosionName = "EffectExplosion00";
  static constexpr float kPieceMass = 0.6f;
  static constexpr float kExplosionForce = 2.8f;
  static constexpr float kExplosionRadius = 3.0f;
  static constexpr float kPieceLifetime = 1.5f;

  eng::Ref<eng::Collider> _failure_collider;
  eng::Ref<eng::GameObject> _fire_effect_obj;
  ENG_FIELDS(BulletBomb, _failure_collider, _fire_effect_obj)

  eBulletKind Kind() const override { return eBulletKind::Bomb; }
  using BulletBase::SetUp;
  void SetUp(float speed, const std::vector<TweenDurationInfo>& tween_duration_list, BulletBase* group) override;

 protected:
  void _Defeat(const DefeatObjectInfo& info) override;
  Routine _FailureReaction() override;
  void _ReleaseSlow() override;
};

}  // namespace Orvane
