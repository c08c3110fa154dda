/*
 * Reads a value off timed keys by finding the nearest key on either side of t in one pass and
 * blending linearly between them. Colour and alpha go through the same search over separate key
 * lists, so their keys need not line up.
 */
#include "engine/render/gradient.h"

#include <algorithm>

namespace eng {

Gradient::Gradient(const Color& from, const Color& to)
    : colorKeys{{from, 0}, {to, 1}}, alphaKeys{{from.a, 0}, {to.a, 1}} {}

namespace {
template <class K, class V, class Get>
V Sample(const std::vector<K>& keys, float t, V fallback, Get get) {
  if (keys.empty()) return fallback;
  const K* lo = nullptr;
  const K* hi = nullptr;
  for (const K& k : keys) {
    // Of keys sharing a time, lo takes the last and hi the first, which makes a step: with A
    // listed before B at 0.5, times just below blend towards A, and 0.5 itself gives B.
    if (k.time <= t && (!lo || k.time >= lo->time)) lo = &k;
    if (k.time >= t && (!hi || k.time < hi->time)) hi = &k;
  }
  if (!lo) return get(*hi, *hi, 0.0f);
  if (!hi) return get(*lo, *lo, 0.0f);
  float span = hi->time - lo->time;
  // Exactly on a key both ends have the same time; the check avoids 0 / 0.
  return get(*lo, *hi, span > 0 ? (t - lo->time) / span : 0.0f);
}
}  // namespace

Color Gradient::Evaluate(float t) const {
  Color c = Sample(colorKeys, t, Color::white(), [](const GradientColorKey& a, const GradientColorKey& b, float f) {
    return Lerp(a.color, b.color, f);
  });
  c.a = Sample(alphaKeys, t, 1.0f, [](const GradientAlphaKey& a, const GradientAlphaKey& b, float f) {
    return a.alpha + (b.alpha - a.alpha) * f;
  });
  return c;
}

float LinearCurve::Evaluate(float t) const {
  if (keys.empty()) return 1.0f;
  const Vector2* lo = nullptr;
  const Vector2* hi = nullptr;
  for (const Vector2& k : keys) {
    if (k.x <= t && (!lo || k.x >= lo->x)) lo = &k;
    if (k.x >= t && (!hi || k.x < hi->x)) hi = &k;
  }
  if (!lo) return hi->y;
  if (!hi) return lo->y;
  float span = hi->x - lo->x;
  return span > 0 ? lo->y + (hi->y - lo->y) * (t - lo->x) / span : lo->y;
}

}  // namespace eng
