// The chest room: the prizes built for a visit, the best reward and its
// ties, the skin that is held back or comes with the last key, the steps
// and their loop, refilling keys by advert, leaving; and the key counter.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/random.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/frame/settings/game_constant.h"
#include "game/progression/menu_chest.h"
#include "game/progression/menu_chest_key.h"
#include "game/progression/menu_coin.h"
#include "game/progression/menu_coin_effect.h"
#include "game/progression/menu_confetti.h"
#include "game/ui/tween/tween_utility.h"
#include "tests/game/progression/progression_test_util.h"

namespace Orvane::progtest {
namespace {

using Prize = Menu_Chest::PrizeData;

// Plays visits to the chest room against a small made-up chest table and looks at the prizes, the
// banner, the keys and the saved counters. A test first sets the rows, the owned skins and the
// counters, and then opens the room, because the nine prizes are built from that state on opening.
// After that it taps chests one at a time and lets frames pass until each prize has been handed
// out. The same saved progress record is read by the room and changed by the tests, so loops over
// several visits put it back by hand. The key counter is tested separately, without the room.
class ChestTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    LoadTable<MasterData_ChestRoom>();
    LoadTable<MasterData_ChestRoomReward>();
    Menu<Menu_Coin>("Canvas_Coin");
    Menu<Menu_CoinEffect>("Canvas_CoinEffect");
    confetti = Menu<Menu_Confetti>("Canvas_Confetti");
    chest = Menu<Menu_Chest>("Canvas_Chest");
    ASSERT_NE(chest, nullptr);
    ASSERT_EQ(chest->_prizes.size(), 9u);
  }
  // Rows of the chest room table: coins of each prize, the bonus and the adverts per step.
  void Rows(std::vector<int32_t> coins, int32_t bonus, std::vector<int32_t> ads_counts) {
    auto t = std::make_unique<MasterData_ChestRoom>();
    // Ids count from 1 while the saved step counts from 0, so step 0 uses the row with id 1. Rows
    // beyond the end of ads_counts get 0 adverts: {0, 1} over nine rows gives 0, 1, 0, 0 and so
    // on.
    for (size_t i = 0; i < coins.size(); ++i)
      t->chestRoom.push_back({int32_t(i + 1), coins[i], bonus, i < ads_counts.size() ? ads_counts[i] : 0});
    SetTable(std::move(t));
  }
  // With every skin of the reward table owned, GetSkinId has nothing left to offer, so a visit
  // opened afterwards holds coins alone.
  void OwnAllRewardSkins() {
    for (const auto& r : Table<MasterData_ChestRoomReward>()->chestRoomReward) data().FindSkin(r.skin_id)->isOpen = true;
  }
  bool OpenRoom() {
    Co::Run(chest->Open());
    // Being open is not enough: the room still blocks input while it opens, so the wait covers
    // both.
    return FramesUntil([&] { return chest->isOpen() && !chest->IsBlockInput(); });
  }
  // Taps a closed chest and waits until its prize has been handed out.
  Prize Tap() {
    // Takes the first closed chest in list order, so repeated calls work through the nine chests
    // from front to back.
    for (const auto& p : chest->_prizes)
      if (!p->IsOpen()) {
        p->OnClickOpenEvent();
        // Callers look at keys, steps and skins straight after a tap, so the routine behind it has
        // to be over first.
        EXPECT_TRUE(FramesUntil([&] { return !Co::IsRun(chest->tap()); }));
        Frames(2);
        return p->data();
      }
    // ASSERT macros cannot be used in a function that returns a value, so this records a failure
    // and hands back an empty prize.
    ADD_FAILURE() << "no closed chest left";
    return {};
  }
  Menu_Confetti* confetti = nullptr;
  Menu_Chest* chest = nullptr;
};

