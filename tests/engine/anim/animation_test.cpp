/*
 * Checks animation playback by stepping a world in quarter-second frames and reading the position
 * that a clip writes. The fixture parses its clips from JSON in memory and adds them to a rig by
 * hand, while the last test writes asset files to a temporary directory and lets a prefab refer to
 * them by name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"

using eng::Animation;
using eng::AnimationClip;
using eng::Json;

namespace {
// The x position goes from 0 to 4 in one second, so each quarter-second frame adds 1. The empty
// path addresses the object that carries the Animation, which is the one X() reads.
std::shared_ptr<AnimationClip> Shake(const char* name, const char* wrap) {
  auto doc = Json::parse(R"({ "tracks": [ { "path": "", "property": "localPosition",
      "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 1, "value": [4, 0, 0] } ] } ] })");
  doc["wrapMode"] = wrap;
  return AnimationClip::FromJson(doc, name, name);
}

// The world is a fixture member, so it is built before SetUp creates the rig, and each test gets a
// fresh one.
class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig = eng::GameObject::Create("CameraRig");
    anim = rig->AddComponent<Animation>();
    anim->AddClip(Shake("DeadAnimation_01", "once"), "DeadAnimation_01");
    anim->AddClip(Shake("Sway", "loop"), "Sway");
  }
  float X() const { return rig->transform()->localPosition.x; }
  eng::World world;
  eng::GameObject* rig;
  Animation* anim;
};
}  // namespace

TEST_F(AnimationTest, AClipThatPlaysOnceStopsAtItsEndOnItsLastFrame) {
  EXPECT_TRUE(anim->Play("DeadAnimation_01"));
  EXPECT_TRUE(anim->IsPlaying("DeadAnimation_01"));
  world.Frame(0.25f);
  EXPECT_FLOAT_EQ(X(), 1.0f);
  world.Frame(0.25f);
  EXPECT_TRUE(anim->Play("DeadAnimation_01")) << "playing it again lets it go on";
  world.Frame(0.25f);
  // Three quarters of a second in total; had the second Play restarted the clip, x would be 1
  // here.
  EXPECT_FLOAT_EQ(X(), 3.0f);
  // This frame brings the time to exactly 1 second, the clip's end.
  world.Frame(0.25f);
  EXPECT_FALSE(anim->IsPlaying("DeadAnimation_01"));
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FLOAT_EQ(X(), 4.0f);
  world.Frame(0.25f);
  EXPECT_FLOAT_EQ(X(), 4.0f) << "a stopped clip writes nothing";
}

TEST_F(AnimationTest, ALoopPlaysOnUntilStoppedAndPlayingAnotherStopsIt) {
  anim->Play("Sway");
  for (int i = 0; i < 5; ++i) world.Frame(0.25f);
  EXPECT_TRUE(anim->IsPlaying("Sway"));
  // Five frames make 1.25 seconds, one full lap and a quarter, so x is back at 1 while
  // normalizedTime goes on counting laps.
  EXPECT_FLOAT_EQ(X(), 1.0f);
  EXPECT_FLOAT_EQ(anim->GetState("Sway")->normalizedTime(), 1.25f);
  anim->Play("DeadAnimation_01");
  EXPECT_FALSE(anim->IsPlaying("Sway"));
  anim->Stop();
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FALSE(anim->Play("Missing"));
  EXPECT_FALSE(anim->Play()) << "no default clip";
  // Playing and stopping leave the list alone: it still holds the two clips from SetUp.
  EXPECT_EQ(anim->GetClipCount(), 2);
}

TEST(AnimationAssetsTest, ClipsAndControllersComeFromTheAssetLayerByName) {
  // The process id keeps test processes running at the same time out of each other's directory.
  auto dir = std::filesystem::temp_directory_path() / ("orvane-anim-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Anim");
  // The unnamed stream closes at the end of its statement, so the file is complete before anything
  // loads it. This track leaves out the path and still moves the rig itself.
  std::ofstream(dir / "Anim" / "DeadAnimation_01.anim.json") << R"({ "tracks": [ { "property": "localPosition",
      "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 0.5, "value": [0, 0, -1] } ] } ] })";
  std::ofstream(dir / "Anim" / "Boss.controller.json") << R"({ "layers": [ { "states": [
      { "name": "Idle", "number": 0 }, { "name": "Shoot", "number": 2, "clip": "DeadAnimation_01" } ] } ] })";
  {
    // The inner block destroys the world before the directory is removed.
    eng::World world;
    eng::AssetSettings s;
    s.resourcesRoot = dir;
    // The root has to be set before the prefab loads, because the prefab gives its clip and
    // controller only by name.
    eng::Assets::current().Configure(s);
    eng::GameObject* g = eng::Prefab::Load(Json::parse(R"({ "name": "Rig", "components": [
        { "$type": "eng.Animation", "clip": "DeadAnimation_01" },
        { "$type": "eng.Animator", "controller": "Boss" } ] })"),
                                           "rig");
    auto* anim = g->GetComponent<Animation>();
    ASSERT_NE(anim->clip, nullptr);
    EXPECT_TRUE(anim->isPlaying()) << "the default clip plays by itself";
    world.Frame(0.25f);
    // 0.25 seconds is halfway through this half-second clip, hence half of -1.
    EXPECT_FLOAT_EQ(g->transform()->localPosition.z, -0.5f);

    auto* animator = g->GetComponent<eng::Animator>();
    ASSERT_NE(animator->controller, nullptr);
    // The value matches the "number" of the Shoot state; the controller file lists no transitions.
    animator->SetInteger("State", 2);
    world.Frame(0.25f);
    // The layer has no name in the file, yet its states answer to the "Base Layer" prefix.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Shoot")) << "past the 0.1 s default blend";
  }
  std::filesystem::remove_all(dir);
}
