#pragma once
// A small vector painter for the interface icons: shapes are signed distance
// functions in icon units (the canvas spans -1 .. 1 vertically, y up, so a
// shape reads the same at any size), filled with anti-aliased edges, solid
// colours or gradients, and composited "over". Shapes combine by union,
// intersection and difference, and grow or shrink by an offset, which is
// how outlines, highlights and cut-outs are made.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace uiatlas {

struct V2 {
  float x = 0, y = 0;
  V2() = default;
  V2(float x_, float y_) : x(x_), y(y_) {}
  V2 operator+(V2 o) const { return {x + o.x, y + o.y}; }
  V2 operator-(V2 o) const { return {x - o.x, y - o.y}; }
  V2 operator*(float s) const { return {x * s, y * s}; }
};
float Dot(V2 a, V2 b);
float Length(V2 a);
V2 Rotate(V2 p, float radians);

struct Col {
  float r = 0, g = 0, b = 0, a = 1;
};
Col Rgb(int r, int g, int b, float a = 1);
Col Mix(Col a, Col b, float t);
Col Lighter(Col c, float t);  // towards white
Col Darker(Col c, float t);   // towards black
Col WithAlpha(Col c, float a);

// Signed distance in icon units: negative inside.
using Sdf = std::function<float(V2)>;
using Paint = std::function<Col(V2)>;

namespace sdf {
Sdf Circle(V2 c, float r);
Sdf Ellipse(V2 c, V2 radii, float angle = 0);
// A rectangle of half size `half` with corners rounded by `radius`, turned by `angle`.
Sdf Box(V2 c, V2 half, float radius = 0, float angle = 0);
// A line from a to b, `r` thick on each side, round ends.
Sdf Segment(V2 a, V2 b, float r);
// A closed polygon (either winding), even-odd inside.
Sdf Polygon(std::vector<V2> points);
// A star of `points` tips.
Sdf Star(V2 c, float outer, float inner, int points, float angle = 0);
Sdf Ring(V2 c, float r, float half_thickness);
// The part of a ring between two angles (radians, counter-clockwise from +x).
Sdf Arc(V2 c, float r, float half_thickness, float from, float to);
// A thick quadratic curve from a through the pull of b to c.
Sdf Curve(V2 a, V2 b, V2 c, float r);
Sdf Union(Sdf a, Sdf b);
Sdf Union(std::vector<Sdf> all);
Sdf Intersect(Sdf a, Sdf b);
Sdf Subtract(Sdf a, Sdf b);
// Grows (positive) or shrinks the shape.
Sdf Offset(Sdf a, float d);
Sdf Translate(Sdf a, V2 by);
Sdf RotateAbout(Sdf a, V2 pivot, float radians);
Sdf Scale(Sdf a, V2 pivot, float s);
}  // namespace sdf

Paint Solid(Col c);
Paint Linear(V2 p0, Col c0, V2 p1, Col c1);
Paint Radial(V2 c, float r, Col inner, Col outer);

class Canvas {
 public:
  Canvas(int width, int height);
  int width() const { return _w; }
  int height() const { return _h; }
  // Icon units per pixel.
  float unit() const { return _unit; }
  // Half the width in icon units (1 for a square canvas).
  float halfWidth() const { return float(_w) / float(_h); }

  // `soft` widens the edge, in pixels (1 is a crisp anti-aliased edge).
  void Fill(const Sdf& shape, const Paint& paint, float soft = 1.0f);
  void Fill(const Sdf& shape, Col c, float soft = 1.0f) { Fill(shape, Solid(c), soft); }
  // A soft shadow of the shape, `blur` icon units wide.
  void Shadow(const Sdf& shape, V2 offset, float blur, Col c);
  // Shadow, dark outline `outline` thick, then the shape lit from above:
  // the cartoon look of every icon.
  // An outline colour with alpha 0 means a darker shade of `base`.
  void Toon(const Sdf& shape, Col base, float outline = 0.06f, Col outline_color = {0, 0, 0, 0}, bool shadow = true);
  // A glossy streak inside the part of a shape above a slightly tilted line.
  void Shine(const Sdf& shape, float line_y = 0.15f, float strength = 0.45f);

  std::shared_ptr<eng::Texture> ToTexture(const std::string& name) const;

 private:
  V2 _Point(int x, int y) const;
  void _Blend(int i, Col c, float coverage);

  int _w, _h;
  float _unit;
  std::vector<Col> _px;
};

}  // namespace uiatlas
