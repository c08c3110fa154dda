/*
 * Checks how PartManager moves between parts: entering the first one, ending the old one before
 * the next is made, and handling requests that come too early or name a part with no class.
 * SlowPart stretches its set-up and ending over several frames and writes each step to a shared
 * journal, so tests can look at the manager in mid-transition and compare the order of steps
 * afterwards. The fixture registers the part classes before the first frame runs, because that
 * frame already starts a transition.
 */
#include "game/frame/part/part_manager.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/frame/routine/co.h"

namespace parttest {
using Orvane::PartArguments;
using Orvane::Routine;

// One list for the whole program, so entries stay from test to test until something clears it.
std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}

// A part whose set-up and ending each take a few frames.
class SlowPart : public Orvane::PartBase {
  ENG_COMPONENT(SlowPart, Orvane::PartBase)
 public:
  void Initialize() override { journal().push_back(gameObject()->name() + ".Initialize"); }
  // Logs the "from" argument, or a dash without one, to show that the arguments of a request reach
  // the new part. They are taken by value, so the coroutine keeps its own copy across the yields.
  Routine Setup(PartArguments args) override {
    journal().push_back(gameObject()->name() + ".Setup " + (args.count("from") ? args["from"] : "-"));
    for (int i = 0; i < 3; ++i) co_yield nullptr;
    journal().push_back(gameObject()->name() + ".SetupDone");
  }
  Routine Execute() override { co_return; }
  // Writes an entry on each side of the two yields. The next part's Initialize must come after the
  // second entry, which proves that the manager waits for the ending to finish and doesn't merely
  // start it.
  Routine OnTerminate() override {
    journal().push_back(gameObject()->name() + ".OnTerminate");
    co_yield nullptr;
    co_yield nullptr;
    journal().push_back(gameObject()->name() + ".Terminated");
  }
};
ENG_REGISTER(SlowPart)
}  // namespace parttest

using Orvane::PartManager;
using ePart = Orvane::PartDefinitions::ePart;

class PartManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parttest::journal().clear();
    PartManager::RegisterPartClass("Part_Logo", &parttest::SlowPart::StaticType());
    PartManager::RegisterPartClass("Part_Main", &parttest::SlowPart::StaticType());
  }
  // Registrations are not tied to the world and would outlast the test, so null takes them away
  // again.
  void TearDown() override {
    PartManager::RegisterPartClass("Part_Logo", nullptr);
    PartManager::RegisterPartClass("Part_Main", nullptr);
  }
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(1.0f / 60.0f);
  }
  eng::World world;
};

TEST_F(PartManagerTest, EntersTheStartPartWhenTheSceneStarts) {
  PartManager* pm = PartManager::instance();
  EXPECT_EQ(pm->gameObject()->name(), "PartManager");
  RunFrames(1);  // Start begins the transition
  EXPECT_TRUE(pm->isTransiting);
  // Setup alone yields three times, so the transition can't be over after the first frame.
  RunFrames(6);
  EXPECT_FALSE(pm->isTransiting);
  ASSERT_TRUE(pm->currentExecutePart);
  eng::GameObject* part = pm->currentExecutePart->gameObject();
  EXPECT_EQ(part->name(), "Part_Logo");
  EXPECT_EQ(pm->currentExecutePart->menuRoot->gameObject()->name(), "Part_Logo_MenuRoot");
  EXPECT_EQ(pm->currentExecutePart->menuRoot->parent(), part->transform());
  EXPECT_EQ(pm->currentPart, ePart::Logo);
}

