#pragma once
// The bonus game played after a stage's last wave, parked at the stage's
// finish-game locator until the character reaches the goal.
#include "game/frame/routine/routine.h"
#include "game/frame/settings/enums.h"

namespace Orvane {

class IMovable;

class IFinishGame {
 public:
  virtual ~IFinishGame() = default;
  virtual void SetUp(IMovable* player_movable) = 0;
  virtual Routine Execute() = 0;
  virtual void TearDown() = 0;
  virtual eFinishGameType Kind() const = 0;
};

}  // namespace Orvane
