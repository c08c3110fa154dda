// Every progression screen drawn offscreen over the sample stage, as a
// player would see it, written to <build>/test-frames/progression. Each
// frame is checked where its main parts must show: the coin, the chests, the
// buttons, the skins' icons.
#include <gtest/gtest.h>

#include <optional>

#include "engine/assets/assets.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/core/prefab.h"
#include "engine/render/showcase.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "engine/core/random.h"
#include "game/progression/coin_reward.h"
#include "game/progression/item_stats.h"
#include "game/ui/widgets/camera_holder.h"
#include "game/progression/local_date_time.h"
#include "game/progression/menu_app_review.h"
#include "game/progression/menu_chest.h"
#include "game/progression/menu_chest_key.h"
#include "game/progression/menu_coin.h"
#include "game/progression/menu_coin_effect.h"
#include "game/progression/menu_come_back.h"
#include "game/progression/menu_confetti.h"
#include "game/progression/menu_error.h"
#include "game/progression/menu_fill_box.h"
#include "game/progression/menu_in_game_shop.h"
#include "game/progression/menu_login_bonus.h"
#include "game/progression/menu_skin_list.h"
#include "game/ui/menu/menu_manager.h"
#include "tests/game/progression/progression_test_util.h"
#include "tests/support/offscreen_frame.h"

namespace Orvane::progtest {
namespace {

constexpr int kW = 540, kH = 960;

// Probes are pixels of a 540 x 960 frame from the bottom left (a canvas unit is half a pixel).
class ScreensFrameTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ORVANE_REQUIRE_GL();
    ProgressionTest::SetUp();
    // These come on top of the skin table and record that the base SetUp has already loaded, and
    // before the menus below are made.
    for (const char* t : {"MasterData_ParameterHealth", "MasterData_ParameterPower", "MasterData_ParameterSkillGaugeSpeed",
                          "MasterData_ParameterReactionRate", "MasterData_ParameterOfflineEarning",
                          "MasterData_ChestRoom", "MasterData_ChestRoomReward", "MasterData_ParameterLoginBonus"})
      LoadTable(*FindMasterTable(t));
    frame.emplace(world, "progression", kW, kH);
    ASSERT_TRUE(frame->ok());
    // From here on the frames that Settle and RunToEnd run are not drawn; the picture is made by
    // the Draw call in Snap.
    frame->DrawOnlyWhenAsked();
    eng::Showcase::Build();
    // Screens find each other through the resource pack, so the counter, the coin effect and the
    // confetti are put there before a test makes its own screen.
    coin = Menu<Menu_Coin>("Canvas_Coin");
    Menu<Menu_CoinEffect>("Canvas_CoinEffect");
    confetti = Menu<Menu_Confetti>("Canvas_Confetti");
  }
  // Writes the frame and checks it.
  void Snap(const char* file, const std::vector<eng::test::Probe>& probes,
            eng::test::CallSite caller = {}) {
    // A snap also moves the world on by one frame, a sixtieth of a second, so what a test changed
    // just before is stepped once before it is drawn.
    world.Frame(kFrame);
    frame->Draw();
    frame->Check(file, probes, caller);
  }
  // Turns seconds into whole frames at 60 a second: the default 0.8 runs 48 frames, 0.5 runs 30.
  void Settle(float seconds = 0.8f) { Frames(int(seconds * 60)); }

  std::optional<eng::test::FrameCapture> frame;
  Menu_Coin* coin = nullptr;
  Menu_Confetti* confetti = nullptr;
};

