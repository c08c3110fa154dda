// One play from the title and back, headless, with the real screens, the
// real character and camera rig, and a small stage layout: the title builds
// the stage behind it, a tap starts it, the result pays, the stage counter
// moves on (or not), the world changes when one was cleared, and the
// progress record is saved.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/frame/settings/game_constant.h"
#include "game/progression/menu_chest_key.h"
#include "game/progression/menu_coin.h"
#include "game/screens/item_tutorial.h"
#include "game/screens/menu_in_game.h"
#include "game/screens/menu_result.h"
#include "game/screens/menu_title.h"
#include "game/screens/menu_world_reward.h"
#include "game/screens/menu_world_result.h"
#include "game/screens/menu_world_select.h"
#include "game/stage/player.h"
#include "game/stage/player_game_over.h"
#include "game/ui/tween/tween_utility.h"
#include "tests/game/screens/screens_test_util.h"

namespace Orvane::screentest {
namespace {

// The tests call the helpers in a fixed order: OpenTitle builds the stage, PlayToResult runs it, a
// button on the result is pressed, and BackToTitle waits for the end. Save fields and rows must be
// set before OpenTitle, because the stage is chosen there. data().stage is an index from 0, so 0
// means Row(1).
class PlayTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    // GTEST_SKIP leaves SetUp here and the test body does not run, so the screens are not looked
    // up without stage content.
    if (!UseStageContent()) GTEST_SKIP() << "no generated stage content";
    SetStageRows({Row(1), Row(2), Row(3, eStageType::Normal, true), Row(4)});
    // Keeps the review request from appearing between the result and the title.
    data().isAppReview = true;
    AllMenus();
    title = Menu<Menu_Title>("Canvas_Title");
    hud = Menu<Menu_InGame>("Canvas_InGame");
    result = Menu<Menu_Result>("Canvas_Result");
    ASSERT_TRUE(title && hud && result);
  }

  // The title opened as after a play, with the next stage built behind it.
  void OpenTitle() {
    // The routine is not kept. Its progress is read from the title's state, which has to be both
    // open and accepting input before a tap can count.
    Co::Run(title->Open(false));
    ASSERT_TRUE(FramesUntil([&] { return title->isOpen() && !title->IsBlockInput(); }));
    ASSERT_NE(hud->stage(), nullptr) << "the stage is built behind the title";
  }
  // Taps the play area and plays until the result's buttons are there.
  void PlayToResult(const std::function<void()>& during = {}) {
    // The callback runs twenty frames after the title has gone, while the stage is still in play,
    // which is where the tests add coins, keys or damage. An ASSERT returns from the enclosing
    // function, so this helper has to return void.
    title->_play_button->Press();
    ASSERT_TRUE(FramesUntil([&] { return hud->IsPlaying; }, 30));
    EXPECT_TRUE(FramesUntil([&] { return !title->isOpen(); }, 120)) << "the title slides away";
    Frames(20);
    // The default argument is an empty function, which tests as false and is skipped.
    if (during) during();
    ASSERT_TRUE(FramesUntil([&] { return result->isOpen() && !result->IsBlockInput(); }, 2400))
        << "the play reaches the result";
  }
  // Back on the title after the result closed.
  void BackToTitle() {
    // All three conditions have to hold in the same frame: the title open, its input free and the
    // result gone.
    ASSERT_TRUE(FramesUntil([&] { return title->isOpen() && !title->IsBlockInput() && !result->isOpen(); }, 2400));
  }
  // Takes the stage id, which counts from 1, not the index in data().stage: clearing index 0 is
  // reported as stage 1. An entry that exists but has not been sent does not count.
  bool StageOutSent(int32_t stage) {
    const auto& out = data().analytics_stage_out;
    return std::any_of(out.begin(), out.end(), [&](const auto& a) { return a.stage_id == stage && a.is_send; });
  }

  Menu_Title* title = nullptr;
  Menu_InGame* hud = nullptr;
  Menu_Result* result = nullptr;
};

