/*
 * Reads clip documents into tracks of curves and maps a playing time to a time inside the clip.
 * FromJson reads the wrap mode, then passes each track to ReadTrack, which checks the keys, sorts
 * them and has BuildCurves turn them into one curve per component. AddTrack stretches the clip to
 * fit each accepted track, and only then may the document's own length replace that result. Faults
 * are logged with the place they occur: a bad track is left out while the others still load, but a
 * document or track list of the wrong kind yields no clip.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/asset_types.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace eng {
namespace {

enum class Interpolation { Linear, Smooth, Step };

// A key as read, before its components are split into separate curves. The two flags tell a
// tangent given as zero from one not given at all.
struct RawKey {
  float time = 0;
  float value[3] = {0, 0, 0};
  bool hasIn = false, hasOut = false;
  float in[3] = {0, 0, 0};
  float out[3] = {0, 0, 0};
};

bool ReadProperty(const std::string& s, ClipProperty& p) {
  struct Name {
    const char* name;
    ClipProperty property;
  };
  static const Name names[] = {
      {"localPosition", ClipProperty::Position}, {"position", ClipProperty::Position},
      {"localRotation", ClipProperty::Rotation}, {"localEulerAngles", ClipProperty::Rotation},
      {"rotation", ClipProperty::Rotation},      {"localScale", ClipProperty::Scale},
      {"scale", ClipProperty::Scale},            {"active", ClipProperty::Active},
  };
  for (const Name& n : names)
    if (s == n.name) {
      p = n.property;
      return true;
    }
  return false;
}

// Reads `n` numbers (or, for one value, a number or true/false).
bool ReadNumbers(const Json& j, float* out, size_t n) {
  if (n == 1 && j.is_boolean()) {
    out[0] = j.get<bool>() ? 1.0f : 0.0f;
    return true;
  }
  if (n == 1 && j.is_number()) {
    out[0] = float(j.get<double>());
    return true;
  }
  // The count must match exactly. A failure further on can leave some numbers already written, so
  // callers use the output only when this returns true.
  if (!j.is_array() || j.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    if (!j[i].is_number()) return false;
    out[i] = float(j[i].get<double>());
  }
  return true;
}

float Slope(const RawKey& a, const RawKey& b, int c) {
  float dt = b.time - a.time;
  // Keys that share a time get a flat slope instead of a division by zero.
  return dt > 0 ? (b.value[c] - a.value[c]) / dt : 0.0f;
}

// One curve per component, with tangents from the interpolation unless a key gives its own.
std::array<AnimationCurve, 3> BuildCurves(const std::vector<RawKey>& keys, size_t n, Interpolation interp) {
  // Curves past the first n stay empty, as the second and third do for an "active" track.
  std::array<AnimationCurve, 3> curves;
  const float inf = std::numeric_limits<float>::infinity();
  for (size_t c = 0; c < n; ++c) {
    std::vector<Keyframe> out(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
      Keyframe& k = out[i];
      k.time = keys[i].time;
      k.value = keys[i].value[c];
      switch (interp) {
        case Interpolation::Step:
          // An infinite tangent is the mark AnimationCurve::Evaluate looks for to hold the earlier
          // key's value until the next key.
          k.inTangent = k.outTangent = inf;
          break;
        // Both ends of a segment get its own slope, which makes the cubic a straight line: from 0
        // at time 0 to 1 at time 0.5, both tangents are 2.
        case Interpolation::Linear:
          k.inTangent = i > 0 ? Slope(keys[i - 1], keys[i], int(c)) : 0.0f;
          k.outTangent = i + 1 < keys.size() ? Slope(keys[i], keys[i + 1], int(c)) : 0.0f;
          break;
        case Interpolation::Smooth:
          // The tangent follows the line between the two neighbours: with values 0, 4, 2 at times
          // 0, 1, 2, the middle key gets (2 - 0) / 2 = 1. The first and last keys have only one
          // neighbour and are not given a computed tangent.
          if (i > 0 && i + 1 < keys.size()) {
            float dt = keys[i + 1].time - keys[i - 1].time;
            k.inTangent = k.outTangent = dt > 0 ? (keys[i + 1].value[c] - keys[i - 1].value[c]) / dt : 0.0f;
          }
          break;
      }
      // Given tangents are applied after the computed ones so that they win. A stepped segment
      // still steps as long as either tangent facing it stays infinite.
      if (keys[i].hasIn) k.inTangent = keys[i].in[c];
      if (keys[i].hasOut) k.outTangent = keys[i].out[c];
    }
    curves[c].SetKeys(std::move(out));
  }
  return curves;
}

bool ReadTrack(const Json& t, const std::string& where, ClipTrack& track) {
  if (!t.is_object()) {
    Log::Warning("{}: a track is an object", where);
    return false;
  }
  if (t.contains("path")) {
    if (!t["path"].is_string()) {
      Log::Warning("{}: \"path\" must be a text", where);
      return false;
    }
    track.path = t["path"].get<std::string>();
  }
  std::string prop = t.contains("property") && t["property"].is_string() ? t["property"].get<std::string>() : "";
  if (!ReadProperty(prop, track.property)) {
    Log::Warning("{}: unknown property \"{}\"", where, prop);
    return false;
  }
  Interpolation interp = Interpolation::Linear;
  if (t.contains("interpolation")) {
    std::string s = t["interpolation"].is_string() ? t["interpolation"].get<std::string>() : "";
    if (s == "smooth") interp = Interpolation::Smooth;
    else if (s == "step") interp = Interpolation::Step;
    else if (s != "linear") Log::Warning("{}: unknown interpolation \"{}\"; linear used", where, s);
  }
  const size_t n = track.property == ClipProperty::Active ? 1 : 3;
  // Linear values would cross the 0.5 threshold between keys: hidden at 0 and shown at 0.2 would
  // already appear just after 0.1.
  if (track.property == ClipProperty::Active) interp = Interpolation::Step;
  if (!t.contains("keys") || !t["keys"].is_array() || t["keys"].empty()) {
    Log::Warning("{}: a track needs a list of keys", where);
    return false;
  }
  std::vector<RawKey> keys;
  for (size_t i = 0; i < t["keys"].size(); ++i) {
    const Json& k = t["keys"][i];
    RawKey raw;
    std::string at = fmt::format("{}.keys.{}", where, i);
    if (!k.is_object() || !k.contains("time") || !k["time"].is_number() || !k.contains("value") ||
        !ReadNumbers(k["value"], raw.value, n)) {
      Log::Warning("{}: a key needs a time and a value of {} number{}", at, n, n == 1 ? "" : "s");
      // One unusable key drops the whole track, whereas a bad tangent further down only falls back
      // to the computed one.
      return false;
    }
    raw.time = float(k["time"].get<double>());
    if (!std::isfinite(raw.time) || raw.time < 0) {
      Log::Warning("{}: the time must be zero or more", at);
      return false;
    }
    if (k.contains("inTangent")) raw.hasIn = ReadNumbers(k["inTangent"], raw.in, n);
    if (k.contains("outTangent")) raw.hasOut = ReadNumbers(k["outTangent"], raw.out, n);
    if ((k.contains("inTangent") && !raw.hasIn) || (k.contains("outTangent") && !raw.hasOut))
      Log::Warning("{}: tangents must have as many numbers as the value; ignored", at);
    keys.push_back(raw);
  }
  // BuildCurves takes slopes from neighbouring keys, so they must be in time order first. The
  // stable sort keeps keys with equal times in document order, which lets such a pair make a
  // sudden jump from the first value to the second.
  std::stable_sort(keys.begin(), keys.end(), [](const RawKey& a, const RawKey& b) { return a.time < b.time; });
  track.curves = BuildCurves(keys, n, interp);
  return true;
}

bool ReadWrapMode(const std::string& s, WrapMode& m) {
  if (s == "once") m = WrapMode::Once;
  else if (s == "loop") m = WrapMode::Loop;
  else if (s == "pingPong") m = WrapMode::PingPong;
  else if (s == "clampForever") m = WrapMode::ClampForever;
  else return false;
  return true;
}

}  // namespace

void AnimationClip::AddTrack(ClipTrack track) {
  // Curves keep their keys sorted by time, so the last key is the latest. The length only grows
  // here, whatever order tracks are added in.
  for (const AnimationCurve& c : track.curves)
    if (!c.empty()) length_ = std::max(length_, c.keys().back().time);
  tracks_.push_back(std::move(track));
}

float AnimationClip::WrapTime(float t) const {
  // Written as a negated test so that a NaN length also gives 0, as does an empty clip.
  if (!(length_ > 0) || !std::isfinite(t)) return 0.0f;
  switch (wrapMode) {
    case WrapMode::Loop:
      return Mathf::Repeat(t, length_);
    case WrapMode::PingPong: {
      // One round trip takes twice the length. For a clip of 2 seconds, time 3 gives 2 - |3 - 2| =
      // 1 on the way back, and time 4 is at the start again.
      float r = Mathf::Repeat(t, 2 * length_);
      return length_ - std::fabs(r - length_);
    }
    default:
      // Once and ClampForever sample alike; the difference is in Animation::Evaluate, which ends a
      // Once clip when it reaches its length.
      return Mathf::Clamp(t, 0.0f, length_);
  }
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& doc, std::string name, const std::string& label) {
  if (!doc.is_object()) {
    Log::Warning("{}: a clip is an object", label);
    return nullptr;
  }
  auto clip = std::make_shared<AnimationClip>();
  clip->setName(std::move(name));
  if (doc.contains("wrapMode")) {
    std::string s = doc["wrapMode"].is_string() ? doc["wrapMode"].get<std::string>() : "";
    if (!ReadWrapMode(s, clip->wrapMode)) Log::Warning("{}: unknown wrapMode \"{}\"; once used", label, s);
  }
  if (doc.contains("tracks")) {
    if (!doc["tracks"].is_array()) {
      Log::Warning("{}: \"tracks\" must be a list", label);
      return nullptr;
    }
    for (size_t i = 0; i < doc["tracks"].size(); ++i) {
      ClipTrack track;
      if (ReadTrack(doc["tracks"][i], fmt::format("{}: tracks.{}", label, i), track)) clip->AddTrack(std::move(track));
    }
  }
  // This must follow the tracks, as AddTrack would otherwise stretch a shorter length again. Keys
  // ending at 0.5 with a length of 2 hold their last value for 1.5 seconds before a loop restarts;
  // a length below the last key cuts the rest off.
  if (doc.contains("length")) {
    if (doc["length"].is_number() && doc["length"].get<double>() >= 0)
      clip->setLength(float(doc["length"].get<double>()));
    else
      Log::Warning("{}: \"length\" must be a number of seconds", label);
  }
  return clip;
}

namespace {
const AssetTypeRegistrar<AnimationClip> kClip("AnimationClip", {".anim.json"}, [](const AssetSource& s) {
  // Parsing with exceptions off turns malformed text into a discarded value, which the next test
  // catches.
  Json doc = Json::parse(s.bytes, nullptr, false);
  if (doc.is_discarded()) {
    Log::Warning("{}: not valid JSON", s.label);
    return std::shared_ptr<AnimationClip>();
  }
  return AnimationClip::FromJson(doc, s.name, s.label);
});
}  // namespace

}  // namespace eng
