/*
 * Keeps keyframes in time order and evaluates a smooth curve through them. Evaluate searches the
 * keys by halving, so SetKeys sorts and AddKey inserts in place to keep that order. Outside the
 * keys the curve holds its first or last value, and an empty curve gives 0. The codec reads a
 * curve from a list of keys, an object holding one, or the name of a curve asset; the asset loader
 * at the end uses the same codec.
 */
#include "engine/anim/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/asset_types.h"

namespace eng {

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({Keyframe{t0, v0, 0, 0}, Keyframe{t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Two keys at the same time get a flat slope, which avoids dividing by zero.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({Keyframe{t0, v0, slope, slope}, Keyframe{t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({Keyframe{t0, value, 0, 0}, Keyframe{t1, value, 0, 0}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  keys_ = std::move(keys);
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

int AnimationCurve::AddKey(const Keyframe& key) {
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  // A key at exactly this time is neither replaced nor doubled, and -1 reports that nothing
  // changed. SetKeys, in contrast, accepts keys with equal times.
  if (it != keys_.end() && it->time == key.time) return -1;
  auto at = keys_.insert(it, key);
  return int(at - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
  if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
}

float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0.0f;
  const Keyframe& first = keys_.front();
  const Keyframe& last = keys_.back();
  if (!(t > first.time)) return first.value;  // also NaN
  if (t >= last.time) return last.value;
  // The tests above leave t strictly between the first and last times, so a later key exists and
  // has one before it. Where keys share a time, that exact time uses the last of them.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
  const Keyframe& k1 = *it;
  const Keyframe& k0 = *(it - 1);
  float dt = k1.time - k0.time;
  if (!(dt > 0)) return k1.value;
  // A non-finite tangent on either side of the segment makes it a step: the earlier value holds
  // until the next key's time.
  if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
  float s = (t - k0.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  // Cubic Hermite weights. Tangents are in value per second, so they are scaled by dt to fit s,
  // which runs from 0 to 1. With flat tangents from 0 at time 0 to 4 at time 2, t = 0.5 gives s =
  // 0.25, h01 = 0.15625 and a value of 0.625.
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

bool operator==(const AnimationCurve& a, const AnimationCurve& b) {
  if (a.keys_.size() != b.keys_.size()) return false;
  for (size_t i = 0; i < a.keys_.size(); ++i) {
    const Keyframe &x = a.keys_[i], &y = b.keys_[i];
    // Infinite step tangents compare equal, but a NaN anywhere makes a curve differ even from
    // itself.
    if (x.time != y.time || x.value != y.value || x.inTangent != y.inTangent || x.outTangent != y.outTangent)
      return false;
  }
  return true;
}

// ---- documents ------------------------------------------------------------

void FieldCodec<AnimationCurve>::Save(const AnimationCurve& c, Json& j, SaveContext& ctx) {
  j = Json::object();
  FieldCodec<std::vector<Keyframe>>::Save(c.keys(), j["keys"], ctx);
}

namespace {
bool ReadKey(const Json& j, Keyframe& k, LoadContext& ctx) {
  if (j.is_object()) {
    // The field loader reports problems to the context and returns nothing, so a raised count is
    // how a failure shows.
    int before = ctx.problems();
    FieldCodec<Keyframe>::Load(k, j, ctx);
    return ctx.problems() == before;
  }
  if (j.is_array() && (j.size() == 2 || j.size() == 4)) {
    float v[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) {
        ctx.Report("a key's members must be numbers");
        return false;
      }
      v[i] = float(j[i].get<double>());
    }
    // The two-number form leaves both tangents at zero, so the curve is flat as it passes that
    // key.
    k = Keyframe{v[0], v[1], v[2], v[3]};
    return true;
  }
  ctx.Report("a key is an object or [time, value] or [time, value, inTangent, outTangent]");
  return false;
}
}  // namespace

void FieldCodec<AnimationCurve>::Load(AnimationCurve& c, const Json& j, LoadContext& ctx) {
  // Null leaves the curve as it was.
  if (j.is_null()) return;
  if (j.is_string()) {
    auto asset = AssetLocator::Get<CurveAsset>(j.get<std::string>());
    // The keys are copied, so later changes to this curve do not reach the asset.
    if (asset) c = asset->curve;
    else ctx.Report(fmt::format("missing curve \"{}\"", j.get<std::string>()));
    return;
  }
  const Json* list = &j;
  if (j.is_object()) {
    if (!j.contains("keys")) {
      ctx.Report("a curve object needs \"keys\"");
      return;
    }
    list = &j["keys"];
  }
  if (!list->is_array()) {
    ctx.Report("expected a curve");
    return;
  }
  // Keys are gathered apart and handed over only when all have been read, so a bad one leaves the
  // curve unchanged. Pop comes before the early return to keep the context's path balanced.
  std::vector<Keyframe> keys(list->size());
  for (size_t i = 0; i < list->size(); ++i) {
    ctx.Push(std::to_string(i));
    bool ok = ReadKey((*list)[i], keys[i], ctx);
    ctx.Pop();
    if (!ok) return;
  }
  c.SetKeys(std::move(keys));
}

namespace {
const AssetTypeRegistrar<CurveAsset> kCurve("AnimationCurve", {".curve.json"}, [](const AssetSource& s) {
  Json doc = Json::parse(s.bytes, nullptr, false);
  if (doc.is_discarded()) {
    Log::Warning("{}: not valid JSON", s.label);
    return std::shared_ptr<CurveAsset>();
  }
  auto a = std::make_shared<CurveAsset>();
  LoadContext ctx(s.label, LogLevel::Warning);
  FieldCodec<AnimationCurve>::Load(a->curve, doc, ctx);
  // Any reported problem rejects the asset, so a partly read curve is not handed out.
  if (ctx.problems() > 0) return std::shared_ptr<CurveAsset>();
  return a;
});
}  // namespace

}  // namespace eng