TEST_F(ScreensFrameTest, TheCoinCounterAndTheStatRowOfTheTitle) {
  // The levels are picked to show both looks in one row: 12480 coins leave a stat affordable, with
  // its green price, while another stands at its top with the grey badge. They are set before the
  // row's Setup.
  data().coinNum(12480);
  data().health_level = 4;
  data().offline_earning_level = 3;
  data().reaction_rate_level = 25;
  // The row lives in the title's canvas; a canvas of the same kind stands in for it.
  eng::GameObject* canvas = eng::Prefab::Load(eng::Json::parse(R"({
      "name": "Canvas_TitleStandIn", "layer": 5, "transform": {"$type": "eng.RectTransform"},
      "components": [
        {"$type": "eng.Canvas", "renderMode": 1, "planeDistance": 1, "sortingOrder": 5},
        {"$type": "eng.CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0}]})"),
      "stand-in");
  // The JSON names no camera, so the canvas is given the interface camera by hand before the row
  // is placed under it.
  canvas->GetComponent<eng::Canvas>()->worldCamera = CameraHolder::instance()->GetCamera("UICamera");
  eng::GameObject* row_object = eng::Instantiate(eng::Assets::current().LoadPrefab("Item_Stats"), canvas->transform());
  row_object->SetActive(true);
  auto* row = row_object->GetComponent<Item_Stats>();
  row->Initialize();
  row->Setup();
  ASSERT_TRUE(RunToEnd(coin->Open(data().coinNum())));
  Settle();
  Snap("title_coin_and_stats.png", {
      {"gold rim of the counter's coin", 336, 880, {246, 173, 36}, 45},
      {"red heart of the health button", 62, 145, {216, 77, 95}, 45},
      {"green price of an affordable stat", 95, 75, {84, 204, 97}, 30},
      {"grey badge of the stat at its top", 375, 75, {192, 192, 200}, 30},
  });
}

TEST_F(ScreensFrameTest, CoinsFlyingIntoTheCounter) {
  data().coinNum(500);
  // The counter has to be open before the reward plays, since the coins fly to it.
  ASSERT_TRUE(RunToEnd(coin->Open(500)));
  // From the middle of the screen (an overlay source: its world is screen pixels).
  Routine reward = Co::Run(CoinReward::Play({270, 420, 0}, nullptr, 800));
  (void)reward;
  // The reward is started but not waited for. 24 frames are 0.4 seconds, which sets the moment of
  // the flight that the picture shows.
  Frames(24);
  // With no probes the picture is written without checking a colour at fixed points, as moving
  // coins have no fixed place.
  Snap("coins_flying.png", {});
}

TEST_F(ScreensFrameTest, DialogsAndConfetti) {
  ASSERT_TRUE(RunToEnd(Menu_Error::Load()));
  // OpenWhile is started rather than run to its end, because the dialog has to stand open for the
  // picture until OnClickOK below answers it.
  Routine error = Co::Run(Menu_Error::OpenWhile());
  Settle();
  Snap("dialog_network_error.png", {
      {"cream dialog", 270, 500, {255, 250, 240}, 15},
      {"red header", 130, 680, {237, 92, 92}, 25},
      {"green OK button", 180, 380, {84, 204, 97}, 30},
  });
  MenuManager::instance()->Get<Menu_Error>(Menu_Error::kCanvasName)->OnClickOK();
  // Half a second, 30 frames, for the error dialog to leave before the review dialog takes the
  // same part of the screen.
  Settle(0.5f);
  auto* review = Menu<Menu_AppReview>("Canvas_AppReview");
  Co::Run(review->Open());
  // Started right after the dialog without waiting for it, so that both are on screen when the 54
  // frames below have passed.
  Co::Run(confetti->Open());
  Settle(0.9f);
  Snap("dialog_review_with_confetti.png", {
      {"gold star", 150, 585, {233, 183, 68}, 45},
      {"orange header", 110, 715, {255, 143, 51}, 30},
      {"green rate button", 200, 425, {84, 204, 97}, 30},
  });
}

TEST_F(ScreensFrameTest, TheLoginBonusOnItsThirdDayAndItsNewSkinDialog) {
  data().last_login_day = 2;
  // The last session ended exactly one day before the test's clock, and two days are already
  // claimed, so opening the menu makes this the third day. The earlier days give the green tick
  // that is probed, today's box the gold frame.
  data().end_game_time = now_ticks - LocalDateTime::TicksPerDay;
  auto* bonus = Menu<Menu_LoginBonus>("Canvas_LoginBonus");
  ASSERT_TRUE(RunToEnd(bonus->Open()));
  Settle();
  Snap("login_bonus.png", {
      {"orange header", 130, 840, {255, 143, 51}, 30},
      {"gold frame of today's box", 415, 700, {255, 237, 158}, 30},
      {"green tick of a claimed day", 125, 630, {72, 174, 88}, 40},
  });
  bonus->OnClick(false);
  // Nothing is awaited after the click. Two seconds, 120 frames, are given for the claim to run
  // and the new skin's dialog to come up.
  Settle(2.0f);
  Snap("login_bonus_new_skin.png", {{"orange caption ribbon", 60, 360, {255, 143, 51}, 30}});
}

TEST_F(ScreensFrameTest, TheFillBoxFillingAndOpen) {
  auto* box = Menu<Menu_FillBox>("Canvas_FillBox");
  // Setup gives the 40 the box holds beforehand and Open adds 20, which makes the 60 of the
  // picture's name.
  box->Setup(40, eFillBoxRewardType::Coin, 1500);
  ASSERT_TRUE(RunToEnd(box->Open(20, 0.5f)));
  Settle(0.5f);
  Snap("fill_box_60.png", {
      {"teal of the filled part", 300, 500, {78, 178, 186}, 40},
      {"cream panel", 270, 250, {255, 250, 240}, 15},
  });
  // The same menu is set up again without being closed. This time 90 and 20 come to more than a
  // full box, so it opens and offers the claim button.
  box->Setup(90, eFillBoxRewardType::Skin, 15);
  ASSERT_TRUE(RunToEnd(box->Open(20, 0.5f)));
  Settle(0.6f);
  Snap("fill_box_open.png", {{"purple claim button", 180, 380, {170, 80, 230}, 40}});
}

TEST_F(ScreensFrameTest, TheComeBackBonus) {
  data().offline_earning_level = 5;
  // The clock reads noon, so the player left at five that morning. The record is filled in before
  // Open, so the bonus is worked out from seven hours away at earning level 5.
  data().end_game_time = now_ticks - 7 * LocalDateTime::TicksPerHour;
  data().coinNum(2300);
  auto* menu = Menu<Menu_ComeBack>("Canvas_ComeBack");
  ASSERT_TRUE(RunToEnd(menu->Open(true)));
  Settle();
  Snap("come_back.png", {
      {"blue header", 120, 775, {89, 140, 242}, 30},
      {"purple tripling button", 140, 345, {184, 97, 242}, 30},
      {"green claim button", 200, 280, {84, 204, 97}, 30},
  });
}

TEST_F(ScreensFrameTest, TheInGameShop) {
  data().coinNum(8000);
  data().rareCoinNum(1);
  // Seeded before the shop opens, so that what it picks by chance is the same from run to run and
  // the probes keep hitting the same things.
  eng::Random::InitState(4);
  auto* shop = Menu<Menu_InGameShop>("Canvas_InGameShop");
  ASSERT_TRUE(RunToEnd(shop->Open()));
  Settle();
  Snap("in_game_shop.png", {
      {"pink header", 170, 830, {237, 92, 128}, 30},
      {"green buy button", 340, 330, {84, 204, 97}, 30},
  });
}

TEST_F(ScreensFrameTest, TheChestRoomWithTwoChestsOpenAndTheKeyCounter) {
  // Made ahead of the chest room, so that it is in the resource pack while the room is used,
  // although it is opened last.
  auto* keys = Menu<Menu_ChestKey>("Canvas_ChestKey");
  data().rareCoinNum(3);
  auto* chest = Menu<Menu_Chest>("Canvas_Chest");
  ASSERT_TRUE(RunToEnd(chest->Open()));
  Settle(0.5f);
  Snap("chest_room.png", {
      {"gold band of a closed chest", 80, 560, {227, 188, 81}, 40},
      {"orange title", 270, 895, {255, 143, 51}, 30},
      {"the room's violet", 100, 650, {57, 38, 104}, 30},
  });
  for (int i : {0, 4}) {
    chest->_prizes[size_t(i)]->OnClickOpenEvent();
    // The routine of one tap ends before the next chest is pressed, so both chests are done in the
    // picture, and a tap that hangs fails here.
    ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(chest->tap()); }));
  }
  Settle(1.0f);
  Snap("chest_room_two_open.png", {});
  chest->OnCloseEvent();
  // The room gets 30 frames to close, so the key counter is not drawn over it.
  Settle(0.5f);
  // Two keys are asked for, hence the probes below: the first key is gold and the third is greyed
  // out.
  ASSERT_TRUE(RunToEnd(keys->Open(2)));
  Settle();
  Snap("chest_key_counter.png", {
      {"first key held", 65, 830, {235, 186, 71}, 40},
      {"third key missing", 192, 835, {125, 129, 158}, 30},
  });
}

