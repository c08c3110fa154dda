// Opening and closing menus with their tween groups.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/canvas/canvas.h"
#include "game/frame/routine/co.h"
#include "game/ui/menu/menu_base.h"
#include "game/ui/widgets/blocking_graphic.h"
#include "game/ui/widgets/camera_holder.h"
#include "tests/game/ui/ui_test_util.h"

using namespace Orvane;
using Orvane::uitest::RecordingTween;

namespace {

// Opens and closes a menu by script and watches its tween groups, in frames of a quarter of a
// second. Initialize collects the tweens and pauses them; Open then plays "in" and "any", and
// Close plays "out" before the menu is switched off. Counters fed by the tweens' finish events
// tell how often a group played to its end. Starting a routine runs its first step at once, while
// later steps need frames, so many checks depend on the exact number of frames before them.
class MenuBaseTest : public uitest::WorldTest {
 protected:
  void SetUp() override {
    root = Ui("Canvas_Test", nullptr);
    root->AddComponent<eng::Canvas>()->renderMode = eng::RenderMode::ScreenSpaceCamera;
    menu = root->AddComponent<MenuBase>();
    eng::GameObject* panel = Ui("Panel", root->transform());
    in = Timed(panel, "in", 0.5f);
    out = Timed(panel, "out", 0.5f);
    any = Timed(Ui("Deco", root->transform()), "any", 1.0f);
    // A looping tween has no end, so an Open that waited for "any" would never finish.
    any->_play_type = Tween::ePlayType::Loop;
    eng::GameObject* hidden = Ui("Hidden", root->transform());
    hiddenIn = Timed(hidden, "in", 0.5f);
    // Switched off before Initialize runs, so its tween is passed over when the others are
    // collected.
    hidden->SetActive(false);
    mask = Ui("Mask", root->transform())->AddComponent<BlockingGraphic>();
    mask->raycastTarget = false;
    // Called once the mask exists, because the input mask test uses it without ever running
    // Initialize.
    menu->AuthoringDefaults();
  }
  eng::GameObject* Ui(const char* name, eng::Transform* parent) {
    eng::GameObject* g = world.CreateObject(name, nullptr, &eng::RectTransform::StaticType());
    if (parent) g->transform()->SetParent(parent, false);
    return g;
  }
  // The counter is picked once, by group name, and the listener keeps its address. The hidden
  // tween is in group "in" too, so it would add to inDone if it were ever played.
  RecordingTween* Timed(eng::GameObject* on, const char* group, float duration) {
    RecordingTween* t = MakeTween(on, group);
    t->_duration = duration;
    t->setEnabled(true);  // running until the menu pauses it
    int* counter = std::string(group) == "in" ? &inDone : std::string(group) == "out" ? &outDone : &anyDone;
    t->onFinished.AddListener([counter] { ++*counter; });
    return t;
  }
  // Initialised once while active, then closed, as the main part leaves menus.
  void InitializeClosed() {
    // No frame is run: the tweens are already collected after the first step. The menu must still
    // be active here, since tweens under an inactive object are left out.
    Co::Run(menu->Initialize());
    root->SetActive(false);
  }
  // "O" opens, "C" closes, "fN" runs N frames of 0.25 s.
  void Run(const std::string& script) {
    // The steps run strictly in order, and "O" and "C" let no time pass themselves. A second "O"
    // or "C" replaces the stored routine, so lastOpen and lastClose stand for the latest call.
    std::istringstream words(script);
    std::string w;
    while (words >> w) {
      if (w == "O") lastOpen = Co::Run(menu->Open());
      else if (w == "C") lastClose = Co::Run(menu->Close());
      else if (w[0] == 'f') Frames(std::stoi(w.substr(1)));
    }
  }

