/*
 * Runs an App without a window on a platform that advances time by a fixed step per frame, so the
 * results depend on frame counts and not on the machine. An optional callback sets the input for
 * each frame, which components then read in Update.
 */
#include <gtest/gtest.h>

#include "engine/app/app.h"
#include "engine/core/input.h"
#include "engine/core/world.h"

namespace {
// Counts the frames in which the primary button went down.
class PressCounter : public eng::Component {
  ENG_COMPONENT(PressCounter, eng::Component)
 public:
  int presses = 0;
  eng::Vector3 lastPosition{};
  void Update() override {
    if (eng::Input::GetMouseButtonDown(0)) {
      ++presses;
      lastPosition = eng::Input::mousePosition();
    }
  }
};
ENG_REGISTER(PressCounter)
}  // namespace

TEST(HeadlessApp, ScriptedInputReachesComponentsFrameByFrame) {
  eng::World world;
  auto* counter = eng::GameObject::Create("c")->AddComponent<PressCounter>();
  eng::HeadlessPlatform platform(1.0f / 60.0f, [](eng::World& w, int64_t frame) {
    // Press on frames 2 and 6, release in between.
    w.input().SetPointer(frame == 2 || frame == 3 || frame == 6, {float(frame * 10), 100});
  });
  eng::App app(world, platform);
  // Frame 3 only holds the button and adds no press. The second press falls on frame 6, so the
  // recorded x is 6 * 10 = 60.
  EXPECT_EQ(app.Run(10), 10);
  EXPECT_EQ(counter->presses, 2);
  EXPECT_EQ(counter->lastPosition, eng::Vector3(60, 100, 0));
  EXPECT_EQ(eng::Time::frameCount(), 10);
  EXPECT_NEAR(eng::Time::time(), 10.0f / 60.0f, 1e-5f);
}

TEST(HeadlessApp, PhysicsStepsFollowGameTime) {
  eng::World world;
  int steps = 0;
  world.AddSystem(eng::FramePhase::PhysicsStep, [&] { ++steps; });
  eng::HeadlessPlatform platform(1.0f / 60.0f);
  eng::App app(world, platform);
  app.Run(60);  // one second
  // Sixty frames make one second of game time, and 50 steps in it mean one every 0.02 s,
  // independent of the frame rate.
  EXPECT_EQ(steps, 50);
  world.time().timeScale = 0;
  app.Run(60);
  EXPECT_EQ(steps, 50) << "no steps while time stands still";
}
