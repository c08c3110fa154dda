/*
 * Checks the one-instance-per-world rule of SingletonComponent through a small manager that counts
 * its awakenings. Each test makes its own World first; instance() then returns the current
 * manager, adopts an object bearing the class name, or creates one.
 */
#include "game/frame/singleton_component.h"

#include <gtest/gtest.h>

#include "engine/core/type.h"

namespace Orvane {
class CounterManager : public SingletonComponent<CounterManager> {
  ENG_COMPONENT(CounterManager, SingletonComponent<CounterManager>)
 public:
  int awakened = 0;
  // Runs only for the copy that becomes the instance, so awakened stays 0 on a duplicate.
  void OnAwake() override { ++awakened; }
};
ENG_REGISTER(CounterManager)
}  // namespace Orvane

using Orvane::CounterManager;

TEST(SingletonComponent, MadeOnFirstUseOnAnObjectNamedAfterTheClass) {
  eng::World world;
  EXPECT_FALSE(CounterManager::IsAvailable());
  CounterManager* m = CounterManager::instance();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->gameObject()->name(), "Orvane.CounterManager");
  EXPECT_EQ(m->awakened, 1);
  EXPECT_EQ(CounterManager::instance(), m);
  EXPECT_TRUE(CounterManager::IsAvailable());
}

TEST(SingletonComponent, ASecondCopyRemovesItselfAndLeavesItsObject) {
  eng::World world;
  CounterManager* first = CounterManager::instance();
  eng::GameObject* other = eng::GameObject::Create("other");
  CounterManager* second = other->AddComponent<CounterManager>();
  EXPECT_EQ(second->awakened, 0);
  // The duplicate is removed by the end of this frame, so second must not be used past this point,
  // though its object lives on.
  world.Frame(0.02f);
  EXPECT_EQ(other->GetComponent<CounterManager>(), nullptr);
  EXPECT_EQ(eng::GameObject::Find("other"), other);
  EXPECT_EQ(CounterManager::instance(), first);
}

TEST(SingletonComponent, FindsAnExistingObjectByName) {
  eng::World world;
  eng::GameObject* g = eng::GameObject::Create("Orvane.CounterManager");
  EXPECT_EQ(CounterManager::instance()->gameObject(), g);
}

TEST(SingletonComponent, EachWorldHasItsOwn) {
  { eng::World w; CounterManager::instance(); }
  eng::World world;
  EXPECT_FALSE(CounterManager::IsAvailable()) << "the old world's manager is gone with it";
}
