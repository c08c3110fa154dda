#pragma once
// Colour gradients and simple value curves over 0..1, as particle systems,
// trails and lines use them over a lifetime or a length.
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace eng {

struct GradientColorKey {
  Color color = Color::white();  // alpha ignored: alpha has its own keys
  float time = 0;
  ENG_FIELDS(GradientColorKey, color, time)
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
  ENG_FIELDS(GradientAlphaKey, alpha, time)
};

struct Gradient {
  std::vector<GradientColorKey> colorKeys;  // empty reads white
  std::vector<GradientAlphaKey> alphaKeys;  // empty reads opaque
  ENG_FIELDS(Gradient, colorKeys, alphaKeys)

  Gradient() = default;
  // From one colour to another, alpha included.
  Gradient(const Color& from, const Color& to);
  void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    colorKeys = std::move(colors);
    alphaKeys = std::move(alphas);
  }
  // Keys need not be sorted; t is clamped to the keys' range.
  Color Evaluate(float t) const;
};

// A piecewise-linear curve of (time, value) keys, flat beyond its ends.
struct LinearCurve {
  std::vector<Vector2> keys;  // empty reads 1
  ENG_FIELDS(LinearCurve, keys)

  LinearCurve() = default;
  LinearCurve(float from, float to) : keys{{0, from}, {1, to}} {}
  float Evaluate(float t) const;
};

// A number drawn between two bounds (equal bounds: a constant).
struct RangeF {
  float min = 0;
  float max = 0;
  ENG_FIELDS(RangeF, min, max)

  RangeF() = default;
  RangeF(float v) : min(v), max(v) {}
  RangeF(float a, float b) : min(a), max(b) {}
  float Lerp(float t) const { return min + (max - min) * t; }
};

}  // namespace eng
