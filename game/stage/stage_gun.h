#pragma once
// What a wave needs of its guns. The guns and their bullets are opponents
// built on StageObjectBase; they implement this so the stage can fire them,
// count their bullets and place the key bullet.
#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "game/frame/routine/routine.h"

namespace Orvane {

class IGun {
 public:
  virtual ~IGun() = default;
  // Waits its delay and fires one bullet; run once per frame by the caller.
  virtual Routine Shoot(int32_t difficulty_level) = 0;
  virtual int32_t GetBulletCount() const = 0;
  // Turns the bullet at `index` (0 first, in this gun's count) into the key bullet.
  virtual void SetKeyChange(int32_t index) = 0;
  // The bullet spawned by the last shot while it lives, else nullptr.
  virtual eng::GameObject* bullet() const = 0;
  // Appends the bullets of the last shot that still fly uncut (a group's
  // members, not the group); a gun that does not follow its bullets appends
  // none.
  virtual void BulletsInFlight(std::vector<eng::GameObject*>& out) const { (void)out; }
};

}  // namespace Orvane

namespace Orvane {

// Bullets implement this so that a hit on the character can clear the
// wave's bullets from the slow-object registry.
class IBullet {
 public:
  virtual ~IBullet() = default;
};

}  // namespace Orvane