TEST_F(PlayTest, AWonNormalStagePaysItsCoinsThroughTheResultIntoTheSave) {
  data().SetSkinId(eSkinType::Weapon, 53);  // earnings 2: six per cent more
  data().coinNum(100);
  OpenTitle();
  // GetCoin receives the plain 57. The weapon's six per cent is added on the way to the result, 57
  // x 1.06 = 60.42, so 60 is paid on top of the 100 already held.
  PlayToResult([&] { Co::Run(hud->GetCoin(57)); });
  EXPECT_TRUE(result->data().isWin);
  EXPECT_EQ(result->data().getCoinNum, 60) << "57 x 1.06";
  EXPECT_EQ(result->data().stageId, 0);
  // The coin button becomes usable on its own schedule, which may be later than the moment the
  // screen accepts input, so it is waited for before the press.
  ASSERT_TRUE(FramesUntil([&] { return result->_coin_button->interactable; }, 300));
  result->_coin_button->Press();
  BackToTitle();

  // Saved() reads the stored record, while data() is the live one. Checking both shows that the
  // progress was written and not just held in memory.
  const SystemSaveData saved = Saved();
  EXPECT_EQ(saved.coin_num, 160);
  EXPECT_EQ(saved.stage, 1);
  EXPECT_EQ(saved.arrival_max_stage, 1);
  EXPECT_TRUE(StageOutSent(1));
  EXPECT_EQ(hud->stage()->GetComponent<StageBase>(), hud->stage()) << "the next stage is built";
  EXPECT_EQ(data().stage, 1);
  // The coin counter is back on the title with the new total.
  auto* coin = Menu<Menu_Coin>("Canvas_Coin");
  EXPECT_TRUE(coin->isOpen());
  EXPECT_EQ(coin->shownCount(), 160);
}

TEST_F(PlayTest, ALostStageThatIsNotSkippedIsPlayedAgainAndSendsNoStageOut) {
  OpenTitle();
  PlayToResult([&] {
    Player* p = hud->stage()->player();
    ASSERT_NE(p, nullptr);
    // A hit of 99 is enough to end the play as lost, and PlayToResult then reaches the result by
    // that route.
    p->gameOver()->Damage(nullptr, false, 99);
  });
  EXPECT_FALSE(result->data().isWin);
  EXPECT_TRUE(result->isLost());
  result->_failed_close_button->Press();
  BackToTitle();
  // Neither the live counter nor the stored one moves, so the same stage is built again behind the
  // title.
  EXPECT_EQ(data().stage, 0);
  EXPECT_EQ(Saved().stage, 0);
  EXPECT_FALSE(StageOutSent(1));
}

// The loss is the same as in the test before, but the skip makes it count as passed: the counter
// goes from 0 to 1 and the stage is reported as sent.
TEST_F(PlayTest, ALostStageSkippedByAVideoMovesOn) {
  OpenTitle();
  PlayToResult([&] { hud->stage()->player()->gameOver()->Damage(nullptr, false, 99); });
  result->_skip_button->Press();
  BackToTitle();
  EXPECT_EQ(data().stage, 1);
  EXPECT_TRUE(StageOutSent(1));
}

TEST_F(PlayTest, ClearingTheLastStageWrapsTheCounter) {
  GameSettings s = GameConstant::settings();
  // With two stages in the game, index 1 is the last. Clearing it would move the counter to 2, so
  // it wraps to 0, while arrival_max_stage keeps the 2. Both values are set before the title
  // builds the stage.
  s.MaxStageNum = 2;
  GameConstant::SetSettings(s);
  data().stage = 1;
  OpenTitle();
  PlayToResult();
  ASSERT_TRUE(FramesUntil([&] { return result->_coin_button->interactable; }, 300));
  result->_coin_button->Press();
  BackToTitle();
  EXPECT_EQ(data().stage, 0);
  EXPECT_EQ(data().arrival_max_stage, 2);
}

