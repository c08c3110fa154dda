/*
 * Produces triangle lists for partly filled and nine-sliced rectangles. Straight fills and slices
 * come out as quads, while radial fills become a fan around a pivot whose outer points follow the
 * rectangle's edge. Texture coordinates follow position within the rectangle, so a partial fill
 * reveals the picture without stretching it.
 */
#include "engine/canvas/image_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {

namespace {

// Maps a point linearly into the texture range; a side of zero length maps to the minimum instead
// of dividing by zero.
UIVertex Vert(Vector2 p, const Rect& r, Vector2 uvMin, Vector2 uvMax, Color32 c) {
  Vector2 t((r.width != 0 ? (p.x - r.x) / r.width : 0.0f), (r.height != 0 ? (p.y - r.y) / r.height : 0.0f));
  return {{p.x, p.y, 0}, c, uvMin + (uvMax - uvMin) * t};
}

// Rounding matters to Exit: from a pivot on the left edge, an upward ray with a tiny negative x
// would leave at distance 0 and collapse onto the pivot.
Vector2 Direction(float degrees) {
  float a = degrees * Mathf::Deg2Rad;
  Vector2 d(std::cos(a), std::sin(a));
  // Exact axes, so that a sweep along an edge does not leave it by a hair.
  if (std::fabs(d.x) < 1e-6f) d.x = 0;
  if (std::fabs(d.y) < 1e-6f) d.y = 0;
  return d;
}

// Where a ray from a point inside (or on the edge of) the rectangle leaves it.
Vector2 Exit(const Rect& r, Vector2 c, Vector2 d) {
  // The nearest edge ahead of the ray decides. From (50, 25) in a 100 × 50 rectangle, direction
  // (1, 0) gives t = 50 and the point (100, 25).
  float t = 1e30f;
  if (d.x > 0) t = std::min(t, (r.xMax() - c.x) / d.x);
  if (d.x < 0) t = std::min(t, (r.xMin() - c.x) / d.x);
  if (d.y > 0) t = std::min(t, (r.yMax() - c.y) / d.y);
  if (d.y < 0) t = std::min(t, (r.yMin() - c.y) / d.y);
  if (t > 1e29f) t = 0;
  return c + d * std::max(t, 0.0f);
}

float Wrap360(float a) {
  a = std::fmod(a, 360.0f);
  return a < 0 ? a + 360.0f : a;
}

void AddRadial(UIVertexStream& out, const Rect& r, Vector2 uvMin, Vector2 uvMax, Color32 color, const ImageFill& f) {
  Vector2 centre;
  float start, total;
  int o = std::clamp(f.origin, 0, 3);
  switch (f.method) {
    case ImageFillMethod::Radial90: {
      const Vector2 corners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
      const float inward[4] = {45, -45, -135, 135};
      centre = corners[o];
      total = 90;
      // `inward` points from the pivot into the rectangle, and the start lies half the full sweep
      // to one side of it. Bottom left clockwise starts at 45 + 45 = 90 degrees, straight up, and
      // turns towards 0.
      start = inward[o] + (f.clockwise ? 45.0f : -45.0f);
      break;
    }
    case ImageFillMethod::Radial180: {
      const Vector2 mids[4] = {{r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()},
                               {r.xMax(), r.center().y}};
      const float inward[4] = {90, 0, -90, 180};
      centre = mids[o];
      total = 180;
      start = inward[o] + (f.clockwise ? 90.0f : -90.0f);
      break;
    }
    default: {
      const float starts[4] = {-90, 0, 90, 180};
      centre = r.center();
      total = 360;
      start = starts[o];
      break;
    }
  }
  float sweep = Mathf::Clamp01(f.amount) * total;
  float sign = f.clockwise ? -1.0f : 1.0f;
  std::vector<Vector2> pts;
  pts.push_back(Exit(r, centre, Direction(start)));
  struct Corner {
    float progress;
    Vector2 p;
  };
  std::vector<Corner> corners;
  for (Vector2 c : {r.min(), Vector2(r.xMin(), r.yMax()), r.max(), Vector2(r.xMax(), r.yMin())}) {
    Vector2 d = c - centre;
    // A pivot that is itself a corner has no angle to sort by.
    if (glm::dot(d, d) < 1e-12f) continue;
    float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    // Degrees swept before this corner is reached, whichever way the fill turns. In a square
    // filled clockwise from 90 degrees, the top right corner at 45 has progress 45; at an amount
    // of 0.25 the sweep is 90, so the corner is kept and the fan has two triangles.
    float progress = Wrap360(sign * (angle - start));
    // Corners at either end of the sweep are left out, because the start and end points already
    // stand there.
    if (progress > 1e-4f && progress < sweep - 1e-4f) corners.push_back({progress, c});
  }
  std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.progress < b.progress; });
  for (const Corner& c : corners) pts.push_back(c.p);
  pts.push_back(Exit(r, centre, Direction(start + sign * sweep)));
  UIVertex vc = Vert(centre, r, uvMin, uvMax, color);
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    Vector2 a = pts[i] - centre, b = pts[i + 1] - centre;
    // The cross product is twice the triangle's area, so flat pieces are dropped.
    if (std::fabs(a.x * b.y - a.y * b.x) < 1e-9f) continue;
    out.push_back(vc);
    out.push_back(Vert(pts[i], r, uvMin, uvMax, color));
    out.push_back(Vert(pts[i + 1], r, uvMin, uvMax, color));
  }
}

}  // namespace

