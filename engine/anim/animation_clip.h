#pragma once
// Animation clips: keyframed tracks that move, turn, scale and show or hide
// the objects below the one that plays them.
//
// Document form (".anim.json", or inline where a controller names a clip):
//   { "length": 0.5,                  optional; else the last key's time
//     "wrapMode": "once",             "once" | "loop" | "pingPong" | "clampForever"
//     "tracks": [
//       { "path": "Blade",            child names from the playing object; "" is itself
//         "property": "localPosition",  or "localRotation" (Euler degrees), "localScale", "active"
//         "interpolation": "linear",  or "smooth" (rounded through the keys) or "step"
//         "keys": [ { "time": 0, "value": [0, 0, 0] },
//                   { "time": 0.5, "value": [0, 1, 0], "inTangent": [0, 2, 0], "outTangent": [0, 0, 0] } ] },
//       { "path": "Blade", "property": "active",
//         "keys": [ { "time": 0, "value": false }, { "time": 0.2, "value": true } ] } ] }
// Tangents given on a key replace the computed ones; "active" tracks always step.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/asset.h"
#include "engine/core/json.h"

namespace eng {

enum class WrapMode : int32_t { Once = 0, Loop = 1, PingPong = 2, ClampForever = 3 };

enum class ClipProperty : uint8_t { Position, Rotation, Scale, Active };

struct ClipTrack {
  std::string path;
  ClipProperty property = ClipProperty::Position;
  // x, y, z (degrees for rotations); "active" uses the first, above 0.5 meaning shown.
  std::array<AnimationCurve, 3> curves;
};

class AnimationClip : public Asset {
 public:
  // Nothing (with messages naming `label`) when the document is not a clip.
  static std::shared_ptr<AnimationClip> FromJson(const Json& doc, std::string name, const std::string& label);

  float length() const { return length_; }
  void setLength(float seconds) { length_ = seconds > 0 ? seconds : 0; }
  WrapMode wrapMode = WrapMode::Once;
  bool isLooping() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }

  const std::vector<ClipTrack>& tracks() const { return tracks_; }
  // Adds a track; the length grows to its last key.
  void AddTrack(ClipTrack track);

  // The time inside the clip at which a playing time samples, by the wrap mode.
  float WrapTime(float time) const;

 private:
  float length_ = 0;
  std::vector<ClipTrack> tracks_;
};

}  // namespace eng
