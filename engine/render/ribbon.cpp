/*
 * Turns a list of points into a strip of quads turned towards the camera, two vertices a point,
 * appended to the caller's open dynamic draw.
 */
#include "engine/render/ribbon.h"

namespace eng {

void AddRibbon(DrawList& out, const Vector3& cam, std::span<const RibbonPoint> pts, bool loop) {
  size_t n = pts.size();
  if (n < 2) return;
  auto& vs = out.dynamicVertices();
  auto& is = out.dynamicIndices();
  uint32_t first = uint32_t(vs.size());
  Vector3 lastSide(0.0f);
  for (size_t i = 0; i < n; ++i) {
    const RibbonPoint& p = pts[i];
    // An open end stands in for its own missing neighbour, so its tangent comes from the one
    // segment there.
    size_t prev = i > 0 ? i - 1 : (loop ? n - 1 : i);
    size_t next = i + 1 < n ? i + 1 : (loop ? 0 : i);
    Vector3 tangent = Vec3::Normalized(pts[next].position - pts[prev].position);
    Vector3 side = Vec3::Normalized(glm::cross(tangent, cam - p.position));
    // Points that coincide or a segment aimed at the camera keep the last good side.
    if (side == Vec3::zero) side = lastSide == Vec3::zero ? Vec3::up : lastSide;
    lastSide = side;
    Vector3 h = side * (p.width * 0.5f);
    vs.push_back({p.position - h, Vector3(0.0f), {p.u, 0}, p.color});
    vs.push_back({p.position + h, Vector3(0.0f), {p.u, 1}, p.color});
  }
  size_t segs = loop ? n : n - 1;
  for (size_t i = 0; i < segs; ++i) {
    // In a loop of four points the last segment has a = first + 6 and b = first, which closes the
    // strip.
    uint32_t a = first + uint32_t(2 * i), b = first + uint32_t(2 * ((i + 1) % n));
    is.insert(is.end(), {a, a + 1, b + 1, a, b + 1, b});
  }
}

}  // namespace eng
