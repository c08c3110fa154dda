#pragma once
// Slow motion is the game's own: every stage object scales its own time by
// its slow scale instead of the engine's time scale changing.
#include <cstdint>

namespace Orvane {

enum class eSlowMode : int32_t {
  None = -1,           // no slow motion
  Normal = 0,          // a wave's ordinary slow motion
  BossWeapon = 1,
  Boss = 2,            // boss fight phases
  Bonus = 3,           // slow motion on a bonus stage
  Fever = 4,           // the fever slash: everything stands still
  LegendarySkill = 5,  // a legendary character skill froze the wave
};

class ISlowable {
 public:
  virtual ~ISlowable() = default;
  virtual void Slow(eSlowMode mode) = 0;
  virtual void ReleaseSlow() = 0;
};

}  // namespace Orvane