TEST_F(ChestTest, NineCoinPrizesFromDifferentRowsWithTheStepsBonus) {
  // Ten rows for nine chests leave one row out of each visit, and which one is up to chance.
  Rows({10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 5, {});
  OwnAllRewardSkins();
  data().current_chest_num = 0;
  ASSERT_TRUE(OpenRoom());
  ASSERT_EQ(chest->undrawn().size(), 9u);
  std::map<int32_t, int> seen;
  for (const Prize& p : chest->undrawn()) {
    EXPECT_EQ(p.rewardType, 0);
    // Amounts run from 15 to 105. Taking the bonus off must leave a multiple of ten: 25 - 5 = 20
    // passes, while a bonus added twice would give 30 - 5 = 25 and fail.
    EXPECT_EQ((p.coinAmount - 5) % 10, 0);
    ++seen[p.coinAmount];
  }
  EXPECT_EQ(seen.size(), 9u) << "no row used twice";
  EXPECT_FALSE(chest->rewardSkin());
  EXPECT_EQ(data().rareCoinNum(), GameConstant::settings().MaxRareCoinNum) << "the keys are refilled";
  EXPECT_TRUE(chest->boxesTappable());
  // The map is sorted by amount, so its last key is the largest prize: 105, or 95 when the row of
  // 100 was left out.
  const int32_t best = std::prev(seen.end())->first;
  EXPECT_EQ(chest->_br_coin_text->text, std::to_string(best));
  EXPECT_TRUE(chest->_br_coin_root->activeSelf());
  EXPECT_FALSE(chest->_br_skin_root->activeSelf());
}

// Two rows share the top amount of 50. Both prizes must carry the best flag, while the banner
// shows the amount and not the sum.
TEST_F(ChestTest, TiedLargestPrizesAreAllBest) {
  Rows({50, 50, 10, 10, 10, 10, 10, 10, 10}, 0, {0, 0, 0});
  OwnAllRewardSkins();
  ASSERT_TRUE(OpenRoom());
  int best = 0;
  for (const Prize& p : chest->undrawn()) best += p.isBestReward;
  EXPECT_EQ(best, 2);
  EXPECT_EQ(chest->_br_coin_text->text, "50");
}

// The saved counters before a visit and the step expected after a best prize. The loop's start
// comes from the settings, so the table of cases marks it with -1 and the test looks it up.
struct StepCase {
  const char* what;
  int32_t step, continued;
  int32_t step_after;  // -1: the loop's start
};

class ChestSteps : public ChestTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ChestSteps, OpeningABestPrizeAdvancesTheStepAndCelebrates) {
  const StepCase c = GetParam();
  // Every prize alike: each is a best one, so the first chest opened is.
  Rows(std::vector<int32_t>(9, 40), 0, std::vector<int32_t>(9, 0));
  OwnAllRewardSkins();
  // Both counters are set before opening, as the step picks the row that the visit is built from.
  data().chest_step_num = c.step;
  data().chest_continue_step_num = c.continued;
  ASSERT_TRUE(OpenRoom());
  const Prize got = Tap();
  EXPECT_TRUE(got.isBestReward);
  EXPECT_EQ(data().chest_step_num, c.step_after < 0 ? GameConstant::settings().ChestStepLoopStartIndex : c.step_after)
      << c.what;
  // The first case starts from 2 and the last from 1, so a counter that is left alone would show
  // up here.
  EXPECT_EQ(data().chest_continue_step_num, 0);
  EXPECT_TRUE(confetti->isOpen());
}

// There are nine rows, so step 8 is the last one and the next step has no row of its own.
INSTANTIATE_TEST_SUITE_P(Chest, ChestSteps,
                         ::testing::Values(StepCase{"first step", 0, 2, 1}, StepCase{"a middle step", 4, 0, 5},
                                           StepCase{"the last row loops to its start, not to 0", 8, 1, -1}));

TEST_F(ChestTest, TheVisitsSkinIsTheFirstNotOwnedFromTheVisitCountOn) {
  const auto& rewards = Table<MasterData_ChestRoomReward>()->chestRoomReward;
  ASSERT_GE(rewards.size(), 3u);
  // For n rows, (n + 1) % n is 1, so the search begins at the second row and also shows that the
  // visit count wraps round.
  data().current_chest_num = int32_t(rewards.size()) + 1;  // starts at row 1
  EXPECT_EQ(Menu_Chest::GetSkinId(), rewards[1].skin_id);
  data().FindSkin(rewards[1].skin_id)->isOpen = true;
  data().world.AddSkinReward(rewards[2].skin_id);
  // Rows 1 and 2 are now passed over. With exactly three rows 3 % 3 is 0, so the search goes on
  // from the first row.
  EXPECT_EQ(Menu_Chest::GetSkinId(), rewards[3 % rewards.size()].skin_id) << "owned and world rewards are passed over";
  OwnAllRewardSkins();
  // Nothing left to win gives an empty result, so a caller has to test it before reading the id.
  EXPECT_FALSE(Menu_Chest::GetSkinId());
}

