/*
 * Builds shapes and paints as closures over a point, and rasterises them into a buffer of float
 * colours. For each pixel near a shape, Fill turns the pixel into a point, asks the shape for a
 * distance, makes that a coverage and blends the paint's colour in. Shadow, Toon and Shine all end
 * in Fill, so later calls lie over earlier ones. Colours stay unpremultiplied until ToTexture
 * rounds them to bytes.
 */
#include "tools/uiatlas/painter.h"

#include <algorithm>
#include <cmath>

namespace uiatlas {

float Dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
float Length(V2 a) { return std::sqrt(Dot(a, a)); }
V2 Rotate(V2 p, float a) {
  const float c = std::cos(a), s = std::sin(a);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

Col Rgb(int r, int g, int b, float a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }
Col Mix(Col a, Col b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// White is given c's own alpha, so the mix changes the colour and leaves the opacity alone.
Col Lighter(Col c, float t) { return Mix(c, {1, 1, 1, c.a}, t); }
Col Darker(Col c, float t) { return Mix(c, {0, 0, 0, c.a}, t); }
Col WithAlpha(Col c, float a) { return {c.r, c.g, c.b, a}; }

namespace sdf {

Sdf Circle(V2 c, float r) {
  return [=](V2 p) { return Length(p - c) - r; };
}

Sdf Ellipse(V2 c, V2 radii, float angle) {
  return [=](V2 p) {
    V2 q = Rotate(p - c, -angle);
    const float k = Length({q.x / radii.x, q.y / radii.y});
    // k is 1 on the rim. Scaling by the smaller radius never overstates the distance, which Fill's
    // tile skipping relies on: with radii 2 and 1, the point (4, 0) gives 1 where the true
    // distance is 2.
    return (k - 1.0f) * std::min(radii.x, radii.y);
  };
}

Sdf Box(V2 c, V2 half, float radius, float angle) {
  return [=](V2 p) {
    V2 q = Rotate(p - c, -angle);
    // Measures from a core rectangle smaller by radius, so rounding does not enlarge the box. With
    // half (1, 0.5) and radius 0.1, the point (1.2, 0) gives rx 0.3 and ry -0.4, hence 0.3 - 0.1 =
    // 0.2.
    const float rx = std::fabs(q.x) - half.x + radius, ry = std::fabs(q.y) - half.y + radius;
    const float outside = Length({std::max(rx, 0.0f), std::max(ry, 0.0f)});
    return outside + std::min(std::max(rx, ry), 0.0f) - radius;
  };
}

Sdf Segment(V2 a, V2 b, float r) {
  return [=](V2 p) {
    const V2 pa = p - a, ba = b - a;
    // Clamping to the ends makes the round caps; the small floor lets a equal b, which gives a
    // circle.
    const float h = std::clamp(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-9f), 0.0f, 1.0f);
    return Length(pa - ba * h) - r;
  };
}

// Needs at least one point, as v[0] is read unconditionally. Distances stay squared until the
// single root at the end.
Sdf Polygon(std::vector<V2> v) {
  return [v = std::move(v)](V2 p) {
    float d = Dot(p - v[0], p - v[0]);
    bool inside = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
      const V2 e = v[j] - v[i], w = p - v[i];
      const float h = std::clamp(Dot(w, e) / std::max(Dot(e, e), 1e-9f), 0.0f, 1.0f);
      const V2 b = w - e * h;
      d = std::min(d, Dot(b, b));
      const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
      // Flips for each edge crossing p's horizontal on one side of it. Pairing >= with < counts a
      // shared corner once, and the two cases serve rising and falling edges.
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
    }
    return (inside ? -1.0f : 1.0f) * std::sqrt(d);
  };
}

Sdf Star(V2 c, float outer, float inner, int points, float angle) {
  std::vector<V2> v;
  for (int i = 0; i < points * 2; ++i) {
    // The first tip points straight up when angle is 0; tips and notches alternate, so 5 points
    // give 10 corners 36 degrees apart.
    const float a = angle + float(M_PI) / 2 + float(i) * float(M_PI) / float(points);
    const float r = (i % 2 == 0) ? outer : inner;
    v.push_back(c + V2(std::cos(a), std::sin(a)) * r);
  }
  return Polygon(std::move(v));
}

Sdf Ring(V2 c, float r, float t) {
  return [=](V2 p) { return std::fabs(Length(p - c) - r) - t; };
}

Sdf Arc(V2 c, float r, float t, float from, float to) {
  const float mid = (from + to) / 2, half = (to - from) / 2;
  return [=](V2 p) {
    // Turns the arc's middle onto +x, so one symmetric test covers both ends and the jump in atan2
    // falls opposite. from must not exceed to, or only the end caps remain.
    V2 q = Rotate(p - c, -mid);
    const float a = std::atan2(q.y, q.x);
    if (std::fabs(a) <= half) return std::fabs(Length(q) - r) - t;
    const V2 e1 = V2(std::cos(half), std::sin(half)) * r, e2 = V2(std::cos(half), -std::sin(half)) * r;
    return std::min(Length(q - e1), Length(q - e2)) - t;
  };
}

Sdf Curve(V2 a, V2 b, V2 c, float r) {
  std::vector<Sdf> parts;
  V2 prev = a;
  constexpr int kSteps = 16;
  for (int i = 1; i <= kSteps; ++i) {
    const float t = float(i) / kSteps, u = 1 - t;
    const V2 next = a * (u * u) + b * (2 * u * t) + c * (t * t);
    // The segments' round ends overlap at the joints, so the bends show no gaps.
    parts.push_back(Segment(prev, next, r));
    prev = next;
  }
  return Union(std::move(parts));
}

Sdf Union(Sdf a, Sdf b) {
  return [=](V2 p) { return std::min(a(p), b(p)); };
}
Sdf Union(std::vector<Sdf> all) {
  return [all = std::move(all)](V2 p) {
    // An empty list stays this far from every point, so it draws nothing.
    float d = 1e9f;
    for (const Sdf& s : all) d = std::min(d, s(p));
    return d;
  };
}
Sdf Intersect(Sdf a, Sdf b) {
  return [=](V2 p) { return std::max(a(p), b(p)); };
}
Sdf Subtract(Sdf a, Sdf b) {
  return [=](V2 p) { return std::max(a(p), -b(p)); };
}
Sdf Offset(Sdf a, float d) {
  return [=](V2 p) { return a(p) - d; };
}
Sdf Translate(Sdf a, V2 by) {
  return [=](V2 p) { return a(p - by); };
}
Sdf RotateAbout(Sdf a, V2 pivot, float radians) {
  return [=](V2 p) { return a(pivot + Rotate(p - pivot, -radians)); };
}
Sdf Scale(Sdf a, V2 pivot, float s) {
  // Multiplying by s turns the distance back into icon units, so edges and outlines keep their
  // width; s must be positive.
  return [=](V2 p) { return a(pivot + (p - pivot) * (1 / s)) * s; };
}

}  // namespace sdf

Paint Solid(Col c) {
  return [c](V2) { return c; };
}
Paint Linear(V2 p0, Col c0, V2 p1, Col c1) {
  const V2 d = p1 - p0;
  const float len2 = std::max(Dot(d, d), 1e-9f);
  return [=](V2 p) { return Mix(c0, c1, std::clamp(Dot(p - p0, d) / len2, 0.0f, 1.0f)); };
}
Paint Radial(V2 c, float r, Col inner, Col outer) {
  return [=](V2 p) { return Mix(inner, outer, std::clamp(Length(p - c) / r, 0.0f, 1.0f)); };
}

Canvas::Canvas(int width, int height)
    : _w(width), _h(height), _unit(2.0f / float(height)), _px(size_t(width) * size_t(height), Col{0, 0, 0, 0}) {}

V2 Canvas::_Point(int x, int y) const {
  // The half steps to the pixel's centre. Row 0 has the lowest y, so it is the bottom of the icon.
  return {(float(x) + 0.5f - float(_w) / 2) * _unit, (float(y) + 0.5f - float(_h) / 2) * _unit};
}

void Canvas::_Blend(int i, Col c, float coverage) {
  const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
  if (a <= 0) return;
  Col& d = _px[size_t(i)];
  const float out = a + d.a * (1 - a);
  if (out <= 0) return;
  // Dividing by the joint alpha keeps the colour unpremultiplied: over an empty pixel the result
  // is c itself, so soft edges do not darken.
  d.r = (c.r * a + d.r * d.a * (1 - a)) / out;
  d.g = (c.g * a + d.g * d.a * (1 - a)) / out;
  d.b = (c.b * a + d.b * d.a * (1 - a)) / out;
  d.a = out;
}

void Canvas::Fill(const Sdf& shape, const Paint& paint, float soft) {
  const float edge = std::max(soft, 0.5f) * _unit;
  // Tiles whose centre lies farther from the shape than the tile reaches are
  // skipped whole: the distances are never larger than the true ones.
  constexpr int kTile = 8;
  // Half a tile's diagonal in icon units, plus the edge width, so no pixel with coverage is
  // skipped.
  const float reach = float(kTile) * 0.7072f * _unit + edge;
  for (int ty = 0; ty < _h; ty += kTile)
    for (int tx = 0; tx < _w; tx += kTile) {
      const V2 centre = _Point(tx, ty) + V2(float(kTile - 1) * 0.5f * _unit, float(kTile - 1) * 0.5f * _unit);
      if (shape(centre) > reach) continue;
      for (int y = ty; y < std::min(ty + kTile, _h); ++y)
        for (int x = tx; x < std::min(tx + kTile, _w); ++x) {
          const V2 p = _Point(x, y);
          const float d = shape(p);
          // Coverage is one half on the outline itself and runs from 1 to 0 between edge / 2
          // inside and edge / 2 outside.
          const float coverage = std::clamp(0.5f - d / edge, 0.0f, 1.0f);
          if (coverage > 0) _Blend(y * _w + x, paint(p), coverage);
        }
    }
}

void Canvas::Shadow(const Sdf& shape, V2 offset, float blur, Col c) {
  // Fill takes softness in pixels, hence the division: a blur of 0.08 on a canvas 64 high is 2.56
  // pixels.
  Fill(sdf::Offset(sdf::Translate(shape, offset), blur * 0.3f), Solid(c), std::max(1.0f, blur / _unit));
}

void Canvas::Toon(const Sdf& shape, Col base, float outline, Col outline_color, bool shadow) {
  if (outline_color.a <= 0) outline_color = Darker(base, 0.55f);
  const Sdf outer = sdf::Offset(shape, outline);
  if (shadow) Shadow(outer, {0.0f, -0.06f}, 0.08f, {0.05f, 0.03f, 0.12f, 0.35f});
  // The outline is the whole grown shape, so the body must be filled after it to leave just the
  // rim showing.
  if (outline > 0) Fill(outer, outline_color);
  Fill(shape, Linear({0, 0.9f}, Lighter(base, 0.25f), {0, -0.9f}, Darker(base, 0.18f)));
}

void Canvas::Shine(const Sdf& shape, float line_y, float strength) {
  const Sdf inner = sdf::Offset(shape, -0.05f);
  // Negative above a line that climbs 0.2 per unit of x: with line_y 0.15 it passes y 0.25 at x
  // 0.5.
  const Sdf above = [line_y](V2 p) { return (line_y + 0.2f * p.x) - p.y; };
  Fill(sdf::Intersect(inner, above), Linear({0, 1}, {1, 1, 1, strength}, {0, line_y}, {1, 1, 1, strength * 0.15f}));
}

std::shared_ptr<eng::Texture> Canvas::ToTexture(const std::string& name) const {
  auto t = eng::Texture::Create(name, _w, _h, eng::Color32(0, 0, 0, 0));
  uint8_t* out = t->mutablePixels();
  for (size_t i = 0; i < _px.size(); ++i) {
    const Col& c = _px[i];
    // Rounds to the nearest byte, so 0.5 becomes 128; clamping first keeps out-of-range colours
    // from wrapping.
    auto q = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    out[i * 4 + 0] = q(c.r);
    out[i * 4 + 1] = q(c.g);
    out[i * 4 + 2] = q(c.b);
    out[i * 4 + 3] = q(c.a);
  }
  t->Apply();
  return t;
}

}  // namespace uiatlas
