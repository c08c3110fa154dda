/*
 * Turns clip tracks into numbered slots, one for each distinct pair of path and property, and
 * carries values from clips through a Pose to the transforms. SlotsOf gives each track its slot
 * number, Sample writes curve values at those numbers, BlendPose and OverlayPose combine poses,
 * and Apply writes the result out. Slot numbers index both arrays of a Pose, so a pose filled
 * before Reset does not match the slots made after it.
 */
#include "engine/anim/pose_rig.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace eng {

void PoseRig::Reset(Transform* root) {
  root_ = Ref<Transform>(root);
  slots_.clear();
  clipSlots_.clear();
}

// Clips that animate the same property of the same path share a slot, which is what lets them
// blend. The cache key keeps the clip alive until Reset, and the returned reference stays valid
// while other clips are added because map nodes do not move.
const std::vector<int>& PoseRig::SlotsOf(const std::shared_ptr<AnimationClip>& clip) {
  auto it = clipSlots_.find(clip);
  if (it != clipSlots_.end()) return it->second;
  std::vector<int> ids;
  for (const ClipTrack& t : clip->tracks()) {
    int found = -1;
    for (size_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].property == t.property && slots_[i].path == t.path) found = int(i);
    if (found < 0) {
      Slot s;
      s.path = t.path;
      s.property = t.property;
      Transform* root = root_.get();
      Transform* target = !root ? nullptr : (t.path.empty() ? root : root->Find(t.path));
      if (!target && root)
        Log::Debug("{}: clip \"{}\" animates \"{}\", which is not there", root->gameObject()->name(), clip->name(),
                   t.path);
      // A missing target still gets a slot, so ids keeps one entry for each track; Apply skips it.
      s.target = Ref<Transform>(target);
      if (target) {
        s.def.v = t.property == ClipProperty::Scale ? target->localScale : target->localPosition;
        s.def.q = target->localRotation;
        s.def.active = target->gameObject()->activeSelf();
      }
      found = int(slots_.size());
      slots_.push_back(std::move(s));
    }
    ids.push_back(found);
  }
  return clipSlots_.emplace(clip, std::move(ids)).first->second;
}

void PoseRig::Defaults(Pose& pose) const {
  pose.values.resize(slots_.size());
  pose.animated.assign(slots_.size(), 0);
  for (size_t i = 0; i < slots_.size(); ++i) pose.values[i] = slots_[i].def;
}

void PoseRig::Sample(const std::shared_ptr<AnimationClip>& clip, float clipTime, Pose& pose) {
  // This may add slots, so it has to run before the pose is measured against slots_.
  const std::vector<int>& ids = SlotsOf(clip);
  if (pose.values.size() < slots_.size()) {
    // Slots made by this clip start from their defaults.
    size_t old = pose.values.size();
    pose.values.resize(slots_.size());
    pose.animated.resize(slots_.size(), 0);
    for (size_t i = old; i < slots_.size(); ++i) pose.values[i] = slots_[i].def;
  }
  const auto& tracks = clip->tracks();
  for (size_t k = 0; k < tracks.size(); ++k) {
    const ClipTrack& t = tracks[k];
    PoseValue& out = pose.values[size_t(ids[k])];
    pose.animated[size_t(ids[k])] = 1;
    auto at = [&](int c) { return t.curves[c].Evaluate(clipTime); };
    switch (t.property) {
      case ClipProperty::Position:
      case ClipProperty::Scale:
        out.v = Vector3(at(0), at(1), at(2));
        break;
      case ClipProperty::Rotation:
        out.q = Quat::Euler(at(0), at(1), at(2));
        break;
      case ClipProperty::Active:
        out.active = at(0) > 0.5f;
        break;
    }
  }
}

void PoseRig::Apply(const Pose& pose, bool markedOnly) const {
  size_t n = std::min(pose.values.size(), slots_.size());
  for (size_t i = 0; i < n; ++i) {
    if (markedOnly && !pose.animated[i]) continue;
    Transform* t = slots_[i].target.get();
    if (!t) continue;
    const PoseValue& v = pose.values[i];
    switch (slots_[i].property) {
      case ClipProperty::Position:
        t->localPosition = v.v;
        break;
      case ClipProperty::Scale:
        t->localScale = v.v;
        break;
      case ClipProperty::Rotation:
        t->localRotation = v.q;
        break;
      case ClipProperty::Active:
        t->gameObject()->SetActive(v.active);
        break;
    }
  }
}

namespace {
// With w 0.25, a position of 2 blended towards 6 gives 3, and the flag still comes from a.
void Mix(PoseValue& a, const PoseValue& b, float w) {
  a.v = Vec3::LerpUnclamped(a.v, b.v, w);
  a.q = Quat::Slerp(a.q, b.q, w);
  // A flag switches half way through the blend.
  if (w >= 0.5f) a.active = b.active;
}
}  // namespace

// Slots beyond the shorter pose stay as they are. A slot marked in only one pose blends with
// whatever value the other holds there.
void BlendPose(Pose& a, const Pose& b, float w) {
  size_t n = std::min(a.values.size(), b.values.size());
  for (size_t i = 0; i < n; ++i) {
    Mix(a.values[i], b.values[i], w);
    a.animated[i] = a.animated[i] || b.animated[i];
  }
}

void OverlayPose(Pose& a, const Pose& b, float w) {
  size_t n = std::min(a.values.size(), b.values.size());
  for (size_t i = 0; i < n; ++i)
    if (b.animated[i]) {
      Mix(a.values[i], b.values[i], w);
      a.animated[i] = 1;
    }
}

}  // namespace eng