TEST_F(ChestTest, AHeldBackSkinIsNeverDrawnInTheFirstThreeChests) {
  // Just the first step asks for an advert, which is what makes the skin held back at step 0.
  Rows({10, 20, 30, 40, 50, 60, 70, 80, 90}, 0, {1});
  data().chest_step_num = 0;
  data().chest_continue_step_num = 0;
  for (uint32_t seed = 1; seed <= 15; ++seed) {
    // The seed is set before opening because the draw depends on it, and a failing seed can then
    // be run again by itself.
    eng::Random::InitState(seed);
    ASSERT_TRUE(OpenRoom());
    ASSERT_TRUE(chest->rewardSkin()) << "the visit has a skin";
    EXPECT_TRUE(chest->IsSkinHeldBack());
    EXPECT_TRUE(chest->_br_skin_root->activeSelf()) << "the banner shows the skin";
    for (int tap = 0; tap < 3; ++tap) EXPECT_EQ(Tap().rewardType, 0) << "seed " << seed;
    chest->OnCloseEvent();
    ASSERT_TRUE(FramesUntil([&] { return !chest->isOpen(); }));
    // Visits without the skin add up in this counter, and at MaxChestRewardSkinInterval the
    // holding back ends. Setting it to 0 keeps all fifteen visits under the same rule.
    data().chest_continue_step_num = 0;
  }
}

TEST_F(ChestTest, WithoutHoldingBackTheSkinComesWithinTheFirstThreeKeys) {
  Rows({10, 20, 30, 40, 50, 60, 70, 80, 90}, 0, {0});
  // Read before the first visit, while the skin is still not owned. Reading the result without a
  // test relies on the reward table having such a skin.
  const int32_t expect = *Menu_Chest::GetSkinId();
  for (uint32_t seed = 1; seed <= 15; ++seed) {
    eng::Random::InitState(seed);
    ASSERT_TRUE(OpenRoom());
    EXPECT_FALSE(chest->IsSkinHeldBack());
    int skins = 0;
    // The skin may come with any of the three keys, so the loop counts it and checks the total
    // afterwards.
    for (int tap = 0; tap < 3; ++tap) {
      const Prize p = Tap();
      if (p.rewardType == 1) {
        ++skins;
        EXPECT_EQ(p.skinId, expect);
        EXPECT_TRUE(data().PeekSkin(expect)->isOpen);
        EXPECT_EQ(data().GetSkinId(Table<MasterData_Skin>()->Find(expect)->type), expect) << "equipped";
        EXPECT_TRUE(chest->_new_skin_dialog_obj->activeSelf()) << "tap " << tap;
      }
    }
    EXPECT_EQ(skins, 1) << "seed " << seed;
    chest->OnCloseEvent();
    ASSERT_TRUE(FramesUntil([&] { return !chest->isOpen(); }));
    // Undoes the win: the skin is closed again and the visit count is back at 0, so the next seed
    // searches from the same row and finds the same skin.
    data().FindSkin(expect)->isOpen = false;
    data().current_chest_num = 0;
  }
}

TEST_F(ChestTest, ARowWithoutAdvertsNeverHoldsBackAndOnlyThisVisitsAdvertsCount) {
  Rows({10, 20, 30, 40, 50, 60, 70, 80, 90}, 0, {0, 1});
  ASSERT_TRUE(OpenRoom());
  EXPECT_FALSE(chest->IsSkinHeldBack());
  // The room stays open here. The answer changes with the saved step alone, so it is worked out at
  // each call and not kept from the opening.
  data().chest_step_num = 1;
  EXPECT_TRUE(chest->IsSkinHeldBack());
  data().chest_continue_step_num = GameConstant::settings().MaxChestRewardSkinInterval;
  EXPECT_FALSE(chest->IsSkinHeldBack()) << "long enough without the skin";
}

