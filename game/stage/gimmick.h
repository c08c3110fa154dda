#pragma once
// Gimmicks change how an object may be slashed. The stage's touch handling
// and slow field only need to know that an object is one and of which kind;
// the gimmick components themselves belong to the opponents.
#include <cstdint>

#include "engine/core/math.h"
#include "game/frame/routine/routine.h"

namespace Orvane {

enum class eGimmickKind : int32_t {
  None = -1,
  SlashAngle = 0,
  NumberSlash = 1,
  ObstacleSplash = 2,
  BlockingBarrier = 3,
  ChestKey = 4,
  Shuriken = 5,
};

// Built by the slash resolution for each slash.
struct GimmickConditionsInfo {
  eng::Vector3 slashDir{0, 0, 0};
  int32_t slashStrength = 0;
};

class IGimmick {
 public:
  virtual ~IGimmick() = default;
  virtual eGimmickKind GimmickKind() const = 0;
  virtual bool CanSlash(GimmickConditionsInfo& info) = 0;
  virtual Routine GimmickReaction() = 0;
};

}  // namespace Orvane
