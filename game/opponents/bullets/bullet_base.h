#pragma once
// The base of everything a gun fires. A bullet flies straight along its
// forward axis on the physics step, at its speed times its slow scale; it can
// be slashed apart like any defeat object and hurts the character when it
// reaches the hit box. The first time the player meets a kind of bullet the
// scene freezes over it with a tutorial prompt.
//
// A bullet is set up by the gun (or group) that spawned it, never by the
// Cleaner's own set-up record, and it is never pooled: tear-down destroys it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/render/trail_renderer.h"
#include "game/cutting/defeat_object_base.h"
#include "game/screens/item_tutorial.h"
#include "game/stage/stage_gun.h"

namespace Orvane {

class IGimmick;

// How long the tweens of one group of a bullet group run.
struct TweenDurationInfo {
  std::string groupName;
  float duration = 1.0f;
  ENG_FIELDS(TweenDurationInfo, groupName, duration)
};

class BulletBase : public DefeatObjectBase, public IBullet {
  ENG_COMPONENT(BulletBase, DefeatObjectBase)
 public:
  enum class eBulletKind : int32_t { Invalid = -1, Bullet1 = 0, Bomb = 1, Group = 2, ObstacleSplash = 3 };

  eng::Ref<eng::Rigidbody> _self_rb;
  eng::Ref<eng::TrailRenderer> _trail_renderer;
  bool _use_blocking_barrier = false;
  float _speed = 0.3f;
  ENG_FIELDS(BulletBase, _self_rb, _trail_renderer, _use_blocking_barrier, _speed)

  virtual eBulletKind Kind() const = 0;

  using StageObjectBase::SetUp;
  // `group` is the bullet group that spawned this one, or nullptr.
  virtual void SetUp(float speed, const std::vector<TweenDurationInfo>& tween_duration_list, BulletBase* group);
  // Starts the flight (again, from rest).
  virtual void ShootMove();

  void AuthoringDefaults() override;
  void Awake() override;

  float speed() const { return _speed; }
  Item_Tutorial::eTutorialKind tutorialKind() const { return _tutorial_kind; }
  BulletBase* bulletGroup() const { return _bullet_group.get(); }
  // The gimmick on this bullet's own object, or nullptr.
  IGimmick* Gimmick() const;
  // The velocity the flight holds the body to while time runs at full speed.
  eng::Vector3 baseVelocity() const { return _base_velocity; }
  const Routine& shootMoveRoutine() const { return _shoot_move_co; }
  // Still in play: active and not cut.
  bool InFlight() const { return !_is_defeated && gameObject()->activeInHierarchy(); }

 protected:
  virtual Routine _ShootMove();
  void _TearDown() override;
  void _Slow(eSlowMode mode) override;
  void _Defeat(const DefeatObjectInfo& info) override;

  // The object's body, found on first use when the field was left empty.
  eng::Rigidbody* _Body();
  void _ZeroVelocity();
  Routine _PopUpTutorial();
  // The tutorial prompt of this bullet's kind is learnt: the freeze lets go.
  void _TutorialSuccess();

  Routine _shoot_move_co;
  Routine _tutorial_co;
  eng::Ref<BulletBase> _bullet_group;
  Item_Tutorial::eTutorialKind _tutorial_kind = Item_Tutorial::eTutorialKind::NormalBullet;
  eng::Vector3 _base_velocity{0, 0, 0};
};

}  // namespace Orvane
