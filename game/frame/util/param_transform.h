#pragma once
// A placement set by designers: position, Euler angles in degrees, scale.
#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace Orvane {

struct ParamTransform {
  eng::Vector3 Pos{0, 0, 0};
  eng::Vector3 Rot{0, 0, 0};  // degrees
  eng::Vector3 Scale{1, 1, 1};
  ENG_FIELDS(ParamTransform, Pos, Rot, Scale)
};

}  // namespace Orvane
