#pragma once
// The gun of the stages' enemies and of the bosses. A wave's gun sits on its
// enemy's "GunPoint" (the muzzle, aimed by its placement); it is authored
// in place in the stage template. Others rent one from the pool under the
// template name "Gun" (kPoolName: bullet id 1, the muzzle flash
// "EffectMuzzle00"), set its fields, parent it where it fires from and give
// it back with StagePool::Return. The figure holding it (`_human`) aims
// (animator "State" 10) while the gun waits its delay.
//
// A shot: the muzzle effect, a copy of the bullet template placed at the
// gun's world position and rotation, the speed from the difficulty entry
// (bias + `_speed` × multiplier; a bullet group always takes entry 0), the
// gimmick's settings, the flight and the "Shoot" sound.
#include <cstdint>
#include <vector>

#include "game/cutting/slashable_object.h"
#include "game/opponents/bullets/gun_base.h"
#include "game/stage/particle_emitter.h"

namespace Orvane {

class Gun : public GunBase {
  ENG_COMPONENT(Gun, GunBase)
 public:
  static constexpr const char* kPoolName = "Gun";

  // The muzzle effect's template and where it is spawned (the gun when empty).
  eng::Ref<ParticleEmitter> _effect_resource;
  eng::Ref<eng::Transform> _effect_root;
  float _speed = 2.0f;
  std::vector<TweenDurationInfo> _tween_duration_list{TweenDurationInfo{}};
  // Roll in degrees of bullets that must be slashed along a marked direction.
  float _bullet_angle = 0.0f;
  int32_t _max_slash_num = 1;
  int32_t _max_obstacle_num = 1;
  eng::Ref<SlashableObject> _human;
  ENG_FIELDS(Gun, _effect_resource, _effect_root, _speed, _tween_duration_list, _bullet_angle, _max_slash_num,
             _max_obstacle_num, _human)

  Routine Shoot(int32_t difficulty_level) override;

  // The bullet speed for a difficulty level: the entry's bias plus `speed`
  // times its multiplier. A level past the table takes its last entry; an
  // empty table leaves `speed` as it is.
  static float BulletSpeed(float speed, int32_t difficulty_level);

  ParticleEmitter* effect() const { return _effect.get(); }

 protected:
  void _TearDown() override;

 private:
  void _SetUpGimmick(BulletBase* b);

  eng::Ref<ParticleEmitter> _effect;
};

}  // namespace Orvane