TEST_F(PartManagerTest, TransitionEndsTheOldPartBeforeMakingTheNext) {
  PartManager* pm = PartManager::instance();
  RunFrames(8);
  ASSERT_TRUE(pm->currentExecutePart);
  // Refs to the part and to a menu under its menu root, taken now because both should be gone
  // after the transition.
  eng::Ref<eng::GameObject> logo(pm->currentExecutePart->gameObject());
  eng::GameObject* menu = eng::GameObject::Create("Canvas_Loading");
  menu->transform()->SetParent(pm->currentExecutePart->menuRoot.get());
  eng::Ref<eng::GameObject> menuRef(menu);

  std::vector<std::string> hooks;
  // The hook returns an empty routine: it does its work in the call and leaves the manager nothing
  // to wait for.
  pm->setCallbackOnTerminatePart([&]() -> Orvane::Routine {
    hooks.push_back("terminate");
    return nullptr;
  });
  pm->setCallbackOnInitializePart([&]() -> Orvane::Routine {
    hooks.push_back("initialized");
    return nullptr;
  });
  // Drops the entries from entering Logo, so the comparison below covers this transition alone.
  parttest::journal().clear();
  pm->RequestTransition(ePart::Main, {{"from", "logo"}});
  EXPECT_FALSE(pm->currentExecutePart) << "no live part during a transition";
  RunFrames(10);

  EXPECT_EQ(parttest::journal(),
            (std::vector<std::string>{"Part_Logo.OnTerminate", "Part_Logo.Terminated", "Part_Main.Initialize",
                                      "Part_Main.Setup logo", "Part_Main.SetupDone"}));
  EXPECT_EQ(hooks, (std::vector<std::string>{"terminate", "initialized"}));
  EXPECT_FALSE(logo) << "the old part's object is destroyed";
  EXPECT_FALSE(menuRef) << "and its menus with it";
  EXPECT_EQ(pm->currentPart, ePart::Main);
  // previewPart holds the part that was just left.
  EXPECT_EQ(pm->previewPart, ePart::Logo);
  EXPECT_EQ(pm->currentExecutePart->gameObject()->name(), "Part_Main");
}

// The request arrives while Logo is still being set up. It changes nextPart but doesn't redirect
// the running transition, nor is it carried out when that one ends.
TEST_F(PartManagerTest, ARequestDuringATransitionOnlyRecordsTheNextPart) {
  PartManager* pm = PartManager::instance();
  RunFrames(1);
  ASSERT_TRUE(pm->isTransiting);
  pm->RequestTransition(ePart::Main);
  EXPECT_EQ(pm->nextPart, ePart::Main);
  RunFrames(10);
  EXPECT_EQ(pm->currentPart, ePart::Logo) << "no second transition started";
  int setups = 0;
  // The space after ".Setup" keeps ".SetupDone" entries out of the count.
  for (const std::string& s : parttest::journal()) setups += s.find(".Setup ") != std::string::npos;
  EXPECT_EQ(setups, 1);
}

// Takes away the class that SetUp registered for Main. Logo is still left and currentPart still
// moves to Main, but no object is made for it.
TEST_F(PartManagerTest, APartWithoutAClassEndsTheTransitionWithNoLivePart) {
  PartManager::RegisterPartClass("Part_Main", nullptr);
  PartManager* pm = PartManager::instance();
  RunFrames(8);
  pm->RequestTransition(ePart::Main);
  RunFrames(6);
  EXPECT_FALSE(pm->isTransiting);
  EXPECT_FALSE(pm->currentExecutePart);
  EXPECT_EQ(pm->currentPart, ePart::Main);
  EXPECT_EQ(eng::GameObject::Find("Part_Main"), nullptr);
}

// Registering a type that is not a part leaves the lookup at null, the same answer as for an
// unknown name.
TEST_F(PartManagerTest, OnlyPartClassesCanBeParts) {
  EXPECT_EQ(PartManager::FindPartClass("Part_Unknown"), nullptr);
  PartManager::RegisterPartClass("Part_Odd", &eng::Transform::StaticType());
  EXPECT_EQ(PartManager::FindPartClass("Part_Odd"), nullptr);
  PartManager::RegisterPartClass("Part_Odd", nullptr);
}

// The manager must be placed before the first call to instance(), which in the other tests
// supplies one without any being placed.
TEST_F(PartManagerTest, InstanceFindsAManagerPlacedInTheScene) {
  auto* placed = eng::GameObject::Create("Boot")->AddComponent<PartManager>();
  EXPECT_EQ(PartManager::instance(), placed);
}
