/*
 * Tests Co, the static front to the CoroutineManager, whose three lists are ticked by the Update,
 * LateUpdate and FixedUpdate passes of a frame. Co::Run performs a routine's first step at once
 * and lists it only if it goes on; the later steps come from world.Frame. Tests that need exact
 * step counts call Settle after starting their routines, so that the next frame really advances
 * them.
 */
#include "game/frame/routine/co.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "tests/game/frame/routine/routine_test_util.h"

namespace Orvane::test {
namespace {

using eType = CoroutineManager::eType;

constexpr float kFrame = 0.02f;  // one physics step a frame

class CoTest : public ::testing::Test {
 protected:
  // Routines started outside a tick are passed over by the next tick of
  // their list; one frame clears those marks.
  void Settle() {
    const size_t before = t.steps.size();
    // The frame must contain a physics step, or the marks in the FixedUpdate list would survive
    // it. kFrame is long enough for exactly one.
    world.Frame(kFrame);
    ASSERT_EQ(t.steps.size(), before);
  }

  eng::World world;
  Trace t;
};

TEST_F(CoTest, TheManagerIsMadeOnFirstUseAndFirstStepsRunInsideRun) {
  // Has to be asked before anything calls Co::Run, which creates the manager.
  EXPECT_FALSE(CoroutineManager::IsAvailable());
  Routine r = Co::Run(Steps(t, "a", 2));
  EXPECT_EQ(t.Take(), (Steps_t{"a1"}));
  ASSERT_TRUE(CoroutineManager::IsAvailable());
  EXPECT_EQ(Co::manager()->gameObject()->name(), "Orvane.CoroutineManager");
  EXPECT_TRUE(Co::IsRun(r));
  EXPECT_EQ(Co::manager()->totalRunNum(), 1);
}

TEST_F(CoTest, ARoutineWhoseFirstStepFinishesIsNeverListed) {
  Routine r = Co::Run(Steps(t, "a", 1));
  EXPECT_TRUE(r) << "Run hands the routine back";
  EXPECT_FALSE(Co::IsRun(r));
  EXPECT_EQ(Co::manager()->totalRunNum(), 0);
}

TEST_F(CoTest, EachListIsTickedByItsOwnPass) {
  // The comma expression records the step and then yields true, which keeps the routine going from
  // tick to tick.
  Co::Run(Each([&] { return t.Add("fixed"), true; }), eType::FixedUpdate);
  Co::Run(Each([&] { return t.Add("late"), true; }), eType::LateUpdate);
  Co::Run(Each([&] { return t.Add("update"), true; }), eType::Update);
  t.Take();
  Settle();
  // Physics advances in steps of 0.02, so 0.04 gives two of them and the 0.01 further down gives
  // none, while Update and LateUpdate come once a frame regardless.
  world.Frame(0.04f);
  EXPECT_EQ(t.Take(), (Steps_t{"fixed", "fixed", "update", "late"})) << "two physics steps, then one of each pass";
  world.Frame(0.01f);
  EXPECT_EQ(t.Take(), (Steps_t{"update", "late"})) << "no physics step this frame";
  EXPECT_EQ(Co::manager()->coroutines(eType::Update).runNum(), 1);
  EXPECT_EQ(Co::manager()->coroutines(eType::LateUpdate).runNum(), 1);
  EXPECT_EQ(Co::manager()->coroutines(eType::FixedUpdate).runNum(), 1);
  EXPECT_EQ(Co::manager()->totalRunNum(), 3);
}

// These are the sizes of the slot arrays while nothing is listed, not the number of running
// routines.
TEST_F(CoTest, TheListsHaveTheirCapacities) {
  CoroutineManager* m = Co::manager();
  EXPECT_EQ(m->coroutines(eType::Update).coroutines().size(), 512u);
  EXPECT_EQ(m->coroutines(eType::LateUpdate).coroutines().size(), 8u);
  EXPECT_EQ(m->coroutines(eType::FixedUpdate).coroutines().size(), 8u);
}

TEST_F(CoTest, PauseStopsEveryListButNotFirstSteps) {
  Co::Run(Each([&] { return t.Add("u"), true; }));
  Co::Run(Each([&] { return t.Add("l"), true; }), eType::LateUpdate);
  Co::Run(Each([&] { return t.Add("f"), true; }), eType::FixedUpdate);
  Settle();
  t.Take();
  Co::manager()->isPause = true;
  world.Frame(kFrame);
  EXPECT_TRUE(t.steps.empty());
  // Starting a routine is independent of the pause, so a1 runs here. Its mark as newly added is
  // only cleared by a tick of its list, and paused frames do not tick, so a2 comes on the second
  // frame after the pause.
  Co::Run(Steps(t, "a", 2));
  EXPECT_EQ(t.Take(), (Steps_t{"a1"}));
  world.Frame(kFrame);
  EXPECT_TRUE(t.steps.empty());
  Co::manager()->isPause = false;
  world.Frame(kFrame);
  EXPECT_EQ(t.Take(), (Steps_t{"f", "u", "l"})) << "a2 is still marked from the paused frames";
  world.Frame(kFrame);
  EXPECT_EQ(t.Take(), (Steps_t{"f", "u", "a2", "l"}));
}

TEST_F(CoTest, EndClearsTheHandleOnlyWhenItStoppedSomething) {
  Routine r = Co::Run(Steps(t, "a", 3));
  Routine in_late = Co::Run(Steps(t, "b", 3), eType::LateUpdate);
  // A second handle to the same routine, so that clearing it can be told apart from what happens
  // to in_late.
  Routine wrong_list = in_late;
  // Without a type, End looks in the Update list only. It finds nothing there, so the handle stays
  // and the routine keeps running in the LateUpdate list.
  Co::End(wrong_list);
  EXPECT_TRUE(wrong_list) << "not in the per-frame list";
  Co::End(wrong_list, eType::LateUpdate);
  EXPECT_FALSE(wrong_list);
  EXPECT_FALSE(Co::IsRun(in_late));

  Co::End(r);
  EXPECT_FALSE(r);
  Routine ended = Co::Run(Steps(t, "c", 1));
  Co::End(ended);
  EXPECT_TRUE(ended) << "an ended routine's handle stays";
  Routine none;
  Co::End(none);
  EXPECT_FALSE(Co::IsRun(none));
}

TEST_F(CoTest, AnArrayStartsAtOnceAndAListStartsWhenItsRoutineRuns) {
  std::array<Routine, 2> array = {Steps(t, "a", 2), Steps(t, "b", 1)};
  // The array form starts its elements on the spot and returns a view of the caller's own array,
  // with no copy made.
  std::span<const Routine> same = Co::Run(array);
  EXPECT_EQ(same.data(), array.data());
  EXPECT_EQ(t.Take(), (Steps_t{"a1", "b1"}));

  std::vector<Routine> list = {Steps(t, "c", 2), Steps(t, "d", 3)};
  // The vector form only builds a routine; its elements start when that routine takes its first
  // step.
  Routine all = Co::Run(list);
  EXPECT_TRUE(t.steps.empty()) << "nothing runs until the new routine is advanced";
  Co::Run(all);
  EXPECT_EQ(t.Take(), (Steps_t{"c1", "d1"}));
  EXPECT_TRUE(Co::IsRuns(list));
  Settle();
  // After Settle this frame runs c2 and d2, which ends c. The next runs d3, and `all`, waiting for
  // both, ends in that same frame.
  world.Frame(kFrame);
  EXPECT_TRUE(Co::IsRun(all)) << "d still runs";
  world.Frame(kFrame);
  EXPECT_FALSE(Co::IsRuns(list));
  EXPECT_FALSE(Co::IsRun(all));
}

TEST_F(CoTest, RunWithWaitEndsWhenWhatItStartedNoLongerRuns) {
  Routine quick = Co::Run(Co::RunWithWait(Steps(t, "a", 1)));
  EXPECT_FALSE(Co::IsRun(quick)) << "nothing to wait for";
  Routine r = Steps(t, "b", 3);
  Routine wait = Co::Run(Co::RunWithWait(r));
  Settle();
  world.Frame(kFrame);
  EXPECT_TRUE(Co::IsRun(wait));
  world.Frame(kFrame);
  EXPECT_FALSE(Co::IsRun(r));
  EXPECT_FALSE(Co::IsRun(wait)) << "listed after r, it sees r end in the same tick";
  std::array<Routine, 2> both = {Steps(t, "c", 2), Steps(t, "d", 1)};
  Routine wait_both = Co::Run(Co::RunWithWait(both));
  // d ended on its first step but c still has one to go, and a single running element is enough to
  // keep the wait alive.
  EXPECT_TRUE(Co::IsRun(wait_both));
}

TEST_F(CoTest, IsRunsSkipsEmptyElements) {
  std::vector<Routine> list = {Routine(), Steps(t, "a", 2)};
  // The second routine exists but has not been started, and an unstarted routine does not count as
  // running.
  EXPECT_FALSE(Co::IsRuns(list));
  Co::Run(list[1]);
  EXPECT_TRUE(Co::IsRuns(list));
  EXPECT_FALSE(Co::IsRuns(std::vector<Routine>{Routine()}));
}

TEST_F(CoTest, AFailingStepIsReportedByTheFrameAndTheListGoesOn) {
  eng::ScopedLogCapture log;
  Co::Run(Each([&] { return t.Add("a"), true; }));
  // The trace is passed as a parameter because the lambda object is gone by the second step; a
  // captured reference would be read from a dead object.
  Co::Run([](Trace& t) -> Routine {
    co_yield nullptr;
    t.Add("f");
    throw std::runtime_error("broken step");
  }(t));
  Co::Run(Each([&] { return t.Add("c"), true; }));
  Settle();
  t.Take();
  world.Frame(kFrame);
  // The exception leaves the tick at the failing routine, so "c" misses this frame. The next frame
  // drops the failed routine and reaches "c" again, leaving two running.
  EXPECT_EQ(t.Take(), (Steps_t{"a", "f"}));
  EXPECT_TRUE(log.contains("broken step"));
  EXPECT_TRUE(log.contains("Orvane.CoroutineManager"));
  world.Frame(kFrame);
  EXPECT_EQ(t.Take(), (Steps_t{"a", "c"}));
  EXPECT_EQ(Co::manager()->totalRunNum(), 2);
}

}  // namespace
}  // namespace Orvane::test
