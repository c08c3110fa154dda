// The title and result screens drawn offscreen as a player would see them,
// over the real stage: the frames are written as PNG files and checked for
// their key elements (not exact pixels).
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/frame/routine/co.h"
#include "game/screens/menu_in_game.h"
#include "game/screens/menu_result.h"
#include "game/screens/item_tutorial.h"
#include "game/stage/player.h"
#include "game/screens/menu_title.h"
#include "game/screens/menu_world_result.h"
#include "game/screens/menu_world_reward.h"
#include "game/screens/menu_world_select.h"
#include "tests/game/screens/screens_test_util.h"
#include "tests/support/offscreen_frame.h"

namespace Orvane::screentest {
namespace {

// Half the reference screen in both directions, which keeps its shape: canvas point (230, 1560)
// becomes pixel (115, 780).
constexpr int W = 540, H = 960;

// A colour expected at a point of the screen, in canvas units of the
// 1080 x 1920 reference screen from the bottom left.
struct CanvasProbe {
  const char* what;
  float x, y;
  eng::Color32 expect;
  int tolerance;
};

// Opens the real menus over the generated stage content and draws a frame when a test asks for
// one. Tests bring a screen to a settled state by waiting on its conditions, then call Check,
// which draws, writes the file and compares the probed colours.
class FrameTest : public ScreensTest {
 protected:
  void SetUp() override {
    ORVANE_REQUIRE_GL();
    ScreensTest::SetUp();
    // Skipping here leaves SetUp early with the menu pointers still null; the test body does not
    // run then.
    if (!UseStageContent()) GTEST_SKIP() << "no generated stage content";
    // Held in an optional so that it can be built here, after the checks for drawing and content,
    // and not together with the fixture.
    frame.emplace(world, "screens", W, H);
    ASSERT_TRUE(frame->ok());
    frame->DrawOnlyWhenAsked();
    world.screen().width = W;
    world.screen().height = H;
    data().isAppReview = true;
    data().world.SetWorldId(0);
    data().world.SetNextWorldId(1);
    // Five stages to play through, the third a bonus stage and the fifth a boss stage.
    SetStageRows({Row(1), Row(2), Row(3, eStageType::Bonus), Row(4), Row(5, eStageType::Boss, true)});
    AllMenus();
    title = Menu<Menu_Title>("Canvas_Title");
    hud = Menu<Menu_InGame>("Canvas_InGame");
    result = Menu<Menu_Result>("Canvas_Result");
  }
  // Writes the frame and checks the probes; returns the pixels.
  std::shared_ptr<eng::Texture> Check(const char* file, std::initializer_list<CanvasProbe> probes,
                                      eng::test::CallSite caller = {}) {
    std::vector<eng::test::Probe> pixels;
    for (const CanvasProbe& p : probes)
      pixels.push_back({p.what, int(p.x * W / 1080), int(p.y * H / 1920), p.expect, p.tolerance});
    frame->Draw();
    return frame->Check(file, pixels, caller);
  }
  void OpenTitle() {
    // Opening runs as a routine over several frames, so being open is not enough: the wait also
    // lasts until input is accepted, and only then can a test press a button.
    Co::Run(title->Open(false));
    ASSERT_TRUE(FramesUntil([&] { return title->isOpen() && !title->IsBlockInput(); }));
  }

