#pragma once
// A half line: casts from the camera, physics queries.
#include "engine/core/math.h"

namespace eng {

struct Ray {
  Vector3 origin{0, 0, 0};
  Vector3 direction{0, 0, 1};  // unit length when made by the engine

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace eng
