/*
 * Tests CoDelegate, a list of callables that each make a Routine, which Run starts together and
 * RunOrder one after another. The callables write their steps to one shared trace, reached through
 * a global that the fixture sets and clears. The tests then compare that trace with the order
 * expected from Co::Run and the frames that follow.
 */
#include "game/frame/routine/co_delegate.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/frame/routine/co.h"
#include "tests/game/frame/routine/routine_test_util.h"

namespace Orvane::test {

// A global because the functions stored in a delegate take no arguments and so cannot be handed
// the fixture's trace.
inline Trace* g_delegate_trace = nullptr;

class Opener : public eng::Component {
  ENG_COMPONENT(Opener, eng::Component)
 public:
  Routine Open() { return Steps(*g_delegate_trace, "o", 2); }
  Routine Close() { return Steps(*g_delegate_trace, "c", 1); }
};
ENG_REGISTER(Opener)

namespace {

Routine FreeOne() { return Steps(*g_delegate_trace, "f", 2); }
Routine FreeTwo() { return Steps(*g_delegate_trace, "g", 1); }

struct Plain {
  Routine Show() { return Steps(*g_delegate_trace, "s", 1); }
};

class CoDelegateTest : public ::testing::Test {
 protected:
  CoDelegateTest() { g_delegate_trace = &t; }
  ~CoDelegateTest() override { g_delegate_trace = nullptr; }
  // Stops at 20 frames, so a routine that never ends fails the comparison and does not hang the
  // test.
  int FramesUntilEnded(const Routine& r) {
    int frames = 0;
    for (; Co::IsRun(r) && frames < 20; ++frames) world.Frame(0.02f);
    return frames;
  }

  eng::World world;
  Trace t;
};

TEST_F(CoDelegateTest, RunStartsEveryDelegateAtOnceAndWaitsForAll) {
  CoDelegate d;
  d += &FreeOne;
  d += &FreeTwo;
  Routine r = Co::Run(d.Run());
  EXPECT_EQ(t.Take(), (Steps_t{"f1", "g1"}));
  ASSERT_EQ(d.runList().size(), 2u);
  EXPECT_TRUE(Co::IsRun(r));
  EXPECT_EQ(FramesUntilEnded(r), 2) << "the first frame passes over routines started outside a tick";
  EXPECT_EQ(t.Take(), (Steps_t{"f2"}));
}

TEST_F(CoDelegateTest, RunOrderWaitsForEachBeforeCallingTheNext) {
  CoDelegate d;
  d += &FreeOne;
  d += &FreeTwo;
  Routine r = Co::Run(d.RunOrder());
  EXPECT_EQ(t.Take(), (Steps_t{"f1"}));
  FramesUntilEnded(r);
  EXPECT_EQ(t.Take(), (Steps_t{"f2", "g1"}));
}

TEST_F(CoDelegateTest, RemovingTakesTheLastEqualDelegate) {
  Opener* opener = eng::GameObject::Create("menu")->AddComponent<Opener>();
  Plain plain;
  RoutineDelegate lambda = [] { return Steps(*g_delegate_trace, "l", 1); };
  CoDelegate d;
  d += &FreeOne;
  d += RoutineDelegate(opener, &Opener::Open);
  d += RoutineDelegate(opener, &Opener::Close);
  d += RoutineDelegate(&plain, &Plain::Show);
  d += lambda;
  d += &FreeOne;
  d -= &FreeTwo;  // not there
  // Every lambda expression has its own type, so this one can equal nothing in the list. The named
  // `lambda` can be removed below because the same RoutineDelegate was added.
  d -= [] { return Routine(); };  // a different callable
  EXPECT_EQ(d.size(), 6u);
  d -= RoutineDelegate(opener, &Opener::Open);
  d -= RoutineDelegate(&plain, &Plain::Show);
  d -= lambda;
  d -= &FreeOne;
  EXPECT_EQ(d.size(), 2u);
  Co::Run(d.Run());
  EXPECT_EQ(t.Take(), (Steps_t{"f1", "c1"})) << "the earlier FreeOne and Close are left";
}

TEST_F(CoDelegateTest, AMemberDelegateOfADestroyedComponentMakesNothing) {
  Opener* opener = eng::GameObject::Create("menu")->AddComponent<Opener>();
  RoutineDelegate open(opener, &Opener::Open);
  EXPECT_TRUE(open());
  eng::Destroy(opener);
  // The component is asked for again only after a full frame, which lets the requested destruction
  // take place.
  world.Frame(0.02f);
  EXPECT_FALSE(open());
  CoDelegate d;
  d += open;
  d += &FreeTwo;
  t.Take();
  // The dead delegate contributes no routine and FreeTwo ends on its first step, so nothing is
  // left to wait for.
  EXPECT_FALSE(Co::IsRun(Co::Run(d.Run())));
  EXPECT_EQ(t.Take(), (Steps_t{"g1"}));
}

TEST_F(CoDelegateTest, DelegatesChangingTheListWhileItRunsDoNotDisturbIt) {
  CoDelegate d;
  // The callable grows the list that is being run. The size goes from 2 to 3 when RunOrder calls
  // it and to 4 when Run calls it again, so both must iterate in a way that survives the append.
  d += [&d] {
    d += &FreeTwo;
    return FreeOne();
  };
  d += &FreeOne;
  Co::Run(d.RunOrder());
  Routine r = Co::Run(d.Run());
  EXPECT_EQ(d.size(), 4u);
  FramesUntilEnded(r);
  EXPECT_FALSE(t.steps.empty());
}

}  // namespace
}  // namespace Orvane::test
