/*
 * Keeps a box as centre and half size, which makes overlap tests a comparison of distances per
 * axis, while growing goes through the corners and SetMinMax.
 */
#pragma once
// An axis-aligned box by centre and half size.
#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace eng {

struct Bounds {
  Vector3 center{0, 0, 0};
  Vector3 extents{0, 0, 0};  // half the size

  Bounds() = default;
  Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}

  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void SetMinMax(const Vector3& lo, const Vector3& hi) {
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
  }
  // The old box is kept, so a default box grows from the origin: adding (2, 0, 0) gives centre (1,
  // 0, 0) and extents (1, 0, 0).
  void Encapsulate(const Vector3& p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }
  void Encapsulate(const Bounds& b) { SetMinMax(glm::min(min(), b.min()), glm::max(max(), b.max())); }
  // The amount is added to the full size, so each face moves by half of it.
  void Expand(float amount) { extents += Vector3(amount * 0.5f); }
  bool Contains(const Vector3& p) const {
    Vector3 d = glm::abs(p - center);
    // Points on a face count as inside.
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
  }
  bool Intersects(const Bounds& b) const {
    Vector3 d = glm::abs(b.center - center), e = extents + b.extents;
    return d.x <= e.x && d.y <= e.y && d.z <= e.z;
  }
  // The world box around this box carried by a placement matrix.
  Bounds Transformed(const Matrix4x4& m) const {
    Vector3 c = Vector3(m * Vector4(center, 1.0f));
    Vector3 e(0.0f);
    // Absolute values make each axis add its greatest reach, whatever the sign of the rotation.
    for (int col = 0; col < 3; ++col)
      for (int row = 0; row < 3; ++row) e[row] += std::fabs(m[col][row]) * extents[col];
    Bounds b;
    b.center = c;
    b.extents = e;
    return b;
  }
};

}  // namespace eng