TEST_F(PlayTest, KeysFoundInAStageShowOnTheCounterAndAreAddedToTheHeldKeys) {
  auto* keys = Menu<Menu_ChestKey>("Canvas_ChestKey");
  data().rareCoinNum(1);
  OpenTitle();
  // During play the counter shows the held key plus the found one, 1 + 1 = 2, while the save still
  // says 1. The found key is added by the time the result accepts input, before a button is
  // pressed.
  PlayToResult([&] {
    EXPECT_TRUE(keys->isOpen()) << "the counter shows during play";
    EXPECT_EQ(keys->currentKeyNum(), 1);
    Co::Run(hud->AddKey(1));
    EXPECT_EQ(keys->currentKeyNum(), 2);
    EXPECT_EQ(data().rareCoinNum(), 1) << "kept aside until the play ends";
  });
  EXPECT_EQ(data().rareCoinNum(), 2);
  ASSERT_TRUE(FramesUntil([&] { return result->_coin_button->interactable; }, 300));
  result->_coin_button->Press();
  BackToTitle();
  EXPECT_EQ(Saved().rare_coin, 2);
  EXPECT_FALSE(keys->isOpen());
}

TEST_F(PlayTest, WithTheMostKeysHeldTheChestRoomOpensBeforeTheTitle) {
  auto* chest = Menu<MenuBase>("Canvas_Chest");
  // Two held keys and one found make three, the number that opens the chest room.
  data().rareCoinNum(2);
  OpenTitle();
  PlayToResult([&] { Co::Run(hud->AddKey(1)); });
  ASSERT_TRUE(FramesUntil([&] { return result->_coin_button->interactable; }, 300));
  result->_coin_button->Press();
  ASSERT_TRUE(FramesUntil([&] { return chest->isOpen() && !result->isOpen(); }, 900));
  // Gives the title time to appear if it did not wait. It may open only after the chest room has
  // been closed.
  Frames(30);
  EXPECT_FALSE(title->isOpen()) << "the play waits for the chest room";
  Co::Run(chest->Close());
  BackToTitle();
}

TEST_F(PlayTest, ClearingAWorldPaysItsRewardsAndLetsThePlayerChooseTheNext) {
  // Index 2 is Row(3), whose last argument marks the end of a world. The promised 700 coins are
  // put into the list here, so the amount the reward screen pays is known.
  data().stage = 2;  // the world's last stage
  data().world.SetWorldId(0);
  data().world.SetNextWorldId(4);
  data().world.ClearWorldReward();
  data().world.AddCoinReward(700);
  data().coinNum(0);
  OpenTitle();
  PlayToResult();
  ASSERT_TRUE(FramesUntil([&] { return result->_coin_button->interactable; }, 300));
  result->_coin_button->Press();

  auto* banner = Menu<Menu_WorldResult>("Canvas_WorldResult");
  auto* reward = Menu<Menu_WorldReward>("Canvas_WorldReward");
  auto* select = Menu<Menu_WorldSelect>("Canvas_WorldSelect");
  ASSERT_TRUE(FramesUntil([&] { return reward->isOpen() && !reward->IsBlockInput(); }, 900));
  EXPECT_TRUE(banner->isOpen());
  ASSERT_EQ(reward->usedCells().size(), 1u);
  // Read only now, because the play and its result may already have paid coins. The difference
  // from here on is the reward alone.
  const int32_t coins_before = data().coinNum();
  reward->_next_button->Press();
  ASSERT_TRUE(FramesUntil([&] { return select->isOpen() && !select->IsBlockInput(); }, 600));
  EXPECT_EQ(data().coinNum(), coins_before + 700) << "the promised coins";
  // The right choice is the candidate set above, 4. The left one is the first world not chosen
  // yet, 1, since the player is in world 0.
  EXPECT_EQ(select->_item_world_select_right->worldId(), 4);
  const int32_t chosen = select->_item_world_select_left->worldId();
  EXPECT_EQ(chosen, 1) << "the first world never chosen";
  select->_item_world_select_left->_normal_button->Press();
  BackToTitle();

  EXPECT_FALSE(banner->isOpen());
  // The choice starts the next world's cycle: the chosen world is current and flagged, a fresh
  // coin reward replaces the paid 700, and a new candidate is drawn. The stage counter moves on
  // from 2 to 3 as after an ordinary win.
  const SystemSaveData saved = Saved();
  EXPECT_EQ(saved.world.currentWorldId, 1);
  EXPECT_TRUE(saved.world.IsWorldSelectFlag(1));
  EXPECT_FALSE(saved.world.IsGorgeousReward());
  ASSERT_EQ(saved.world.worldRewardList.size(), 1u) << "the chosen world's coins are promised";
  EXPECT_EQ(saved.world.worldRewardList[0].rewardType, SaveData_WorldReward::eWorldRewardType::Coin);
  EXPECT_NE(saved.world.nextCandidateWorldId, -1);
  EXPECT_EQ(saved.stage, 3);
  EXPECT_EQ(saved.coin_num, data().coinNum());
}

