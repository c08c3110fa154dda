/*
 * Pins down how a single Routine handle behaves when stepped by hand with Advance(), with no
 * manager involved. A coroutine body starts suspended, runs up to its next co_yield on each
 * advance, and reports false once it has finished. Current() exposes a routine yielded by the
 * latest step, and handles share ownership of the frame. Trace records which steps ran, and Take()
 * empties it, so a check sees just the steps since the previous one.
 */
#include "game/frame/routine/routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <unordered_set>

#include "tests/game/frame/routine/routine_test_util.h"

namespace Orvane::test {
namespace {

struct Flag {
  int* destroyed;
  ~Flag() { ++*destroyed; }
};

// Gives four advances that return true, then one that returns false; the second alone leaves a
// routine in Current().
Routine Yields(Routine nested) {
  co_yield 1;
  co_yield nested;
  co_yield nullptr;
  co_yield 2.5f;
}

TEST(Routine, NothingRunsUntilTheFirstAdvanceAndEachAdvanceRunsOneStep) {
  Trace t;
  Routine r = Steps(t, "a", 3);
  EXPECT_TRUE(t.steps.empty());
  EXPECT_TRUE(r.Advance());
  EXPECT_EQ(t.Take(), (Steps_t{"a1"}));
  EXPECT_TRUE(r.Advance());
  EXPECT_FALSE(r.Advance()) << "the third step ends it";
  EXPECT_EQ(t.Take(), (Steps_t{"a2", "a3"}));
  EXPECT_FALSE(r.Advance()) << "a finished routine stays finished";
  EXPECT_TRUE(t.steps.empty());
}

TEST(Routine, CurrentHoldsOnlyAYieldedRoutine) {
  Trace t;
  Routine child = Steps(t, "c", 1);
  Routine r = Yields(child);
  ASSERT_TRUE(r.Advance());
  EXPECT_FALSE(r.Current()) << "a number is not waited for";
  ASSERT_TRUE(r.Advance());
  EXPECT_EQ(r.Current(), child);
  ASSERT_TRUE(r.Advance());
  EXPECT_FALSE(r.Current());
  ASSERT_TRUE(r.Advance());
  EXPECT_FALSE(r.Current());
  EXPECT_FALSE(r.Advance());
  EXPECT_FALSE(r.Current());
}

TEST(Routine, AFinishedRoutineLetsGoOfWhatItLastYielded) {
  Trace t;
  Routine child = Steps(t, "c", 1);
  // The child is passed as a parameter because the lambda object is a temporary: a capture would
  // be gone by the first advance, whereas parameters are kept in the coroutine frame.
  Routine r = [](Routine c) -> Routine { co_yield c; }(child);
  ASSERT_TRUE(r.Advance());
  EXPECT_EQ(r.Current(), child);
  EXPECT_FALSE(r.Advance());
  EXPECT_FALSE(r.Current()) << "stopping or asking about it must not reach the old child";
}

TEST(Routine, EmptyHandleIsHarmless) {
  Routine r;
  EXPECT_FALSE(r);
  EXPECT_FALSE(r.Advance());
  EXPECT_FALSE(r.Current());
  EXPECT_EQ(r, nullptr);
}

TEST(Routine, HandlesShareOneRoutineAndTheLastOneFreesIt) {
  int destroyed = 0;
  auto make = [&destroyed]() -> Routine {
    Flag f{&destroyed};
    co_yield nullptr;
  };
  Routine a = make();
  // This advance is what constructs f; without it the body would not have started and destroyed
  // would stay 0.
  ASSERT_TRUE(a.Advance());
  Routine b = a;
  EXPECT_EQ(a, b);
  EXPECT_EQ(std::hash<Routine>()(a), std::hash<Routine>()(b));
  a.reset();
  EXPECT_EQ(destroyed, 0);
  b = nullptr;
  EXPECT_EQ(destroyed, 1) << "the frame and its locals go with the last handle";
}

TEST(Routine, SelfAssignmentAndAssigningTheChildKeepBothAlive) {
  Trace t;
  Routine r = Parent(t, "p", Steps(t, "c", 2));
  ASSERT_TRUE(r.Advance());
  Routine& alias = r;
  r = alias;
  r = std::move(alias);
  ASSERT_TRUE(r);
  // The parent holds the only handle to the child; replacing the parent by
  // its own child must not free the child on the way.
  r = r.Current();
  ASSERT_TRUE(r);
  // Advancing the parent yields its child without stepping it, so c1 appears only here, when the
  // child's own handle is advanced.
  EXPECT_TRUE(r.Advance());
  EXPECT_EQ(t.Take(), (Steps_t{"p1", "c1"}));
}

TEST(Routine, DistinctRoutinesAreDistinctKeys) {
  Trace t;
  std::unordered_set<Routine> set;
  Routine a = Steps(t, "a", 1), b = Steps(t, "b", 1);
  set.insert(a);
  set.insert(b);
  set.insert(a);
  EXPECT_EQ(set.size(), 2u);
}

TEST(Routine, AThrowingStepRethrowsOnceThenReadsFinished) {
  Trace t;
  Routine r = [](Trace& t) -> Routine {
    t.Add("before");
    co_yield nullptr;
    throw std::runtime_error("broken step");
    co_yield nullptr;
  }(t);
  ASSERT_TRUE(r.Advance());
  EXPECT_THROW(r.Advance(), std::runtime_error);
  EXPECT_FALSE(r.Advance());
  EXPECT_FALSE(r.Advance());
  EXPECT_EQ(t.Take(), (Steps_t{"before"}));
}

TEST(Routine, AdvancingFromInsideItsOwnStepDoesNotResumeItTwice) {
  Trace t;
  Routine self;
  Routine r = [](Trace& t, Routine& self) -> Routine {
    t.Add("step1");
    EXPECT_TRUE(self.Advance()) << "still running: the current step is that advance";
    t.Add("after");
    co_yield nullptr;
    t.Add("step2");
  }(t, self);
  // Assigned after the routine is created, yet seen by its first step, since the body holds a
  // reference and does not start before Advance().
  self = r;
  ASSERT_TRUE(r.Advance());
  EXPECT_FALSE(r.Advance());
  EXPECT_EQ(t.Take(), (Steps_t{"step1", "after", "step2"}));
  self.reset();
}

}  // namespace
}  // namespace Orvane::test
