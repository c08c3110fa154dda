/*
 * Builds animation clips from JSON and checks how their curves interpolate, how time is wrapped
 * and which bad input is dropped. A clip holds tracks, and each track holds one curve per
 * component, so a vector's x, y and z are evaluated separately. The last test carries a clip
 * through a PoseRig, from rest values through sampling to the transforms.
 */
#include <gtest/gtest.h>

#include "engine/anim/animation_clip.h"
#include "engine/anim/pose_rig.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

using eng::AnimationClip;
using eng::Json;
using eng::WrapMode;

namespace {
std::shared_ptr<AnimationClip> Clip(const char* json) { return AnimationClip::FromJson(Json::parse(json), "clip", "test"); }
}  // namespace

TEST(AnimationClipTest, InterpolationsShapeTheTrack) {
  auto clip = Clip(R"({ "tracks": [
    { "path": "A", "property": "localPosition", "keys": [
        { "time": 0, "value": [0, 0, 0] }, { "time": 1, "value": [2, 0, 0] }, { "time": 2, "value": [2, 4, 0] } ] },
    { "path": "B", "property": "localPosition", "interpolation": "step", "keys": [
        { "time": 0, "value": [0, 0, 0] }, { "time": 1, "value": [1, 1, 1] } ] },
    { "path": "C", "property": "localPosition", "interpolation": "smooth", "keys": [
        { "time": 0, "value": [0, 0, 0] }, { "time": 1, "value": [1, 0, 0] }, { "time": 2, "value": [2, 0, 0] } ] },
    { "path": "D", "property": "localScale", "keys": [
        { "time": 0, "value": [1, 1, 1], "outTangent": [0, 0, 0] }, { "time": 1, "value": [2, 2, 2], "inTangent": [0, 0, 0] } ] },
    { "path": "E", "property": "active", "keys": [ { "time": 0, "value": false }, { "time": 0.5, "value": true } ] } ] })");
  ASSERT_NE(clip, nullptr);
  ASSERT_EQ(clip->tracks().size(), 5u);
  // No length is given in the document, so it comes from the latest key among the tracks, here at
  // 2 s in A and C.
  EXPECT_FLOAT_EQ(clip->length(), 2.0f) << "the last key";
  struct Case {
    size_t track;
    float time;
    float expected;
  };
  // Smooth at 0.5 starts with slope 0 and arrives with slope 1, so the Hermite sum is 0.5 - 0.125
  // = 0.375. Track 3 has flat tangents at both ends: at 0.25 the eased share is 3/16 - 2/64 =
  // 0.15625, added to the start value of 1.
  const Case cases[] = {
      {0, 0.5f, 1.0f},     // linear along x
      {0, 1.5f, 2.0f},     // x holds while y moves
      {1, 0.99f, 0.0f},    // a step holds until the next key
      {1, 1.0f, 1.0f},
      {2, 1.0f, 1.0f},     // smooth passes through its keys
      {2, 0.5f, 0.375f},   // rounded: flat at the start, slope 1 in the middle
      {3, 0.25f, 1.15625f},
      {4, 0.49f, 0.0f},    // flags step
      {4, 0.5f, 1.0f},
  };
  // Only curve 0 is read here: x for the vectors, and 0 or 1 for the flag.
  for (const Case& c : cases)
    EXPECT_NEAR(clip->tracks()[c.track].curves[0].Evaluate(c.time), c.expected, 1e-5f)
        << "track " << c.track << " at " << c.time;
  EXPECT_NEAR(clip->tracks()[0].curves[1].Evaluate(1.5f), 2.0f, 1e-5f);
}

TEST(AnimationClipTest, TimeWrapsByTheClipsMode) {
  struct Case {
    WrapMode mode;
    float time;
    float expected;
  };
  // For a 2 s clip, Loop at exactly 4 gives the start and not the end. PingPong repeats every 4 s:
  // 2.5 is on the way back, 4 - 2.5 = 1.5, and 4.5 is 0.5 into the next round.
  const Case cases[] = {
      {WrapMode::Once, 3.0f, 2.0f},         {WrapMode::Once, -1.0f, 0.0f},
      {WrapMode::ClampForever, 9.0f, 2.0f}, {WrapMode::Loop, 2.5f, 0.5f},
      {WrapMode::Loop, 4.0f, 0.0f},         {WrapMode::PingPong, 2.5f, 1.5f},
      {WrapMode::PingPong, 4.5f, 0.5f},
  };
  AnimationClip clip;
  clip.setLength(2);
  for (const Case& c : cases) {
    clip.wrapMode = c.mode;
    EXPECT_NEAR(clip.WrapTime(c.time), c.expected, 1e-5f) << int(c.mode) << " at " << c.time;
  }
}

TEST(AnimationClipTest, ABadTrackIsReportedAndTheRestKept) {
  eng::ScopedLogCapture log;
  // The first three tracks fail for different reasons: an unknown property, a vector with two
  // numbers, and a key before time 0. Only B is left. The stated length of 3 holds although its
  // one key is at 0.
  auto clip = Clip(R"({ "length": 3, "wrapMode": "loop", "tracks": [
    { "path": "A", "property": "colour", "keys": [ { "time": 0, "value": 1 } ] },
    { "path": "A", "property": "localPosition", "keys": [ { "time": 0, "value": [1, 2] } ] },
    { "path": "A", "property": "localPosition", "keys": [ { "time": -1, "value": [1, 2, 3] } ] },
    { "path": "B", "property": "localRotation", "keys": [ { "time": 0, "value": [0, 90, 0] } ] } ] })");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->tracks().size(), 1u);
  EXPECT_FLOAT_EQ(clip->length(), 3.0f);
  EXPECT_TRUE(clip->isLooping());
  EXPECT_TRUE(log.contains("tracks.0")) << log.text();
  EXPECT_TRUE(log.contains("tracks.1.keys.0")) << log.text();
  // A document that is not an object gives no clip at all, unlike a bad track, which costs only
  // itself.
  EXPECT_EQ(AnimationClip::FromJson(Json::array(), "x", "test"), nullptr);
}

TEST(PoseRigTest, UnanimatedSlotsKeepTheirRestValueAndMissingTargetsAreSkipped) {
  eng::World world;
  eng::GameObject* root = eng::GameObject::Create("Root");
  eng::GameObject* arm = eng::GameObject::Create("Arm");
  arm->transform()->SetParent(root->transform(), false);
  arm->transform()->localPosition = {5, 0, 0};
  auto clip = Clip(R"({ "tracks": [
    { "path": "Arm", "property": "localRotation", "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 1, "value": [0, 90, 0] } ] },
    { "path": "Ghost", "property": "localPosition", "keys": [ { "time": 0, "value": [1, 1, 1] } ] } ] })");
  eng::PoseRig rig;
  // The order matters. Reset binds the rig to the tree after Arm has been moved to x = 5, Defaults
  // fills the pose with rest values, Sample overwrites what the clip animates, and Apply writes
  // the result. Paths start below the root, hence Arm and not Root/Arm.
  rig.Reset(root->transform());
  eng::Pose pose;
  rig.Defaults(pose);
  rig.Sample(clip, 1.0f, pose);
  rig.Apply(pose, false);
  EXPECT_NEAR(arm->transform()->localEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_FLOAT_EQ(arm->transform()->localPosition.x, 5.0f);
}