TEST_F(ScreensFrameTest, TheSkinLists) {
  data().coinNum(9000);
  // One weapon is made owned before the list opens, so the page shows it beside skins still to be
  // won, one of which is tapped below.
  data().FindSkin(52)->isOpen = true;
  auto* list = Menu<Menu_SkinList>(Menu_SkinList::kCanvasName);
  ASSERT_TRUE(RunToEnd(list->Open()));
  Settle();
  list->OnClickSkinItem(53, true);
  Settle(0.3f);
  Snap("skin_list_weapons.png", {
      {"cream list panel", 200, 200, {255, 247, 237}, 15},
      {"the selected tab", 130, 530, {255, 242, 199}, 30},
  });
  // The tabs count from 0, so this is the fourth, the backgrounds.
  list->OnClickChangeTab(3);
  Settle(0.4f);
  Snap("skin_list_backgrounds.png", {});
  auto* chara = Menu<Menu_SkinList>(Menu_SkinList::kCharaCanvasName);
  // The weapon list is left closing while the character list opens. The Settle after that gives it
  // a further 48 frames to be gone before the picture.
  Co::Run(list->Close());
  ASSERT_TRUE(RunToEnd(chara->Open()));
  Settle();
  Snap("skin_list_characters.png", {});
}

}  // namespace
}  // namespace Orvane::progtest
