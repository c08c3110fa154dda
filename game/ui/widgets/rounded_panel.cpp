/*
 * Builds the panel from nested outlines of one rectangle. Contour makes the rings, Fan fills the
 * inside of one, and Band joins two of them point by point. OnPopulateMesh appends the layers from
 * back to front: shadow, fill, outline, and last a rim that fades to zero alpha.
 */
#include "game/ui/widgets/rounded_panel.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Orvane {

ENG_REGISTER(RoundedPanel)

namespace {

// Added outside the rectangle, so the mesh reaches this far past it on each side.
constexpr float kFeather = 1.0f;

struct Shape {
  eng::Vector2 min, max;
  float radius;
  int segments;
};

// The outline of the rounded rectangle grown by `grow` (negative shrinks),
// counter-clockwise from the top right corner's start, moved by `shift`.
std::vector<eng::Vector2> Contour(const Shape& s, float grow, eng::Vector2 shift) {
  const float r = s.radius;
  // The centres use the radius before `grow`, so rings of one shape stay concentric and their
  // points match by index, as Band needs.
  const eng::Vector2 centres[4] = {{s.max.x - r, s.max.y - r},
                                   {s.min.x + r, s.max.y - r},
                                   {s.min.x + r, s.min.y + r},
                                   {s.max.x - r, s.min.y + r}};
  std::vector<eng::Vector2> out;
  out.reserve(size_t(4 * (s.segments + 1)));
  const float rr = std::max(0.0f, r + grow);
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i <= s.segments; ++i) {
      // Corner c sweeps its own quarter turn, both ends included: with 10 segments, c = 1 and i =
      // 5 give 135 degrees.
      const float a = (float(c) + float(i) / float(s.segments)) * 0.5f * eng::Mathf::PI;
      eng::Vector2 p = centres[c] + eng::Vector2(std::cos(a), std::sin(a)) * rr;
      // A square corner (no radius, or none left) moves diagonally.
      if (r + grow <= 0 || r == 0) {
        const eng::Vector2 corner(c == 0 || c == 3 ? 1.0f : -1.0f, c < 2 ? 1.0f : -1.0f);
        // The corner's points all fall on one spot: radius 4 with grow -6 puts them 2 units inward
        // from the centre on both axes.
        p = centres[c] + corner * (r + grow);
      }
      out.push_back(p + shift);
    }
  return out;
}

void Vertex(eng::UIVertexStream& s, eng::Vector2 p, eng::Color32 c) {
  s.push_back(eng::UIVertex{{p.x, p.y, 0}, c, {0.5f, 0.5f}});
}

void Fan(eng::UIVertexStream& s, eng::Vector2 centre, const std::vector<eng::Vector2>& ring, eng::Color32 c) {
  for (size_t i = 0; i < ring.size(); ++i) {
    const eng::Vector2& a = ring[i];
    // The index wraps so that the last triangle closes the ring.
    const eng::Vector2& b = ring[(i + 1) % ring.size()];
    Vertex(s, centre, c);
    Vertex(s, a, c);
    Vertex(s, b, c);
  }
}

// Both rings must have the same number of points, since `outer` is indexed by the size of `inner`.
// Different colours blend across the band.
void Band(eng::UIVertexStream& s, const std::vector<eng::Vector2>& inner, eng::Color32 ci,
          const std::vector<eng::Vector2>& outer, eng::Color32 co) {
  for (size_t i = 0; i < inner.size(); ++i) {
    const size_t j = (i + 1) % inner.size();
    Vertex(s, inner[i], ci);
    Vertex(s, outer[i], co);
    Vertex(s, outer[j], co);
    Vertex(s, outer[j], co);
    Vertex(s, inner[j], ci);
    Vertex(s, inner[i], ci);
  }
}

// Keeps red, green and blue, so a band fading to this changes only in opacity.
eng::Color32 Clear(eng::Color32 c) { return {c.r, c.g, c.b, 0}; }

}  // namespace

void RoundedPanel::OnPopulateMesh(eng::UIVertexStream& stream) {
  eng::RectTransform* rt = rectTransform();
  if (!rt) return;
  const eng::Rect r = rt->rect();
  const eng::Vector2 size = r.size();
  if (size.x <= 0 || size.y <= 0) return;
  // The radius limit keeps corner centres from crossing: a 200x50 panel with radius 32 gets 25. At
  // least one segment is needed because Contour divides by the count.
  Shape shape{r.min(), r.max(), std::clamp(_radius, 0.0f, 0.5f * std::min(size.x, size.y)),
              std::clamp(_corner_segments, 1, 64)};
  const eng::Vector2 centre = (shape.min + shape.max) * 0.5f;
  const eng::Color32 fill = eng::Color32::From(color);

  if (_shadow_softness > 0 && _shadow_color.a > 0) {
    // Multiplying by the panel's own alpha makes the shadow fade together with the panel.
    const eng::Color32 sc = eng::Color32::From(eng::Color(_shadow_color.r, _shadow_color.g, _shadow_color.b,
                                                          _shadow_color.a * color.a));
    const float soft = _shadow_softness;
    // The soft zone straddles the shadow's edge: softness 20 fades from 10 units inside it to 10
    // outside.
    auto core = Contour(shape, -soft * 0.5f, _shadow_offset);
    Fan(stream, centre + _shadow_offset, core, sc);
    Band(stream, core, sc, Contour(shape, soft * 0.5f, _shadow_offset), Clear(sc));
  }

  // On a rounded panel the outline stops at the corner centres, so radius 12 with width 20 draws
  // 12.
  const float ow = std::clamp(_outline_width, 0.0f, shape.radius > 0 ? shape.radius : 0.5f * std::min(size.x, size.y));
  auto edge = Contour(shape, 0, {0, 0});
  eng::Color32 rim = fill;
  if (ow > 0) {
    const eng::Color32 oc =
        eng::Color32::From(eng::Color(_outline_color.r, _outline_color.g, _outline_color.b, _outline_color.a * color.a));
    auto inner = Contour(shape, -ow, {0, 0});
    Fan(stream, centre, inner, fill);
    Band(stream, inner, oc, edge, oc);
    rim = oc;
  } else {
    Fan(stream, centre, edge, fill);
  }
  // The feather continues whichever colour touches the edge, the outline's if there is one,
  // otherwise the fill's.
  Band(stream, edge, rim, Contour(shape, kFeather, {0, 0}), Clear(rim));
}

}  // namespace Orvane
