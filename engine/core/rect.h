#pragma once
// An axis-aligned rectangle: x, y is its bottom left corner (y grows upwards).
#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace eng {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  ENG_FIELDS(Rect, x, y, width, height)

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) { return {xmin, ymin, xmax - xmin, ymax - ymin}; }

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 position() const { return {x, y}; }
  Vector2 size() const { return {width, height}; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges inclusive at the minimum, exclusive at the maximum.
  bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool Overlaps(const Rect& o) const { return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax(); }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace eng
