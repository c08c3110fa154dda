#pragma once
// Everything the player can cut. The stage counts cuts of defeat objects per
// wave; props and pieces are defeatable too but do not count.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {
class Collider;
}

namespace Orvane {

// A cut plane in world space: a point on it and its normal.
struct CutPlane {
  eng::Vector3 position{0, 0, 0};
  eng::Vector3 normal{0, 1, 0};
};

// What a cut produced: the pieces (possibly none) and the plane.
struct DefeatObjectInfo {
  std::vector<eng::Ref<eng::GameObject>> cutObjects;
  CutPlane plane;
};

class IDefeatable {
 public:
  virtual ~IDefeatable() = default;
  virtual bool IsDefeated() const = 0;
  // Counts toward its wave and may be cut only during slow motion.
  virtual bool IsDefeatObject() const = 0;
  virtual bool CanSlash() const = 0;
  virtual void SetCanSlash(bool can_slash) = 0;
  virtual eng::Collider* Collider() const = 0;
  virtual void Defeat(const DefeatObjectInfo& info) = 0;
  // The after-effect of a defeat.
  virtual void DefeatReaction(const DefeatObjectInfo& info) = 0;
  // The object's failure part (a bomb's fuse) was touched.
  virtual void FailureReaction() = 0;
};

}  // namespace Orvane