  eng::GameObject* root = nullptr;
  MenuBase* menu = nullptr;
  RecordingTween *in = nullptr, *out = nullptr, *any = nullptr, *hiddenIn = nullptr;
  BlockingGraphic* mask = nullptr;
  int inDone = 0, outDone = 0, anyDone = 0;
  Routine lastOpen, lastClose;
};

TEST_F(MenuBaseTest, InitializeCollectsAndPausesTheActiveTweens) {
  Co::Run(menu->Initialize());
  ASSERT_TRUE(menu->tweens().has_value());
  // The three are "in", "out" and "any".
  EXPECT_EQ(menu->tweens()->size(), 3u) << "the tween under an inactive child is not collected";
  for (const auto& t : *menu->tweens()) EXPECT_FALSE(t->enabled());
  EXPECT_TRUE(hiddenIn->enabled()) << "left alone";
  EXPECT_EQ(menu->_canvas.get(), root->GetComponent<eng::Canvas>());
  EXPECT_EQ(menu->_input_mask.get(), mask);
}

struct Script {
  const char* name;
  const char* steps;
  bool endsOpen;
  // How often each group played to its end, not how often it was started.
  int inDone, outDone;
};

class MenuScriptTable : public MenuBaseTest, public ::testing::WithParamInterface<Script> {};

// Besides the end state, both routines must have stopped, so a script has to end with enough
// frames for the last tween and the step that notices its end.
TEST_P(MenuScriptTable, EndsInTheExpectedState) {
  const Script& k = GetParam();
  InitializeClosed();
  Run(k.steps);
  EXPECT_EQ(menu->isOpen(), k.endsOpen) << k.name;
  EXPECT_EQ(inDone, k.inDone) << k.name << ": \"in\" plays";
  EXPECT_EQ(outDone, k.outDone) << k.name << ": \"out\" plays";
  EXPECT_FALSE(Co::IsRun(menu->opening())) << k.name;
  EXPECT_FALSE(Co::IsRun(menu->closing())) << k.name;
  EXPECT_EQ(hiddenIn->values.size(), 0u) << "a tween missed by Initialize is never driven";
}

// Closing during the opening, "O f1 C f6", still counts one finished "in": the opening is played
// out before "out" begins. Opening during the closing is ignored, so "O f5 C f1 O f6" ends closed
// with "in" played once.
INSTANTIATE_TEST_SUITE_P(
    Scripts, MenuScriptTable,
    ::testing::Values(Script{"OpenFromClosed", "O f5", true, 1, 0},
                      Script{"OpenAnOpenMenu", "O f5 O f5", true, 1, 0},
                      Script{"OpenWhileOpening", "O f1 O f5", true, 1, 0},
                      Script{"CloseDuringOpening", "O f1 C f6", false, 1, 1},
                      Script{"OpenDuringClosing", "O f5 C f1 O f6", false, 1, 1},
                      Script{"CloseAClosedMenu", "C f3", false, 0, 0},
                      Script{"CloseTwice", "O f5 C f1 C f6", false, 1, 1},
                      Script{"OpenAgainAfterClosing", "O f5 C f5 O f5", true, 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The "in" tween lasts 0.5 s and is over by the third frame, but the routine sees that only in the
// fourth, so the two are checked apart.
TEST_F(MenuBaseTest, OpeningWaitsForInAndStartsAnyWithoutWaiting) {
  InitializeClosed();
  Run("O");
  EXPECT_TRUE(menu->isOpen());
  EXPECT_TRUE(Co::IsRun(lastOpen));
  EXPECT_TRUE(in->enabled());
  EXPECT_TRUE(any->enabled());
  EXPECT_FALSE(out->enabled());
  Run("f3");  // "in" passes its end in the third frame
  EXPECT_FALSE(in->enabled());
  EXPECT_TRUE(Co::IsRun(lastOpen));
  Run("f1");
  EXPECT_FALSE(Co::IsRun(lastOpen));
  EXPECT_TRUE(any->enabled()) << "looping decorations go on";
  EXPECT_TRUE(menu->isOpenWithoutClosing());
}

TEST_F(MenuBaseTest, OpeningAnOpenMenuRestartsNothing) {
  InitializeClosed();
  Run("O f5");
  // No frame runs between this reading and the comparison, so only a restart could change the
  // time.
  const float anyTime = any->_current_time;
  Routine again = Co::Run(menu->Open());
  EXPECT_FALSE(Co::IsRun(again));
  EXPECT_FALSE(in->enabled());
  EXPECT_EQ(any->_current_time, anyTime);
}

// While "out" plays the menu still counts as open; isOpenWithoutClosing is what tells a closing
// menu from an open one.
TEST_F(MenuBaseTest, ClosingPlaysOutThenSwitchesTheMenuOff) {
  InitializeClosed();
  Run("O f5 C");
  EXPECT_TRUE(menu->isOpen());
  EXPECT_FALSE(menu->isOpenWithoutClosing());
  EXPECT_TRUE(out->enabled());
  Run("f3");
  EXPECT_TRUE(menu->isOpen()) << "the end of \"out\" is seen at the next step";
  Run("f1");
  EXPECT_FALSE(menu->isOpen());
  EXPECT_FALSE(Co::IsRun(lastClose));
}

TEST_F(MenuBaseTest, EmptyInGroupFinishesOpeningInTheFrameItStarts) {
  // Renamed before Initialize, so the menu never sees a tween in group "in". Nothing is then left
  // to wait for and Open ends in its first step.
  in->_group_name = "intro";  // nothing is left in "in"
  hiddenIn->_group_name = "intro";
  InitializeClosed();
  Run("O");
  EXPECT_TRUE(menu->isOpen());
  EXPECT_FALSE(Co::IsRun(lastOpen));
  EXPECT_TRUE(any->enabled()) << "\"any\" still plays";
  EXPECT_FALSE(in->enabled());
}

// Without Initialize there are no collected tweens to play, yet opening and closing still take
// frames: the menu stays open right after Close and is off two frames later.
TEST_F(MenuBaseTest, MenuNeverInitializedOpensAndClosesWithoutAnimation) {
  root->SetActive(false);
  Run("O");
  EXPECT_TRUE(menu->isOpen());
  EXPECT_TRUE(Co::IsRun(lastOpen)) << "waits a frame";
  // Started between ticks, a routine's first tick comes one frame later.
  Run("f2");
  EXPECT_FALSE(Co::IsRun(lastOpen));
  Run("C");
  EXPECT_TRUE(menu->isOpen());
  Run("f2");
  EXPECT_FALSE(menu->isOpen());
  EXPECT_FALSE(in->enabled());
}

TEST_F(MenuBaseTest, CanvasIsBoundToItsNamedCamera) {
  eng::Camera* cam = eng::GameObject::Create("UICamera")->AddComponent<eng::Camera>();
  cam->nearClipPlane = 0.3f;
  CameraHolder::instance()->Register("UICamera", cam);
  Co::Run(menu->Initialize());
  auto* canvas = root->GetComponent<eng::Canvas>();
  EXPECT_EQ(canvas->worldCamera.get(), cam);
  // The near clip of 0.3 plus a margin of 0.1, which keeps the canvas just beyond the plane where
  // the camera would cut it off.
  EXPECT_FLOAT_EQ(canvas->planeDistance, 0.4f);
}

// Two separate cases on one menu. First the camera name is not registered, so neither the camera
// nor the plane is set. Then the camera is found, but with the near clip option off the distance
// stays at 100.
TEST_F(MenuBaseTest, UnknownCameraOrNoNearClipLeavesThePlane) {
  auto* canvas = root->GetComponent<eng::Canvas>();
  menu->_camera_name = "SystemCamera";
  Co::Run(menu->Initialize());
  EXPECT_EQ(canvas->worldCamera.get(), nullptr);
  EXPECT_FLOAT_EQ(canvas->planeDistance, 100.0f);

  eng::Camera* cam = eng::GameObject::Create("SystemCamera")->AddComponent<eng::Camera>();
  CameraHolder::instance()->Register("SystemCamera", cam);
  menu->_allocate_to_camera_nearclip = false;
  Co::Run(menu->Initialize());
  EXPECT_EQ(canvas->worldCamera.get(), cam);
  EXPECT_FLOAT_EQ(canvas->planeDistance, 100.0f);
}

TEST_F(MenuBaseTest, InputMaskFollowsSetBlockInput) {
  EXPECT_FALSE(menu->IsBlockInput());
  menu->SetBlockInput(true);
  EXPECT_TRUE(mask->raycastTarget);
  EXPECT_TRUE(menu->IsBlockInput());
  menu->_input_mask.reset();
  menu->SetBlockInput(true);  // harmless without a mask
  // The answer comes from the mask itself, so with no mask it is false even right after blocking
  // was asked for.
  EXPECT_FALSE(menu->IsBlockInput());
}

// The sub-menu is asked for one frame into the close. It has to wait until "out" has finished, as
// reopening earlier would cut the close short.
TEST_F(MenuBaseTest, OpenSubMenuWaitsForTheCloseToFinish) {
  InitializeClosed();
  Run("O f5 C f1");
  Routine sub = Co::Run(menu->OpenSubMenu());
  EXPECT_TRUE(Co::IsRun(sub));
  Run("f4");
  EXPECT_EQ(outDone, 1);
  // Closed in one step, reopened by the sub-menu routine right after.
  EXPECT_TRUE(menu->isOpen());
  EXPECT_TRUE(in->enabled());
  Routine close = Co::Run(menu->CloseSubMenu());
  // A caller that needs the menu to be gone has to wait for the close separately.
  EXPECT_FALSE(Co::IsRun(close)) << "CloseSubMenu only starts the close";
  EXPECT_FALSE(menu->isOpenWithoutClosing());
}

// The same wait is tried on a closed menu, where it ends in its first step, and on an open one,
// where it lasts until the close is done.
TEST_F(MenuBaseTest, WaitCloseEndsAtOnceOnAClosedMenu) {
  InitializeClosed();
  Routine w = Co::Run(menu->WaitClose());
  EXPECT_FALSE(Co::IsRun(w));
  Run("O f5");
  w = Co::Run(menu->WaitClose());
  EXPECT_TRUE(Co::IsRun(w));
  Run("C f5");
  EXPECT_FALSE(Co::IsRun(w));
}

TEST_F(MenuBaseTest, RoutinesOfADestroyedMenuStop) {
  InitializeClosed();
  Run("O f1");
  // Destroyed in the middle of opening. The routine must stop with its menu, or its next step
  // would work on an object that is gone.
  world.Destroy(root);
  Run("f2");
  EXPECT_FALSE(Co::IsRun(lastOpen));
}

}  // namespace
