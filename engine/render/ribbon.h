#pragma once
// Camera-facing strips through a list of points: the geometry of trails and lines.
#include <span>

#include "engine/render/renderer.h"

namespace eng {

struct RibbonPoint {
  Vector3 position{0, 0, 0};
  float width = 1;
  Color32 color{255, 255, 255, 255};
  float u = 0;  // texture coordinate along the strip
};

// Adds the strip's triangles to the open dynamic draw of `out` (between
// BeginDynamic and EndDynamic). `loop` joins the last point to the first.
void AddRibbon(DrawList& out, const Vector3& cameraPosition, std::span<const RibbonPoint> points, bool loop = false);

}  // namespace eng
