// Switching between the home screen's sub menus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/frame/routine/co.h"
#include "game/ui/menu/menu_base.h"
#include "game/ui/menu/sub_menu_controller.h"
#include "tests/game/ui/ui_test_util.h"

using namespace Orvane;
using K = eSubMenuKind;

namespace {

// Stands in for the camera as both a component and the interface the controller calls. It records
// the argument of each call in order and moves nothing.
class FakeCamera : public eng::Component, public ISkinListCamera {
  ENG_COMPONENT(FakeCamera, eng::Component)
 public:
  std::vector<bool> moves;
  void SkinListCamera(bool is_reverse) override { moves.push_back(is_reverse); }
};
ENG_REGISTER(FakeCamera)

class SubMenuTest : public uitest::WorldTest {
 protected:
  void SetUp() override {
    camera = eng::GameObject::Create("MainCamera")->AddComponent<FakeCamera>();
    controller = SubMenuController::instance();
    // One fake fills both parameters, so the calls can be read back from a single list.
    controller->SetCamera(camera, camera);
    for (K k : {K::Home, K::Skin, K::CharaSkin, K::Gallery}) {
      // The name is built from the kind's number, and the lambdas copy it because it goes out of
      // scope with the loop pass. Skin, for example, logs "open1".
      const std::string n = std::to_string(int(k));
      controller->RegisterOpenAction(k, [this, n]() -> Routine { return Log("open" + n); });
      controller->RegisterCloseAction(k, [this, n]() -> Routine { return Log("close" + n); });
    }
  }
  // Writes to the journal at the moment of the call and returns an empty routine. The journal
  // therefore shows the order in which the controller called its actions, without any frames.
  Routine Log(std::string what) {
    journal.push_back(what);
    return Routine();
  }
  FakeCamera* camera = nullptr;
  SubMenuController* controller = nullptr;
  std::vector<std::string> journal;
};

// One transition and the camera calls it should cause. An empty list means that the camera must be
// left alone.
struct MoveCase {
  const char* name;
  K from, to;
  std::vector<bool> moves;  // SkinListCamera arguments, in order
};

class CameraMoveTable : public SubMenuTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(CameraMoveTable, MovesTheCameraOnlyBetweenTheListAndTheRest) {
  const MoveCase& k = GetParam();
  // The controller starts at Home, so that case needs no preparation. Other starting points are
  // reached by a real transition, whose camera calls and journal entries are cleared before the
  // one under test.
  if (k.from != K::Home) controller->Transition(k.from);
  camera->moves.clear();
  journal.clear();
  controller->Transition(k.to);
  EXPECT_EQ(camera->moves, k.moves) << k.name;
  EXPECT_EQ(controller->currentMenu(), k.to);
  // Exactly two entries are allowed, so a repeated or additional action fails as well as a wrong
  // order.
  const std::vector<std::string> order{"close" + std::to_string(int(k.from)), "open" + std::to_string(int(k.to))};
  EXPECT_EQ(journal, order) << "the current menu's close starts before the next opens";
}

// Entering Skin or CharaSkin from outside gives false, leaving them gives true, and moving between
// the two gives nothing. The Gallery rows are not symmetric: Home to Gallery gives true, while
// Gallery to Home gives no call.
INSTANTIATE_TEST_SUITE_P(Transitions, CameraMoveTable,
                         ::testing::Values(MoveCase{"HomeToSkin", K::Home, K::Skin, {false}},
                                           MoveCase{"HomeToCharaSkin", K::Home, K::CharaSkin, {false}},
                                           MoveCase{"GalleryToSkin", K::Gallery, K::Skin, {false}},
                                           MoveCase{"SkinToCharaSkin", K::Skin, K::CharaSkin, {}},
                                           MoveCase{"SkinToHome", K::Skin, K::Home, {true}},
                                           MoveCase{"CharaSkinToGallery", K::CharaSkin, K::Gallery, {true}},
                                           MoveCase{"HomeToGallery", K::Home, K::Gallery, {true}},
                                           MoveCase{"GalleryToHome", K::Gallery, K::Home, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SubMenuTest, ASecondRegistrationOfAKindIsIgnored) {
  // SetUp has already registered an action for Skin. The journal's last entry is the open action,
  // since close is logged first, and it must come from the first registration.
  controller->RegisterOpenAction(K::Skin, [this]() -> Routine { return Log("other"); });
  controller->Transition(K::Skin);
  EXPECT_EQ(journal.back(), "open1");
}

// With real menus: the next sub menu opens in the same frame while the
// previous one plays "out", and a menu left and re-entered at once reopens
// only after its close has finished.
class SubMenuWithMenusTest : public uitest::WorldTest {
 protected:
  // The tweens are added before Initialize and the object is still active while it runs. Only then
  // is the menu switched off, ready to be opened.
  MenuBase* MakeMenu(const char* name) {
    eng::GameObject* g = eng::GameObject::Create(name);
    auto* m = g->AddComponent<MenuBase>();
    auto* out = MakeTween(g, "out");
    out->_duration = 0.5f;
    MakeTween(g, "in")->_duration = 0.5f;
    Co::Run(m->Initialize());
    g->SetActive(false);
    return m;
  }
  // The actions hand the menu's own routines to the controller. They hold a plain pointer, so the
  // menu must live as long as transitions can reach it.
  void Register(K kind, MenuBase* m) {
    auto* c = SubMenuController::instance();
    c->RegisterOpenAction(kind, [m] { return m->OpenSubMenu(); });
    c->RegisterCloseAction(kind, [m] { return m->CloseSubMenu(); });
  }
};

// No action is registered in this fixture until Register is called. The transition still changes
// the current menu and reports both gaps in the log.
TEST_F(SubMenuWithMenusTest, AKindWithoutActionsIsPassedOverQuietly) {
  eng::ScopedLogCapture log;
  SubMenuController::instance()->Transition(K::Skin);
  EXPECT_EQ(SubMenuController::instance()->currentMenu(), K::Skin);
  EXPECT_TRUE(log.contains("no close action for Home"));
  EXPECT_TRUE(log.contains("no open action for Skin"));
}

TEST_F(SubMenuWithMenusTest, NextOpensWhilePreviousCloses) {
  MenuBase* home = MakeMenu("Canvas_Title");
  MenuBase* skin = MakeMenu("Canvas_SkinList");
  Register(K::Home, home);
  Register(K::Skin, skin);
  // Home is opened directly because the controller already counts it as current and has not run
  // its open action.
  Co::Run(home->Open());
  Frames(4);
  ASSERT_TRUE(home->isOpenWithoutClosing());

  SubMenuController::instance()->Transition(K::Skin);
  EXPECT_FALSE(home->isOpenWithoutClosing());
  EXPECT_TRUE(home->isOpen()) << "playing \"out\"";
  EXPECT_TRUE(skin->isOpen()) << "opening in the same frame";

  SubMenuController::instance()->Transition(K::Home);  // back at once
  // One frame is too short for the 0.5 s "out", so home is still closing when it is asked to open
  // again.
  Frames(1);
  EXPECT_TRUE(home->isOpen());
  EXPECT_FALSE(home->isOpenWithoutClosing()) << "still closing: it reopens only afterwards";
  // By now home has finished closing and has reopened, and skin, sent away by the second
  // transition, has closed.
  Frames(6);
  EXPECT_TRUE(home->isOpenWithoutClosing());
  EXPECT_FALSE(skin->isOpen());
}

}  // namespace
