/*
 * Tests the waits in Wait and the combinators in Co_Extension, which wrap a routine in another
 * that waits for it, follows it with a second one, calls an action or adds a delay. Routines are
 * started through Co::Run and then driven by world.Frame with a fixed frame length. The results
 * are read either as a number of frames or as the order of steps in the trace.
 */
#include "game/frame/routine/co_extension.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/frame/routine/wait.h"
#include "tests/game/frame/routine/routine_test_util.h"

namespace Orvane::test {
namespace {

constexpr float kExactFrame = 0.125f;  // exact in binary, so the waits end on known frames

class CoExtensionTest : public ::testing::Test {
 protected:
  // Frames until `r` no longer runs, up to `limit`.
  int FramesUntilEnded(const Routine& r, int limit = 20) {
    int frames = 0;
    // A result equal to `limit` means the routine was still running when the count stopped; the
    // "stopped_time" case relies on this with its 20.
    while (Co::IsRun(r) && frames < limit) {
      world.Frame(kExactFrame);
      ++frames;
    }
    return frames;
  }

  eng::World world;
  Trace t;
};

struct WaitCase {
  const char* name;
  float duration;
  bool unscaled;
  float time_scale;
  int frames;  // until the wait no longer runs; 0: ended inside Co::Run
};
class WaitSecondsTest : public CoExtensionTest, public ::testing::WithParamInterface<WaitCase> {};

// Scaled time has to reach the duration: 0.3 is not covered by two frames (0.25) but is by three
// (0.375). At a time scale of 0.5 each frame adds 0.0625, so 0.25 takes four frames, while the
// unscaled wait still takes two.
TEST_P(WaitSecondsTest, EndsOnTheFirstStepOnWhichTheDurationHasPassed) {
  const auto& c = GetParam();
  eng::Time::setTimeScale(c.time_scale);
  // Started from a routine already in the list, so the wait's ticks are not
  // shifted by the mark a routine started between ticks carries.
  Routine wait;
  // The inputs are parameters and not captures, because the lambda object dies with this statement
  // while the coroutine lives on. The case is copied into the coroutine; `out` refers to `wait`,
  // which outlives it.
  Co::Run([](Routine& out, WaitCase c) -> Routine {
    co_yield nullptr;
    out = Co::Run(c.unscaled ? Wait::SecondsUnscaledTime(c.duration) : Wait::Seconds(c.duration));
  }(wait, c));
  // The first frame only passes over the newly started outer routine; the second advances it past
  // its yield and starts the wait. Counting begins after that.
  world.Frame(kExactFrame);
  world.Frame(kExactFrame);
  ASSERT_TRUE(wait);
  EXPECT_EQ(FramesUntilEnded(wait), c.frames);
}
INSTANTIATE_TEST_SUITE_P(
    Wait, WaitSecondsTest,
    ::testing::Values(WaitCase{"zero", 0.0f, false, 1.0f, 0}, WaitCase{"negative", -1.0f, false, 1.0f, 0},
                      WaitCase{"not_a_number", std::nanf(""), false, 1.0f, 0},
                      WaitCase{"two_frames", 0.25f, false, 1.0f, 2},
                      WaitCase{"between_frames", 0.3f, false, 1.0f, 3},
                      WaitCase{"stretched_by_slow_time", 0.25f, false, 0.5f, 4},
                      WaitCase{"stopped_time", 0.25f, false, 0.0f, 20},
                      WaitCase{"unscaled_ignores_slow_time", 0.25f, true, 0.5f, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoExtensionTest, WaitWhileAndUntilFollowTheirCondition) {
  bool busy = true;
  Routine w = Co::Run(Wait::While([&] { return busy; }));
  Routine u = Co::Run(Wait::Until([&] { return !busy; }));
  world.Frame(kExactFrame);
  EXPECT_TRUE(Co::IsRun(w));
  EXPECT_TRUE(Co::IsRun(u));
  // One frame after the change is enough for both waits, since each asks its condition again when
  // it is ticked.
  busy = false;
  world.Frame(kExactFrame);
  EXPECT_FALSE(Co::IsRun(w));
  EXPECT_FALSE(Co::IsRun(u));
  // An empty condition counts as nothing to wait for and ends the routine at once.
  EXPECT_FALSE(Co::IsRun(Co::Run(Wait::While(nullptr))));
}

TEST_F(CoExtensionTest, WaitOnAnEndedRoutineFinishesWithoutATick) {
  Routine ended = Co::Run(Steps(t, "a", 1));
  EXPECT_FALSE(Co::IsRun(Co::Run(Co_Extension::Wait(ended))));
  // Neither an ended routine nor an empty handle may hold up the wait.
  std::vector<Routine> list = {ended, Routine()};
  EXPECT_FALSE(Co::IsRun(Co::Run(Co_Extension::Wait(list))));
  std::array<Routine, 1> array = {ended};
  EXPECT_FALSE(Co::IsRun(Co::Run(Co_Extension::Wait(array))));
}

TEST_F(CoExtensionTest, WaitEndsOnceEveryElementHasEnded) {
  std::vector<Routine> list = {Co::Run(Steps(t, "a", 2)), Co::Run(Steps(t, "b", 4))};
  Routine w = Co::Run(Co_Extension::Wait(list));
  EXPECT_TRUE(Co_Extension::IsRun(w));
  EXPECT_TRUE(Co_Extension::IsRun(list));
  // The waiting routine was started after b, so it is ticked later in the same frame and sees b's
  // end without needing a fifth frame.
  EXPECT_EQ(FramesUntilEnded(w), 4) << "the mark of the first frame, then b's three steps";
  EXPECT_FALSE(Co_Extension::IsRun(list));
}

TEST_F(CoExtensionTest, NextRunsTheSecondRightAfterTheFirstEnds) {
  Routine r = Co_Extension::Run(Co_Extension::Next(Steps(t, "a", 2), Steps(t, "b", 2)));
  EXPECT_EQ(t.Take(), (Steps_t{"a1"}));
  // This frame passes over the routine started outside a tick. The next one runs a2 and, in the
  // same tick, starts the second routine with b1.
  world.Frame(kExactFrame);
  world.Frame(kExactFrame);
  EXPECT_EQ(t.Take(), (Steps_t{"a2", "b1"}));
  world.Frame(kExactFrame);
  EXPECT_EQ(t.Take(), (Steps_t{"b2"}));
  EXPECT_FALSE(Co::IsRun(r));
}

TEST_F(CoExtensionTest, ExeCallsTheActionAfterTheRoutineAndToleratesNone) {
  int called = 0;
  Routine r = Co::Run(Co_Extension::Exe(Steps(t, "a", 2), [&] { ++called; }));
  // Step a1 has run but a2 is still due, so the action must not have been called yet.
  EXPECT_EQ(called, 0);
  FramesUntilEnded(r);
  EXPECT_EQ(called, 1);
  Routine quiet = Co::Run(Co_Extension::Exe(Steps(t, "b", 1), nullptr));
  EXPECT_FALSE(Co::IsRun(quiet));
}

TEST_F(CoExtensionTest, DelayWaitsScaledTimeAfterTheRoutine) {
  Routine r = Co::Run(Co_Extension::Delay(Steps(t, "a", 1), 0.25f));
  // The routine ends on its first step, so only the delay is counted: two frames of 0.125. At half
  // speed the same 0.25 takes four frames of 0.0625.
  EXPECT_EQ(FramesUntilEnded(r), 2);
  eng::Time::setTimeScale(0.5f);
  Routine slow = Co::Run(Co_Extension::Delay(Steps(t, "b", 1), 0.25f));
  EXPECT_EQ(FramesUntilEnded(slow), 4);
}

TEST_F(CoExtensionTest, RunWithWaitWaitsForTheStartedRoutine) {
  // The handle is kept but not started here; RunWithWait starts it, which is why a1 appears only
  // after Co::Run.
  Routine inner = Steps(t, "a", 3);
  Routine r = Co::Run(Co_Extension::RunWithWait(inner));
  EXPECT_EQ(t.Take(), (Steps_t{"a1"}));
  EXPECT_TRUE(Co::IsRun(r));
  FramesUntilEnded(r);
  EXPECT_FALSE(Co::IsRun(inner));
  EXPECT_EQ(t.Take(), (Steps_t{"a2", "a3"}));
}

}  // namespace
}  // namespace Orvane::test
