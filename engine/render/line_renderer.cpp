/*
 * Turns a list of points into a camera-facing ribbon, measured in world space. Points are stored
 * as given and transformed only when bounds or drawing need them, so both make the same matrix
 * choice: identity for world-space points, the object's matrix otherwise.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/render/default_assets.h"
#include "engine/render/ribbon.h"

namespace eng {

ENG_REGISTER(LineRenderer)

void LineRenderer::setPositionCount(int n) {
  n = std::max(0, n);
  Vector3 fill = positions.empty() ? Vector3(0.0f) : positions.back();
  positions.resize(size_t(n), fill);
}

void LineRenderer::SetPosition(int i, const Vector3& p) {
  if (i >= 0 && i < int(positions.size())) positions[size_t(i)] = p;
}

Vector3 LineRenderer::GetPosition(int i) const {
  return (i >= 0 && i < int(positions.size())) ? positions[size_t(i)] : Vector3(0.0f);
}

// The gradient is rebuilt from its two end colours, so keys in between are lost.
void LineRenderer::setStartColor(const Color& c) { colorGradient = Gradient(c, endColor()); }
void LineRenderer::setEndColor(const Color& c) { colorGradient = Gradient(startColor(), c); }

Bounds LineRenderer::bounds() const {
  if (positions.empty()) return Renderer::bounds();
  Matrix4x4 m = useWorldSpace ? Matrix4x4(1.0f) : transform()->localToWorldMatrix();
  // The box starts at the first point, not at the origin, which may lie far from the line.
  Bounds b(Vector3(m * Vector4(positions.front(), 1.0f)), Vector3(0.0f));
  for (const Vector3& p : positions) b.Encapsulate(Vector3(m * Vector4(p, 1.0f)));
  b.Expand(std::max(startWidth, endWidth) * widthMultiplier);
  return b;
}

void LineRenderer::Collect(const Camera& camera, DrawList& out) {
  if (positions.size() < 2) return;
  const Material* mat = sharedMaterial() ? sharedMaterial().get() : DefaultAssets::LineMaterial();
  Matrix4x4 m = useWorldSpace ? Matrix4x4(1.0f) : transform()->localToWorldMatrix();
  // Two passes, as the fraction needs the full length: u first holds the distance walked, then
  // distance over total. Points at x = 0, 1 and 4 get t = 0, 0.25 and 1; if all coincide, total is
  // 0 and t stays 0.
  std::vector<RibbonPoint> strip(positions.size());
  float total = 0;
  for (size_t i = 0; i < positions.size(); ++i) {
    strip[i].position = Vector3(m * Vector4(positions[i], 1.0f));
    if (i > 0) total += Vec3::Distance(strip[i].position, strip[i - 1].position);
    strip[i].u = total;
  }
  for (RibbonPoint& p : strip) {
    // Along the length, so that unevenly spaced points still fade evenly.
    float t = total > 0 ? p.u / total : 0.0f;
    p.width = Mathf::LerpUnclamped(startWidth, endWidth, t) * widthMultiplier;
    p.color = Color32::From(colorGradient.Evaluate(t));
    p.u = t;
  }
  out.BeginDynamic();
  AddRibbon(out, camera.transform()->position(), strip, loop);
  out.EndDynamic(mat, bounds().center, sortingOrder);
}

}  // namespace eng
