#pragma once
// Animation curves: keys with in and out tangents, evaluated as cubic Hermite
// segments; before the first key and after the last the curve holds the end
// values. Used by tweens, movement easing and animation clips.
//
// In documents a curve is written as any of
//   { "keys": [ { "time": 0, "value": 0, "inTangent": 0, "outTangent": 0 }, ... ] }
//   [ [0, 0, 0, 0], [1, 1, 0, 0] ]         keys as [time, value] or [time, value, in, out]
//   "Curves/EaseOut"                        a curve asset (.curve.json) by name, copied
// Keys need not be in time order; they are sorted when read.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/fields.h"

namespace eng {

struct Keyframe {
  float time = 0;
  float value = 0;
  // Slopes (value per second) on each side of the key. An infinite tangent
  // holds the key's value until the next key (a step).
  float inTangent = 0;
  float outTangent = 0;
  ENG_FIELDS(Keyframe, time, value, inTangent, outTangent)
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

  // Two keys with flat tangents: the S-shaped ease in and out.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  // 0 for a curve without keys.
  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return int(keys_.size()); }
  bool empty() const { return keys_.empty(); }
  void SetKeys(std::vector<Keyframe> keys);
  // Inserts in time order; -1 (and no change) when a key already sits at that time.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
  void RemoveKey(int index);

  friend bool operator==(const AnimationCurve&, const AnimationCurve&);

 private:
  std::vector<Keyframe> keys_;
};

// A curve kept as an asset, so that many documents can name the same easing.
class CurveAsset : public Asset {
 public:
  AnimationCurve curve;
};

template <>
struct FieldCodec<AnimationCurve> {
  static void Save(const AnimationCurve& c, Json& j, SaveContext& ctx);
  // A malformed curve is reported and leaves the field as it was.
  static void Load(AnimationCurve& c, const Json& j, LoadContext& ctx);
};

}  // namespace eng