TEST_F(PlayTest, AFullSkillGaugeIsUsableOnlyWhileAWavePlaysAndNoPromptHoldsTheGame) {
  data().feverGaugeAmount = 1.0f;
  data().stage = 1;
  OpenTitle();
  title->_play_button->Press();
  ASSERT_TRUE(FramesUntil([&] { return hud->IsPlaying && hud->_stage_ui_root->activeSelf(); }, 300));
  StageBase* stage = hud->stage();
  eng::Button* button = hud->_fever_button.get();
  // interactable tells that the gauge is full and stays true through the cases. enabled() is the
  // part that follows the wave and the prompts.
  ASSERT_TRUE(button->interactable);
  struct Case {
    bool wave, wait, prompt;
    bool enabled;
    float alpha;
  } cases[] = {
      {false, false, false, false, 0.3f}, {true, false, false, true, 1.0f}, {true, true, false, false, 0.3f},
      {true, false, true, false, 0.3f},   {true, false, false, true, 1.0f},
  };
  // The button is enabled only with a wave playing and both tutorial flags off. Otherwise it is
  // dimmed to 0.3 and its pulsing tween stops. The last row repeats the second to show that the
  // button recovers after a prompt.
  for (const Case& c : cases) {
    stage->IsWavePlaying = c.wave;
    Item_Tutorial::IsWaitTutorial = c.wait;
    Item_Tutorial::IsPlaying = c.prompt;
    // The display picks the flags up as frames pass, so a change is not visible straight after the
    // assignment.
    Frames(2);
    EXPECT_EQ(button->enabled(), c.enabled) << c.wave << c.wait << c.prompt;
    EXPECT_FLOAT_EQ(hud->_fever_canvas_group->alpha, c.alpha);
    EXPECT_EQ(TweenUtility::IsPlaying(*hud->tweens(), "button_scale"), c.enabled);
  }
  // These flags are static and would carry over into later tests. The last case left the wave
  // playing, so the press below is accepted.
  Item_Tutorial::IsWaitTutorial = Item_Tutorial::IsPlaying = false;
  button->Press();
  EXPECT_FLOAT_EQ(data().feverGaugeAmount, 0.0f) << "the skill is spent";
  EXPECT_TRUE(stage->isFeverMode());
  EXPECT_FALSE(button->interactable);
}

TEST_F(PlayTest, AStageLayoutMissingFromTheFolderFallsBackToTheFirst) {
  SetStageRows({Row(1, eStageType::Normal, false, 77)});
  // The layout number 77 has no file, so the first layout is built. The row itself is left alone
  // and still reports 77.
  OpenTitle();
  EXPECT_EQ(hud->stage()->gameObject()->name(), "Stage01(Clone)");
  EXPECT_EQ(hud->stageMasterData()->prefab_id, 77);
}

}  // namespace
}  // namespace Orvane::screentest