void AddFilledGeometry(UIVertexStream& out, const Rect& r, Vector2 uvMin, Vector2 uvMax, Color32 color,
                       const ImageFill& f) {
  // Written as a negated comparison so that a NaN amount also draws nothing.
  if (!(f.amount > 0.0f) || r.width <= 0 || r.height <= 0) return;
  if (f.amount >= 1.0f) {
    AddRectQuad(out, r.min(), r.max(), uvMin, uvMax, color);
    return;
  }
  if (f.method == ImageFillMethod::Horizontal || f.method == ImageFillMethod::Vertical) {
    int axis = f.method == ImageFillMethod::Horizontal ? 0 : 1;
    Vector2 lo = r.min(), hi = r.max();
    float len = (hi[axis] - lo[axis]) * f.amount;
    // Origin 1 keeps the high side and any other value the low one. At 0.3 of a width of 100,
    // origin 1 draws from 70 to 100 and samples the last 0.3 of the texture range.
    if (f.origin == 1) lo[axis] = hi[axis] - len;
    else hi[axis] = lo[axis] + len;
    Vector2 span = r.size();
    Vector2 uvLo = uvMin + (uvMax - uvMin) * ((lo - r.min()) / span);
    Vector2 uvHi = uvMin + (uvMax - uvMin) * ((hi - r.min()) / span);
    AddRectQuad(out, lo, hi, uvLo, uvHi, color);
    return;
  }
  AddRadial(out, r, uvMin, uvMax, color, f);
}

void AddSlicedGeometry(UIVertexStream& out, const Rect& r, Vector4 border, Vector2 uvMin, Vector2 uvMax,
                       Vector4 uvBorder, Color32 color, bool fillCenter) {
  if (r.width <= 0 || r.height <= 0) return;
  // Borders that do not fit shrink together, keeping their proportion.
  float sx = border.x + border.z > r.width ? r.width / (border.x + border.z) : 1.0f;
  float sy = border.y + border.w > r.height ? r.height / (border.y + border.w) : 1.0f;
  // Borders of 40 and 80 in a width of 60 are scaled by 0.5 to 20 and 40. The middle column then
  // has no width and is skipped below.
  float xs[4] = {r.xMin(), r.xMin() + border.x * sx, r.xMax() - border.z * sx, r.xMax()};
  float ys[4] = {r.yMin(), r.yMin() + border.y * sy, r.yMax() - border.w * sy, r.yMax()};
  // Texture borders are not scaled along with the positions, so a shrunken border shows its whole
  // artwork squeezed, not cropped.
  float us[4] = {uvMin.x, uvMin.x + uvBorder.x, uvMax.x - uvBorder.z, uvMax.x};
  float vs[4] = {uvMin.y, uvMin.y + uvBorder.y, uvMax.y - uvBorder.w, uvMax.y};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
      AddRectQuad(out, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, color);
    }
}

// Absolute values make the winding irrelevant, and overlapping triangles count more than once.
// Depth is ignored, as are one or two vertices left over at the end.
float TriangleListArea(const UIVertexStream& s) {
  float area = 0;
  for (size_t i = 0; i + 2 < s.size(); i += 3) {
    Vector3 a = s[i].position, b = s[i + 1].position, c = s[i + 2].position;
    area += 0.5f * std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
  }
  return area;
}

}  // namespace eng
