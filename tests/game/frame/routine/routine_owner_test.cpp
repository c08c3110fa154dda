// A routine written as a member coroutine of a component ends once the
// component is destroyed, without being resumed into the freed object.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "tests/game/frame/routine/routine_test_util.h"

namespace Orvane::test {

// Every step reads and writes the component, so a resumption after its
// destruction would touch freed memory (and show under the sanitizers).
class Walker : public eng::Component {
  ENG_COMPONENT(Walker, eng::Component)
 public:
  mutable int steps = 0;

  Routine Walk() {
    for (;;) {
      ++steps;
      co_yield nullptr;
    }
  }
  Routine WaitThenWalk(float seconds) {
    ++steps;
    co_yield Wait::Seconds(seconds);
    ++steps;
  }
  Routine NestedWalk() {
    ++steps;
    co_yield Walk();
    ++steps;
  }
  Routine Look() const {
    for (;;) {
      ++steps;
      co_yield nullptr;
    }
  }
};
ENG_REGISTER(Walker)

namespace {

// A free routine watching the object passed to it.
Routine Follow(Walker& w) {
  for (;;) {
    ++w.steps;
    co_yield nullptr;
  }
}

constexpr float kPhysicsFrame = 0.02f;

class RoutineOwner : public ::testing::Test {
 protected:
  RoutineOwner() : walker(eng::GameObject::Create("walker")->AddComponent<Walker>()) {}

  // Destroys the walker at the end of one frame, and checks it is gone.
  void DestroyWalker() {
    eng::Destroy(walker->gameObject());
    world.Frame(kPhysicsFrame);
    ASSERT_EQ(eng::GameObject::Find("walker"), nullptr);
  }

  eng::World world;
  Walker* walker;
};

struct OwnerCase {
  const char* name;
  Routine (*make)(Walker&);
};
class OwnedRoutine : public RoutineOwner, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(OwnedRoutine, EndsAtItsNextAdvanceOnceItsOwnerIsDestroyed) {
  Routine r = Co::Run(GetParam().make(*walker));
  world.Frame(kPhysicsFrame);
  world.Frame(kPhysicsFrame);
  EXPECT_GE(walker->steps, 2);
  EXPECT_TRUE(Co::IsRun(r));
  DestroyWalker();
  world.Frame(kPhysicsFrame);
  EXPECT_FALSE(Co::IsRun(r));
  EXPECT_EQ(Co::manager()->totalRunNum(), 0);
  EXPECT_FALSE(r.Advance()) << "it stays finished";
}
INSTANTIATE_TEST_SUITE_P(Routine, OwnedRoutine,
                         ::testing::Values(OwnerCase{"member", [](Walker& w) { return w.Walk(); }},
                                           OwnerCase{"const_member", [](Walker& w) { return w.Look(); }},
                                           OwnerCase{"object_parameter", [](Walker& w) { return Follow(w); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineOwner, AParentWaitingOnAPlainChildEndsWhenTheChildEndsWithoutResuming) {
  Routine r = Co::Run(walker->WaitThenWalk(0.1f));
  EXPECT_EQ(walker->steps, 1);
  DestroyWalker();
  EXPECT_TRUE(Co::IsRun(r)) << "the wait itself does not belong to the walker";
  for (int i = 0; i < 10; ++i) world.Frame(kPhysicsFrame);
  EXPECT_FALSE(Co::IsRun(r));
  EXPECT_TRUE(Co::manager()->coroutines(CoroutineManager::eType::Update).nestTable().empty());
}

TEST_F(RoutineOwner, AParentWaitingOnAChildOfTheSameOwnerEndsWithIt) {
  Routine r = Co::Run(walker->NestedWalk());
  EXPECT_EQ(walker->steps, 2) << "parent and child took their first steps";
  world.Frame(kPhysicsFrame);
  DestroyWalker();
  world.Frame(kPhysicsFrame);
  EXPECT_FALSE(Co::IsRun(r));
  EXPECT_EQ(Co::manager()->totalRunNum(), 0);
  EXPECT_TRUE(Co::manager()->coroutines(CoroutineManager::eType::Update).nestTable().empty());
}

TEST_F(RoutineOwner, AFreeRoutineOutlivesObjectsItDoesNotTakeAsItsFirstParameter) {
  int steps = 0;
  Routine r = Co::Run(Each([&steps] { return ++steps, true; }));
  DestroyWalker();
  world.Frame(kPhysicsFrame);
  EXPECT_TRUE(Co::IsRun(r));
  EXPECT_EQ(steps, 2) << "its first step, the marked frame passed over, one more";
}

}  // namespace
}  // namespace Orvane::test
