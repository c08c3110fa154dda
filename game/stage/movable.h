#pragma once
// The only way stage and finish-game code move the character.
#include <optional>

#include "engine/anim/animation_curve.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "game/frame/routine/routine.h"
#include "game/frame/settings/enums.h"

namespace Orvane {

class IMovable {
 public:
  virtual ~IMovable() = default;
  // A straight segment to the world position `to`; `curve` eases the factor.
  virtual Routine LerpMovement(eng::Vector3 to, float duration, std::optional<eng::AnimationCurve> curve) = 0;
  virtual Routine ParabolaMovement(eng::Vector3 to, float gravity, float duration) = 0;
  virtual Routine SlerpRotate(eng::Quaternion target, float duration) = 0;
  virtual Routine ResetLookAt(float duration) = 0;
  // Called once per frame by its user.
  virtual void UpdateFollowTarget(const eng::Transform* target, float speed, eAxis update_axis) = 0;
  virtual void Clear() = 0;
};

}  // namespace Orvane
