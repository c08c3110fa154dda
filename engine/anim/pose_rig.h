#pragma once
// Binds the tracks of clips to the transforms below an animated object and
// carries sampled values between clips, so that blends and layers work on one
// list of animated properties ("slots").
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {

class Transform;

struct PoseValue {
  Vector3 v{0, 0, 0};  // position or scale
  Quaternion q = Quat::identity;
  bool active = true;
};

// One value per slot, and whether anything set it.
struct Pose {
  std::vector<PoseValue> values;
  std::vector<char> animated;
};

class PoseRig {
 public:
  // Forgets every slot; tracks bind below `root` from now on.
  void Reset(Transform* root);
  Transform* root() const { return root_.get(); }

  // The slot of each track of the clip, made (and its target found and its
  // current value taken as default) on first use.
  const std::vector<int>& SlotsOf(const std::shared_ptr<AnimationClip>& clip);
  size_t slotCount() const { return slots_.size(); }

  // Every slot at its default, none marked animated.
  void Defaults(Pose& pose) const;
  // Writes the clip's values at `clipTime` over `pose` and marks those slots.
  void Sample(const std::shared_ptr<AnimationClip>& clip, float clipTime, Pose& pose);
  // Writes the pose to the targets: every slot, or only the marked ones.
  void Apply(const Pose& pose, bool markedOnly) const;

 private:
  struct Slot {
    std::string path;
    ClipProperty property;
    Ref<Transform> target;
    PoseValue def;
  };
  Ref<Transform> root_;
  std::vector<Slot> slots_;
  std::map<std::shared_ptr<AnimationClip>, std::vector<int>> clipSlots_;
};

// a = a blended towards b by w (0 keeps a, 1 gives b); slots marked in either are marked.
void BlendPose(Pose& a, const Pose& b, float w);
// Blends only the slots that `b` marks, by w.
void OverlayPose(Pose& a, const Pose& b, float w);

}  // namespace eng
