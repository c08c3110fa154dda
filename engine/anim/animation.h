#pragma once
// The legacy animation component: a set of named clips played one at a time
// on the objects below its own (a camera shake, a tutorial hand).
//
// Clips are named by their asset names ("DeadAnimation_01"). Playing a clip
// stops the others; playing one that already plays lets it go on. A clip that
// plays once stops at its end, leaving its last frame in place; "loop" and
// "pingPong" clips play until stopped; "clampForever" holds the last frame and
// counts as playing until stopped. Time is the world's scaled frame time.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/pose_rig.h"
#include "engine/core/component.h"

namespace eng {

struct AnimationState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;
  float time = 0;
  float speed = 1;
  bool enabled = false;  // playing
  float length() const { return clip ? clip->length() : 0.0f; }
  float normalizedTime() const { return length() > 0 ? time / length() : 0.0f; }
  void setNormalizedTime(float t) { time = t * length(); }
};

class Animation : public Component {
  ENG_COMPONENT(Animation, Component)
 public:
  // The clip Play() plays, and the others the component holds; all by asset name.
  std::shared_ptr<AnimationClip> clip;
  std::vector<std::shared_ptr<AnimationClip>> clips;
  bool playAutomatically = true;
  ENG_FIELDS(Animation, clip, clips, playAutomatically)

  // False when there is no such clip.
  bool Play();
  bool Play(std::string_view name);
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying(std::string_view name);
  bool isPlaying();
  // Adds or replaces a clip under a name.
  void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
  void RemoveClip(std::string_view name);
  int GetClipCount();
  // nullptr when there is no such clip.
  AnimationState* GetState(std::string_view name);
  // Writes the pose of the playing clip now.
  void Sample();

  // Advances by `deltaTime` and writes the pose; the world does this once per frame.
  void Evaluate(float deltaTime);

  bool ReceivesUpdates() const override { return false; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationSystem;
  void Tick();
  void Build();
  AnimationState* Playing();

  std::vector<AnimationState> states_;
  bool built_ = false;
  PoseRig rig_;
  Pose pose_;
};

}  // namespace eng