  std::optional<eng::test::FrameCapture> frame;
  Menu_Title* title = nullptr;
  Menu_InGame* hud = nullptr;
  Menu_Result* result = nullptr;
};

TEST_F(FrameTest, TheTitleOverTheStage) {
  data().stage = 1;
  data().coinNum(1250);
  OpenTitle();
  Frames(20);
  Check("title.png", {
                         {"the world strip's cream panel", 230, 1560, {255, 250, 240}, 12},
                         {"the green sound toggle", 70, 1836, {84, 204, 97}, 14},
                         {"the shop button's face", 50, 1360, {255, 250, 240}, 12},
                         {"the shop's red notice badge", 160, 1428, {237, 92, 92}, 20},
                         {"the gallery button's face", 50, 960, {255, 250, 240}, 12},
                     });
}

TEST_F(FrameTest, TheResultOfAWonStage) {
  OpenTitle();
  title->_play_button->Press();
  ASSERT_TRUE(FramesUntil([&] { return hud->IsPlaying; }, 30));
  Frames(30);
  // Started without waiting for it, so the coins are counted while the play goes on.
  Co::Run(hud->GetCoin(120));
  // The stage is played to its own end, which is why the frame limit is so much larger than for
  // the other waits.
  ASSERT_TRUE(FramesUntil([&] { return result->isOpen() && !result->IsBlockInput(); }, 2400));
  // The coin button becomes usable later than the screen itself, and the picture should show it in
  // that state.
  ASSERT_TRUE(FramesUntil([&] { return result->_coin_button->interactable; }, 300));
  Frames(30);
  Check("result.png", {
                          {"the orange Complete! ribbon", 140, 1520, {255, 143, 51}, 14},
                          {"the green advert button", 450, 470, {84, 204, 97}, 16},
                          {"the red multiplier badge", 770, 640, {237, 92, 92}, 20},
                          {"the pale coin button", 640, 290, {240, 240, 242}, 20},
                      });
}

TEST_F(FrameTest, TheDisplayDuringAPlay) {
  // Set before the play starts, so the fever gauge is drawn partly filled.
  data().feverGaugeAmount = 0.62f;
  OpenTitle();
  title->_play_button->Press();
  ASSERT_TRUE(FramesUntil([&] { return hud->IsPlaying && hud->_stage_ui_root->activeSelf(); }, 300));
  hud->SetHitNum(12);
  Frames(24);
  // An empty probe list still draws and writes the frame, but compares no colours.
  Check("in_game.png", {});
}

TEST_F(FrameTest, ATutorialPromptOverTheFrozenStage) {
  OpenTitle();
  title->_play_button->Press();
  ASSERT_TRUE(FramesUntil([&] { return hud->IsPlaying && hud->_stage_ui_root->activeSelf(); }, 300));
  auto* tutorial = Menu<Item_Tutorial>("Item_Tutorial");
  // A point relative to the player, 1.4 up and 5 along z, so the prompt has a place in the stage
  // wherever the player stands by then.
  const eng::Vector3 ahead = hud->stage()->player()->transform()->position() + eng::Vector3(0.6f, 1.4f, 5);
  ASSERT_TRUE(RunToEnd(tutorial->WaitTutorial(0.2f, Item_Tutorial::eTutorialKind::NormalBullet)));
  tutorial->PopUp(ahead, Item_Tutorial::eTutorialKind::NormalBullet);
  Frames(80);
  Check("tutorial.png", {});
}

TEST_F(FrameTest, TheResultsOfALostAndABonusStage) {
  Menu_Result::ResultData lost;
  lost.stageId = 1;
  // The result is opened directly with its data, without playing a stage. The handle is kept so
  // the wait can end when the opening routine does.
  Routine open = Co::Run(result->Open(lost));
  ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(open); }, 900));
  Frames(120);
  Check("result_lost.png", {});
  // The same menu shows both results, so it has to finish closing before it is opened again.
  ASSERT_TRUE(RunToEnd(result->Close()));

  Menu_Result::ResultData bonus;
  bonus.stageId = 2;
  bonus.cutNum = 17;
  bonus.cutMax = 20;
  bonus.getCoinNum = 190;
  open = Co::Run(result->Open(bonus));
  ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(open); }, 900));
  Frames(20);
  Check("result_bonus.png", {});
}

TEST_F(FrameTest, TheWorldChange) {
  auto* banner = Menu<Menu_WorldResult>("Canvas_WorldResult");
  auto* reward = Menu<Menu_WorldReward>("Canvas_WorldReward");
  auto* select = Menu<Menu_WorldSelect>("Canvas_WorldSelect");
  data().world.worldSelectFlag = 0b1;
  // Clears the rewards first, so the screen shows only the coins and the skin added here.
  data().world.ClearWorldReward();
  data().world.AddCoinReward(1500);
  data().world.AddSkinReward(47);
  ASSERT_TRUE(RunToEnd(banner->Open()));
  ASSERT_TRUE(RunToEnd(reward->Open()));
  Frames(20);
  Check("world_reward.png", {});
  reward->OnClickNext();
  // The reward screen closes over several frames after the press; waiting for that keeps it out of
  // the picture of the world choice.
  ASSERT_TRUE(FramesUntil([&] { return !reward->isOpen(); }));
  ASSERT_TRUE(RunToEnd(select->Open()));
  Frames(20);
  Check("world_select.png", {});
}

}  // namespace
}  // namespace Orvane::screentest
