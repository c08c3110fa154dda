#pragma once
// A polyline drawn as a camera-facing strip, with widths and colours from its
// start (0) to its end (1) along its length.
#include <vector>

#include "engine/render/gradient.h"
#include "engine/render/renderer.h"

namespace eng {

class LineRenderer : public Renderer {
  ENG_COMPONENT(LineRenderer, Renderer)
 public:
  std::vector<Vector3> positions;
  bool useWorldSpace = true;  // else positions are local to the object
  bool loop = false;
  float startWidth = 1;
  float endWidth = 1;
  float widthMultiplier = 1;
  Gradient colorGradient;
  ENG_FIELDS(LineRenderer, positions, useWorldSpace, loop, startWidth, endWidth, widthMultiplier, colorGradient)

  int positionCount() const { return int(positions.size()); }
  // Grows with copies of the last point (or the origin), or drops points.
  void setPositionCount(int n);
  // Out-of-range indices are ignored (reads give the origin).
  void SetPosition(int i, const Vector3& p);
  Vector3 GetPosition(int i) const;
  void SetPositions(std::vector<Vector3> p) { positions = std::move(p); }
  void setStartColor(const Color& c);
  void setEndColor(const Color& c);
  Color startColor() const { return colorGradient.Evaluate(0); }
  Color endColor() const { return colorGradient.Evaluate(1); }

  Bounds bounds() const override;
  void Collect(const Camera& camera, DrawList& out) override;
};

}  // namespace eng