TEST_F(ChestTest, KeysRefillByAdvertTwiceThenOnlyTheWayOut) {
  Rows({10, 20, 30, 40, 50, 60, 70, 80, 90}, 0, {});
  OwnAllRewardSkins();
  ASSERT_TRUE(OpenRoom());
  // Three rounds of three keys open all nine chests. The first two rounds end with a refill, the
  // third leaves through the break.
  for (int refill = 0; refill < 3; ++refill) {
    for (int tap = 0; tap < 3; ++tap) Tap();
    EXPECT_EQ(data().rareCoinNum(), 0);
    EXPECT_FALSE(chest->boxesTappable());
    // The way out differs: a button to decline the advert while chests are left, the next button
    // once none are. Waiting for the right one lets the end of the round finish before the checks.
    ASSERT_TRUE(FramesUntil([&] { return refill == 2 ? chest->_next_obj->activeSelf() : chest->_no_thanks_button->interactable; }));
    if (refill == 2) {
      EXPECT_FALSE(chest->_ads_button->gameObject()->activeSelf()) << "all nine are open: only the next button";
      break;
    }
    EXPECT_TRUE(chest->_ads_button->gameObject()->activeSelf());
    EXPECT_TRUE(chest->_ads_button->interactable);
    // An advert without reward changes nothing.
    ads.reward = false;
    chest->OnAdsEvent();
    ASSERT_TRUE(FramesUntil([&] { return !chest->IsBlockInput(); }));
    EXPECT_EQ(data().rareCoinNum(), 0);
    ads.reward = true;
    chest->OnAdsEvent();
    ASSERT_TRUE(FramesUntil([&] { return !chest->IsBlockInput(); }));
    EXPECT_EQ(data().rareCoinNum(), 3);
    EXPECT_EQ(chest->adsPlayCount(), refill + 1);
    EXPECT_FALSE(chest->_ads_button->gameObject()->activeSelf());
    EXPECT_TRUE(chest->boxesTappable());
  }
  EXPECT_FALSE(chest->_ads_button->interactable) << "two refills at most";
  EXPECT_EQ(chest->openBoxCount(), 9);
  // Four adverts were asked for, two of them without reward, and just the two rewarded ones are
  // recorded.
  ASSERT_EQ(ads.events.size(), 2u);
  EXPECT_EQ(ads.events[0], ProgressionServices::eReward::ChestKey);

  // Read after the nine taps, since opening the best prize sets the second counter to 0. Leaving
  // then adds one to each.
  const int32_t visits = data().current_chest_num, since = data().chest_continue_step_num;
  chest->_next_button->Press();
  ASSERT_TRUE(FramesUntil([&] { return !chest->isOpen(); }));
  EXPECT_EQ(data().current_chest_num, visits + 1);
  EXPECT_EQ(data().chest_continue_step_num, since + 1);
}

TEST_F(ChestTest, CoinPrizesReachTheProgressRecord) {
  Rows({10, 20, 30, 40, 50, 60, 70, 80, 90}, 100, {});
  OwnAllRewardSkins();
  // Starting from an empty purse makes the saved total equal to the sum of the tapped prizes.
  data().coinNum(0);
  ASSERT_TRUE(OpenRoom());
  int32_t sum = 0;
  for (int tap = 0; tap < 3; ++tap) sum += Tap().coinAmount;
  ASSERT_TRUE(FramesUntil([&] { return data().coinNum() == sum; }));
  // The bonus must be in each prize: the smallest is 110, while three prizes without it would
  // reach 90 + 80 + 70 = 240 at most.
  EXPECT_GE(sum, 3 * 110);
}

TEST_F(ChestTest, TheKeyCounterAddsKeysAFifthOfASecondApart) {
  data().rareCoinNum(1);
  auto* keys = Menu<Menu_ChestKey>("Canvas_ChestKey");
  ASSERT_NE(keys, nullptr);
  ASSERT_TRUE(RunToEnd(keys->Open(1)));
  EXPECT_EQ(keys->currentKeyNum(), 1);
  const TweenArray& t = *keys->tweens();
  // Going from 1 to 3 gains two keys. The number changes at once, but the animations follow each
  // other, key 3 starting 0.2 s after key 2.
  keys->SetKeyNum(3);
  EXPECT_EQ(keys->currentKeyNum(), 3);
  EXPECT_TRUE(TweenUtility::IsPlaying(t, Menu_ChestKey::KeyGetGroup(2))) << "key 2 at once";
  EXPECT_FALSE(TweenUtility::IsPlaying(t, Menu_ChestKey::KeyGetGroup(3)));
  // Six frames are 0.1 s at 60 frames a second. The ten that follow make sixteen, about 0.27 s,
  // which is past the 0.2 s mark.
  Frames(6);
  EXPECT_FALSE(TweenUtility::IsPlaying(t, Menu_ChestKey::KeyGetGroup(3))) << "not yet at 0.1 s";
  Frames(10);
  EXPECT_TRUE(TweenUtility::IsPlaying(t, Menu_ChestKey::KeyGetGroup(3))) << "by 0.27 s";
  keys->SetKeyNum(9);
  EXPECT_EQ(keys->currentKeyNum(), 3) << "no more than the most keys";
  keys->SetKeyNum(0);
  EXPECT_EQ(keys->currentKeyNum(), 0);
  EXPECT_TRUE(TweenUtility::IsPlaying(t, Menu_ChestKey::KeyLostGroup(3)));
}

}  // namespace
}  // namespace Orvane::progtest
