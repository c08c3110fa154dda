#pragma once
// The character's thrown weapon (weapon skin 59's skill): it flies to a
// bullet of the wave and cuts it. It sits on the character's slasher.
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace Orvane {

class IThrownWeapon {
 public:
  virtual ~IThrownWeapon() = default;
  // Hides the weapon until it is thrown.
  virtual void SetUp() = 0;
  virtual void ShootMove(eng::GameObject* target, eng::Vector3 start) = 0;
};

}  // namespace Orvane
