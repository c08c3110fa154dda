#pragma once
// Tweens: small components that drive one property of their object from
// `_from` to `_to` over `_duration` seconds, shaped by `_curve`, once,
// looping or back and forth. A tween runs while it is enabled: every enabled
// tween on an active object is stepped once per frame, after the late
// updates. Code never addresses one tween; it collects the tweens under an
// object and plays the ones of a group (TweenUtility).
//
// In prefab documents a tween is authored with its kind, group, values,
// duration, delay, curve, play type and flags:
//   { "$type": "Orvane.Tween_Scale", "$enabled": false, "_group_name": "in",
//     "_from": [0.8, 0.8, 1], "_to": [1, 1, 1], "_duration": 0.25,
//     "_curve": [[0, 0, 0, 2], [1, 1, 0, 0]], "_play_type": 0 }
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/canvas/event.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/frame/routine/routine.h"

namespace eng {
class Transform;
}

namespace Orvane {

class Tween;
// Tweens kept across frames: entries whose object is destroyed read empty
// and are skipped by every group operation.
using TweenArray = std::vector<eng::Ref<Tween>>;

class Tween : public eng::Component {
  ENG_COMPONENT(Tween, eng::Component)
 public:
  enum class ePlayType : int32_t { PlayOnce = 0, Loop = 1, PingPong = 2 };

  ePlayType _play_type = ePlayType::PlayOnce;
  float _duration = 1.0f;
  // Progress 0..1 to a factor; the ends hold outside the keys.
  eng::AnimationCurve _curve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float _delay = 0.0f;
  std::string _group_name;
  bool _is_reverse = false;
  float _current_time = 0.0f;
  float _current_delay = 0.0f;
  bool _is_ignore_timescale = false;
  bool _is_random_play = false;
  ENG_FIELDS(Tween, _play_type, _duration, _curve, _delay, _group_name, _is_reverse, _current_time, _current_delay,
             _is_ignore_timescale, _is_random_play)

  // Invoked at every end, wrap or turn.
  eng::Event<> onFinished;
  // Multiplies the scaled frame time (slow motion of the objects that own it).
  float SlowScale = 1.0f;

  const std::string& groupName() const { return _group_name; }
  bool isReverse() const { return _is_reverse; }

  // Chooses the direction and the start time and applies the start pose now;
  // the enabled state is left alone.
  void Reset(bool is_reverse);
  // Reset and enable.
  void Play(bool is_reverse);

  // Applies the curve factor to the target property.
  virtual void UpdateValue(float value) = 0;
  // Copies the target's current value into both ends (what an author starts from).
  virtual void AuthoringDefaults() {}

  // One frame of the tween: delay, then time, then the end rules of its play type.
  void Step(float dt);
  // The frame time this tween advances by now.
  float FrameDelta() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool ReceivesUpdates() const override { return false; }

  // The older group helpers, kept for the camera moves and tools. They differ
  // from TweenUtility in three ways: PlayWhileEnd waits while any target is
  // enabled whatever its object's state, IsPlaying with a group counts enabled
  // tweens without looking at their objects, and Resume keeps each tween's
  // own direction.
  static TweenArray GetUGUITweens(const eng::Transform* transform, std::string_view group_name = "");
  static void PlayFoward(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name = "");
  static void PlayReverse(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name = "");
  static void Pause(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name = "");
  static void Resume(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name = "");
  static bool IsPlaying(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name = "");
  static Routine PlayWhileEnd(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name = "",
                              bool is_reverse = false);
  static void SetDuration(std::span<const eng::Ref<Tween>> tweens, float duration, std::string_view group_name = "");
  static void Reset(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name = "",
                    bool is_reverse = false);

 protected:
  float _Evaluate(float progress) const { return _curve.Evaluate(progress); }
  float _Progress() const { return _current_time / _duration; }

 private:
  void _RandomStart();
};

// Unclamped interpolation: curves that overshoot extrapolate.
inline float TweenLerp(float from, float to, float v) { return from * (1 - v) + to * v; }
inline eng::Vector3 TweenLerp(const eng::Vector3& from, const eng::Vector3& to, float v) {
  return from * (1 - v) + to * v;
}
inline eng::Vector4 TweenLerp(const eng::Vector4& from, const eng::Vector4& to, float v) {
  return from * (1 - v) + to * v;
}
inline eng::Color TweenLerp(const eng::Color& from, const eng::Color& to, float v) {
  return {TweenLerp(from.r, to.r, v), TweenLerp(from.g, to.g, v), TweenLerp(from.b, to.b, v),
          TweenLerp(from.a, to.a, v)};
}

}  // namespace Orvane
