#pragma once
// The character's thrown weapon: after a moment it flies from the
// character to one bullet of the wave (a random member of a group), turning
// as it goes, and cuts it on arrival. It lives on the character's slasher
// and stays hidden between throws. No throw while a tutorial prompt holds
// the game.
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "game/cutting/slasher.h"
#include "game/frame/routine/routine.h"
#include "game/stage/thrown_weapon.h"

namespace Orvane {

class Shuriken : public eng::Component, public IThrownWeapon {
  ENG_COMPONENT(Shuriken, eng::Component)
 public:
  // Targets named so sit lower than they look; the weapon aims this much higher.
  static constexpr float kTallTargetOffset = 0.7f;

  float _speed = 10.0f;
  eng::Ref<eng::Transform> _weapon;
  float _rotate_speed = 720.0f;
  float _delay = 1.0f;
  eng::Ref<Slasher> _slasher;
  eng::Vector3 _dir{0, 0, 0};
  ENG_FIELDS(Shuriken, _speed, _weapon, _rotate_speed, _delay, _slasher, _dir)

  void SetUp() override;
  void ShootMove(eng::GameObject* target, eng::Vector3 start) override;

  const Routine& shootMoveRoutine() const { return _shoot_move_co; }
  bool ReceivesUpdates() const override { return false; }

 private:
  Routine _ShootMove(eng::Ref<eng::Transform> target, float delay);
  void _ShowWeapon(bool show);

  Routine _shoot_move_co;
};

}  // namespace Orvane
