/*
 * Tests MiniCoroutine, the list that advances routines one step per call of Run, without a world
 * or a manager. Add runs the first step and lists the routine if it goes on. When a routine yields
 * another one, the child takes a place in the list and the parent waits in the nest table until
 * the child ends. Routines appended since the last tick carry a mark that makes the next tick skip
 * them, so many tests call Settle before they count steps. Stopped or ended routines leave empty
 * slots, which a tick compacts while keeping the order.
 */
#include "game/frame/routine/mini_coroutine.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/game/frame/routine/routine_test_util.h"

namespace Orvane::test {
namespace {

// The routines in the slots in use, empty slots as nullptr.
std::vector<RoutineBase*> Slots(const MiniCoroutine& list) {
  std::vector<RoutineBase*> out;
  // runNum also covers slots emptied since the last compaction, so a nullptr can appear between
  // live routines.
  for (int32_t i = 0; i < list.runNum(); ++i) out.push_back(list.coroutines()[size_t(i)].get());
  return out;
}

// Routines appended outside a tick stay marked as appended until the end of
// the next tick, which passes over them; the tests start from there.
void Settle(MiniCoroutine& list, Trace& t) {
  const size_t before = t.steps.size();
  list.Run();
  EXPECT_EQ(t.steps.size(), before) << "a tick advanced a routine appended before it";
}

struct FirstStepCase {
  int steps;
  int32_t listed;
};
class FirstStep : public ::testing::TestWithParam<FirstStepCase> {};

// With one step the routine finishes inside Add and never takes a slot; with two it stays listed
// after a1. Add returns the handle in both cases.
TEST_P(FirstStep, RunsInsideAddAndOnlyARoutineThatGoesOnIsListed) {
  Trace t;
  MiniCoroutine list;
  Routine r = Steps(t, "a", GetParam().steps);
  EXPECT_EQ(list.Add(r), r);
  EXPECT_EQ(t.Take(), (Steps_t{"a1"}));
  EXPECT_EQ(list.runNum(), GetParam().listed);
  EXPECT_EQ(list.IsExsits(r), GetParam().listed == 1);
}
INSTANTIATE_TEST_SUITE_P(MiniCoroutine, FirstStep, ::testing::Values(FirstStepCase{1, 0}, FirstStepCase{2, 1}));

TEST(MiniCoroutine, ARoutineAppendedBetweenTicksTakesItsSecondStepOnTheSecondTick) {
  Trace t;
  MiniCoroutine list;
  list.Add(Steps(t, "a", 3));
  list.Run();
  EXPECT_EQ(t.Take(), (Steps_t{"a1"})) << "still marked as appended";
  list.Run();
  EXPECT_EQ(t.Take(), (Steps_t{"a2"}));
}

// Stands for an engine operation that completes in its own time: yielding it
// is not waiting for it.
struct AsyncOperation {
  // Stays false throughout, so a list that did wait for it would never reach "a2".
  bool isDone = false;
};

enum class Yielded { Nothing, Number, Operation, EmptyRoutine };
class PlainYield : public ::testing::TestWithParam<Yielded> {};

// Yielding 0.5f is no half-second wait and an empty routine is no child. After Add has run a1, the
// settling tick adds nothing and the two ticks after it give a2 and a3, whatever was yielded.
TEST_P(PlainYield, AnythingButARunningRoutineWaitsExactlyOneTick) {
  Trace t;
  MiniCoroutine list;
  list.Add([](Trace& t, Yielded kind) -> Routine {
    for (int k = 1; k <= 3; ++k) {
      t.Add("a" + std::to_string(k));
      AsyncOperation op;
      switch (kind) {
        case Yielded::Nothing: co_yield nullptr; break;
        case Yielded::Number: co_yield 0.5f; break;
        case Yielded::Operation: co_yield op; break;
        case Yielded::EmptyRoutine: co_yield Routine(); break;
      }
    }
  }(t, GetParam()));
  Settle(list, t);
  list.Run();
  list.Run();
  EXPECT_EQ(t.Take(), (Steps_t{"a1", "a2", "a3"}));
  // An entry here would mean that a yielded value had been mistaken for a child routine.
  EXPECT_TRUE(list.nestTable().empty());
}
INSTANTIATE_TEST_SUITE_P(MiniCoroutine, PlainYield,
                         ::testing::Values(Yielded::Nothing, Yielded::Number, Yielded::Operation,
                                           Yielded::EmptyRoutine));

TEST(MiniCoroutine, EmptyRoutinesAreIgnored) {
  MiniCoroutine list;
  Routine none;
  EXPECT_FALSE(list.Add(none));
  EXPECT_EQ(list.runNum(), 0);
  EXPECT_FALSE(list.Stop(none));
  EXPECT_FALSE(list.IsExsits(none));
  list.Run();
  EXPECT_EQ(list.runNum(), 0);
}

// Adds a routine to the very list that is ticking it, so the list grows in the middle of its own
// loop. `started` hands the new routine back to the test.
Routine Starter(Trace& t, MiniCoroutine& list, Routine& started) {
  t.Add("a1");
  co_yield nullptr;
  t.Add("a2");
  started = list.Add(Steps(t, "b", 3));
  co_yield nullptr;
  t.Add("a3");
}

TEST(MiniCoroutine, ARoutineStartedDuringATickTakesItsSecondStepOnTheNextTick) {
  Trace t;
  MiniCoroutine list;
  Routine started;
  list.Add(Starter(t, list, started));
  list.Add(Steps(t, "x", 4));
  Settle(list, t);
  t.Take();
  // The new routine lands in slot 2 while slot 0 is being advanced, so this same tick still
  // reaches it. Only its mark keeps b2 from following b1 at once.
  list.Run();
  EXPECT_EQ(t.Take(), (Steps_t{"a2", "b1", "x2"})) << "visited in this tick but not advanced again";
  EXPECT_EQ(Slots(list).back(), started.get()) << "appended at the end";
  list.Run();
  EXPECT_EQ(t.Take(), (Steps_t{"a3", "x3", "b2"}));
}

TEST(MiniCoroutine, AParentResumesInTheTickItsChildEndsAndIsListedAtTheEnd) {
  Trace t;
  MiniCoroutine list;
  Routine x = list.Add(Steps(t, "x", 9));
  Routine child = Steps(t, "c", 2);
  // The parent yields the child, which then fills the slot the parent would have had, between x
  // and y. Only the nest table still knows the parent.
  Routine parent = list.Add(Parent(t, "p", child, 2));
  Routine y = list.Add(Steps(t, "y", 9));
  EXPECT_EQ(t.Take(), (Steps_t{"x1", "p1", "c1", "y1"})) << "the child starts at once";
  EXPECT_EQ(Slots(list), (std::vector<RoutineBase*>{x.get(), child.get(), y.get()}));
  EXPECT_EQ(list.nestTable().size(), 1u);
  EXPECT_TRUE(list.IsExsits(parent)) << "a suspended parent counts as running";

  Settle(list, t);
  list.Run();
  EXPECT_EQ(t.Take(), (Steps_t{"x2", "c2", "p2", "y2"})) << "right after the child's last step";
  EXPECT_EQ(Slots(list), (std::vector<RoutineBase*>{x.get(), y.get(), parent.get()}));
  EXPECT_TRUE(list.nestTable().empty());
  // In the tick before, p2 ran in the child's turn and the parent was appended behind y. The mark
  // kept it from stepping twice in that tick, and from now on it comes after y.
  list.Run();
  EXPECT_EQ(t.Take(), (Steps_t{"x3", "y3", "p3"}));
  EXPECT_FALSE(list.IsExsits(parent));
}

TEST(MiniCoroutine, AChildThatEndsOnItsFirstStepResumesItsParentInTheSameCall) {
  Trace t;
  MiniCoroutine list;
  // The parent's first step yields the child, the child's first step ends it, and the parent goes
  // on, all inside this one Add. Nothing remains to be listed.
  Routine parent = list.Add(Parent(t, "p", Steps(t, "c", 1)));
  EXPECT_EQ(t.Take(), (Steps_t{"p1", "c1", "p2"}));
  EXPECT_EQ(list.runNum(), 0);
  Routine done = Steps(t, "d", 1);
  // Finished by hand, outside the list, so that the parent below yields a routine that has already
  // ended.
  done.Advance();
  t.Take();
  list.Add(Parent(t, "q", done));
  EXPECT_EQ(t.Take(), (Steps_t{"q1", "q2"})) << "an ended routine is not waited for";
  EXPECT_TRUE(list.nestTable().empty());
}

TEST(MiniCoroutine, AListedRoutineWhoseChildEndsAtOnceGoesOnInTheSameTick) {
  Trace t;
  MiniCoroutine list;
  Routine child;
  Routine parent = list.Add([](Trace& t, Routine& child) -> Routine {
    t.Add("p1");
    co_yield nullptr;
    // Created in the middle of a tick and finished by its first step. The parent must resume there
    // and then and still be listed afterwards, since it has p3 to come.
    child = Steps(t, "c", 1);
    co_yield child;
    t.Add("p2");
    co_yield nullptr;
    t.Add("p3");
  }(t, child));
  Settle(list, t);
  t.Take();
  list.Run();
  EXPECT_EQ(t.Take(), (Steps_t{"c1", "p2"})) << "the parent resumes as its child ends";
  EXPECT_TRUE(list.IsExsits(parent));
  EXPECT_TRUE(list.nestTable().empty());
  list.Run();
  EXPECT_EQ(t.Take(), (Steps_t{"p3"}));
  EXPECT_FALSE(list.IsExsits(parent));
}

// Only the innermost routine of a chain occupies a slot; the outer two wait in the nest table, and
// IsExsits has to find them there as well. When i2 ends the inner routine, m2 and then o2 follow
// in the same tick, which empties the list.
TEST(MiniCoroutine, ChainsDescendAndTheGrandparentCountsAsRunning) {
  Trace t;
  MiniCoroutine list;
  Routine inner = Steps(t, "i", 2);
  Routine middle = Parent(t, "m", inner);
  Routine outer = list.Add(Parent(t, "o", middle));
  EXPECT_EQ(t.Take(), (Steps_t{"o1", "m1", "i1"}));
  EXPECT_EQ(Slots(list), (std::vector<RoutineBase*>{inner.get()}));
  EXPECT_TRUE(list.IsExsits(outer));
  EXPECT_TRUE(list.IsExsits(middle));
  Settle(list, t);
  list.Run();
  EXPECT_EQ(t.Take(), (Steps_t{"i2", "m2", "o2"})) << "the whole chain unwinds in one tick";
  EXPECT_EQ(list.runNum(), 0);
}

Routine WaitsFor(Trace& t, Routine r) {
  t.Add("q1");
  co_yield r;
  t.Add("q2");
  co_yield nullptr;
  t.Add("q3");
}

// A child resumes only the parent it already has. The second routine that yields it is treated as
// if it had yielded nothing special: q2 comes with c2, although the child has three more steps to
// run.
TEST(MiniCoroutine, YieldingARoutineThatAlreadyWaitsAsAChildWaitsOneTick) {
  Trace t;
  MiniCoroutine list;
  Routine child = Steps(t, "c", 5);
  list.Add(Parent(t, "p", child));
  list.Add(WaitsFor(t, child));
  EXPECT_EQ(t.Take(), (Steps_t{"p1", "c1", "q1"}));
  Settle(list, t);
  list.Run();
  EXPECT_EQ(t.Take(), (Steps_t{"c2", "q2"}));
}

TEST(MiniCoroutine, YieldingAListedRoutineWaitsForItWhereItRuns) {
  Trace t;
  MiniCoroutine list;
  Routine running = list.Add(Steps(t, "c", 3));
  Settle(list, t);
  t.Take();
  EXPECT_EQ(list.Add(running), running);
  EXPECT_TRUE(t.steps.empty()) << "starting a running routine again does not advance it";
  EXPECT_EQ(list.runNum(), 1);
  // The routine being waited for keeps its slot and is not started again, so runNum stays 1: the
  // parent goes to the nest table and not into a slot. A second entry for the child would advance
  // it twice a tick.
  Routine parent = list.Add(Parent(t, "p", running));
  EXPECT_EQ(t.Take(), (Steps_t{"p1"}));
  EXPECT_EQ(list.runNum(), 1);
  list.Run();
  EXPECT_EQ(t.Take(), (Steps_t{"c2"})) << "one step a tick, not two";
  list.Run();
  EXPECT_EQ(t.Take(), (Steps_t{"c3", "p2"}));
  EXPECT_EQ(list.runNum(), 0);
}

struct StopCase {
  const char* name;
  int member;  // 0 outer, 1 middle, 2 inner
};
class StopChain : public ::testing::TestWithParam<StopCase> {};

// Whichever member is given, the slot of the innermost routine has to be emptied and the nest
// entries of the others removed. If an entry remained, its parent would still read as running.
TEST_P(StopChain, StoppingAnyMemberDropsTheWholeChain) {
  Trace t;
  MiniCoroutine list;
  Routine inner = Steps(t, "i", 5);
  Routine middle = Parent(t, "m", inner);
  Routine outer = list.Add(Parent(t, "o", middle));
  Routine bystander = list.Add(Steps(t, "z", 5));
  Settle(list, t);
  t.Take();
  Routine chain[] = {outer, middle, inner};
  // A copy, because Stop clears the handle it is given; the handles in `chain` stay usable for the
  // checks that follow.
  Routine handle = chain[GetParam().member];
  EXPECT_TRUE(list.Stop(handle));
  EXPECT_FALSE(handle) << "the caller's handle is cleared";
  EXPECT_TRUE(list.nestTable().empty());
  for (const Routine& r : chain) EXPECT_FALSE(list.IsExsits(r));
  list.Run();
  list.Run();
  EXPECT_EQ(t.Take(), (Steps_t{"z2", "z3"})) << "nothing of the chain runs again, no parent resumes";
  EXPECT_EQ(Slots(list), (std::vector<RoutineBase*>{bystander.get()}));
}
INSTANTIATE_TEST_SUITE_P(MiniCoroutine, StopChain,
                         ::testing::Values(StopCase{"outer", 0}, StopCase{"middle", 1}, StopCase{"inner", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers a routine that has ended, one that was never started, and a list that holds nothing at
// all. A false result goes together with an untouched handle, so the caller can tell that nothing
// was stopped.
TEST(MiniCoroutine, StoppingARoutineThatIsNotListedKeepsTheHandle) {
  Trace t;
  MiniCoroutine list;
  list.Add(Steps(t, "z", 5));
  Routine ended = list.Add(Steps(t, "e", 2));
  Settle(list, t);
  list.Run();
  Routine copy = ended;
  EXPECT_FALSE(list.Stop(copy));
  EXPECT_EQ(copy, ended);
  Routine never = Steps(t, "n", 3);
  EXPECT_FALSE(list.Stop(never));
  EXPECT_TRUE(never);
  MiniCoroutine empty;
  EXPECT_FALSE(empty.Stop(never));
}

// Takes the victim by reference because the handles exist only after all routines have been added.
// It is read on the second step and not during Add.
Routine StopsOnSecondStep(Trace& t, MiniCoroutine& list, Routine& victim) {
  t.Add("b1");
  co_yield nullptr;
  t.Add("b2");
  list.Stop(victim);
  for (;;) co_yield nullptr;
}

struct StopDuringTickCase {
  const char* name;
  int victim;                  // slot of the routine stopped by slot 1's step
  int32_t run_num_after;       // after the tick in which it was stopped
  std::vector<int> survivors;  // slots, in order, of the routines left
};
class StopDuringTick : public ::testing::TestWithParam<StopDuringTickCase> {};

// Slot 1 does the stopping. Slot 3 is still ahead, so the tick finds it empty and ends with 3.
// Slot 0 has been passed and slot 1 is in the middle of its own step, so both are noticed one tick
// later and the count stays at 4 until then.
TEST_P(StopDuringTick, TheEmptiedSlotIsCountedWhenTheTickReachesItAndOrderHolds) {
  const auto& c = GetParam();
  Trace t;
  MiniCoroutine list;
  Routine victim;
  Routine r[4];
  r[0] = list.Add(Forever());
  r[1] = list.Add(StopsOnSecondStep(t, list, victim));
  r[2] = list.Add(Forever());
  r[3] = list.Add(Forever());
  // Must be set before the tick that runs the second step. `r` keeps its own handles, so a stopped
  // routine stays alive even while it is stopping itself.
  victim = r[c.victim];
  Settle(list, t);
  list.Run();
  EXPECT_EQ(list.runNum(), c.run_num_after);
  std::vector<RoutineBase*> expected;
  for (int i : c.survivors) expected.push_back(r[i].get());
  std::vector<RoutineBase*> got;
  for (RoutineBase* p : Slots(list))
    if (p) got.push_back(p);
  EXPECT_EQ(got, expected);
  list.Run();
  EXPECT_EQ(list.runNum(), 3) << "counted by the next tick at the latest";
  EXPECT_EQ(Slots(list), expected);
}
INSTANTIATE_TEST_SUITE_P(
    MiniCoroutine, StopDuringTick,
    ::testing::Values(StopDuringTickCase{"after_the_current_slot", 3, 3, {0, 1, 2}},
                      StopDuringTickCase{"before_the_current_slot", 0, 4, {1, 2, 3}},
                      StopDuringTickCase{"the_current_slot", 1, 4, {0, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

Routine ThrowsOnSecondStep(Trace& t) {
  t.Add("f1");
  co_yield nullptr;
  throw std::runtime_error("broken step");
}

// The trace name "b" belongs to the routine that Starter adds, whereas the variable `b` is the one
// that throws. The exception leaves the loop before compaction and before the marks are cleared,
// so the list must stay usable in that half-done state.
TEST(MiniCoroutine, AFailureLeavesTheTickAtOnceAndTheNextTickMendsTheList) {
  Trace t;
  MiniCoroutine list;
  Routine started;
  Routine a = list.Add(Starter(t, list, started));
  list.Add(Steps(t, "e", 2));
  Routine b = list.Add(ThrowsOnSecondStep(t));
  Routine c = list.Add(Steps(t, "c", 9));
  Settle(list, t);
  t.Take();

  EXPECT_THROW(list.Run(), std::runtime_error);
  EXPECT_EQ(t.Take(), (Steps_t{"a2", "b1", "e2"})) << "the routine after the failing one is not reached";
  // Still the four routines added above plus the one started in this tick. The slot of "e", which
  // ended on e2, is already empty but still counted.
  EXPECT_EQ(list.runNum(), 5);
  EXPECT_EQ(Slots(list), (std::vector<RoutineBase*>{a.get(), nullptr, b.get(), c.get(), started.get()}))
      << "nothing counted or compacted";

  // a3 ends the first routine, the failed one is dropped and c takes its step. This tick runs to
  // its end, so it also compacts the slots and clears the mark left on the started routine.
  list.Run();
  EXPECT_EQ(t.Take(), (Steps_t{"a3", "c2"})) << "appended in the broken tick: still marked, so skipped once more";
  EXPECT_EQ(Slots(list), (std::vector<RoutineBase*>{c.get(), started.get()}))
      << "the failed routine reads finished and is dropped";
  list.Run();
  EXPECT_EQ(t.Take(), (Steps_t{"c3", "b2"}));
}

TEST(MiniCoroutine, AskingFollowsTheRoutineItWaitsFor) {
  Trace t;
  MiniCoroutine list;
  Routine child = Steps(t, "c", 3);
  // The child is a parameter, so the coroutine holds its own handle after the lambda object is
  // gone.
  Routine waiter = [](Routine c) -> Routine { co_yield c; }(child);
  waiter.Advance();  // waits for child, but is in no list
  list.Add(child);
  EXPECT_TRUE(list.IsExsits(waiter)) << "its current value is listed";
  // The answer comes from the routine's current value: the waiter last yielded the child, while
  // the child has yielded no routine and gives an empty handle.
  EXPECT_EQ(list.GetNestCoroutine(waiter), child);
  EXPECT_FALSE(list.GetNestCoroutine(child));
}

TEST(MiniCoroutine, AFullArrayDoublesAndKeepsItsOrder) {
  // Starts with two slots: the third routine doubles the array to 4 and the fifth to 8. Routines
  // that never end are used so that no slot is freed on the way.
  MiniCoroutine list(2);
  std::vector<RoutineBase*> added;
  for (int i = 0; i < 5; ++i) added.push_back(list.Add(Forever()).get());
  EXPECT_EQ(list.coroutines().size(), 8u);
  EXPECT_EQ(Slots(list), added);
  list.Run();
  EXPECT_EQ(Slots(list), added);
  EXPECT_EQ(MiniCoroutine().coroutines().size(), size_t(MiniCoroutine::INITIAL_COROUTINE_SIZE));
}

}  // namespace
}  // namespace Orvane::test
