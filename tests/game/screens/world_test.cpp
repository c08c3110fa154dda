// Worlds: the strip of the current world's stages on the title, the two
// worlds offered when one is cleared (in id order at first, later at random
// but never the current or the gorgeous one), the gorgeous choice's video,
// and the rewards paid for a finished world.
#include <gtest/gtest.h>

#include <set>

#include "engine/canvas/graphic.h"
#include "engine/core/random.h"
#include "game/frame/routine/co.h"
#include "game/progression/menu_coin.h"
#include "game/screens/content_result_list_item.h"
#include "game/screens/menu_world_reward.h"
#include "game/screens/menu_world_select.h"
#include "game/screens/world_progress.h"
#include "game/ui/tween/tween_utility.h"
#include "tests/game/screens/screens_test_util.h"

namespace Orvane::screentest {
namespace {

using eState = Content_ResultListItem::eStageState;
using eRewardType = SaveData_WorldReward::eWorldRewardType;

TEST(WorldRows, TheStripShowsTheRunOfRowsOfTheCurrentWorld) {
  // Worlds end at rows 2, 5 and 9 (positions).
  std::vector<MasterData_StageTable::StageTable> rows;
  for (int i = 0; i < 10; ++i) rows.push_back(Row(i + 1, eStageType::Normal, i == 2 || i == 5 || i == 9));
  struct Case {
    int32_t current;
    // Positions in the table, not ids: position 3 holds the row with id 4.
    std::vector<int32_t> shown;
  } cases[] = {
      {0, {0, 1, 2}}, {1, {0, 1, 2}}, {2, {0, 1, 2}}, {3, {3, 4, 5}},
      {5, {3, 4, 5}}, {6, {6, 7, 8, 9}}, {9, {6, 7, 8, 9}}, {10, {}}, {-1, {}},
  };
  // An end row belongs to the world it closes. Position 2 gives 0 to 2, while 3 starts after that
  // end and runs to the next one at 5. Positions 10 and -1 lie outside the table and give an empty
  // strip.
  for (const Case& c : cases) EXPECT_EQ(WorldProgress::WorldRows(rows, c.current), c.shown) << c.current;
  // A table whose last world has no end row runs to the last row.
  rows.back().is_end = false;
  EXPECT_EQ(WorldProgress::WorldRows(rows, 7), (std::vector<int32_t>{6, 7, 8, 9}));
}

// Holds the selection and reward screens only, without AllMenus, so pools that these screens draw
// on are registered by hand. Tests set the world fields of the record first and then open a
// screen, which reads its offer or its rewards from there.
class WorldTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    // Registered for several instances, because a strip has one cell for each stage of the world
    // at the same time.
    AddPool("Content_ResultListItem", true);
    AddPool("Canvas_Confetti");
    select = Menu<Menu_WorldSelect>("Canvas_WorldSelect");
    reward = Menu<Menu_WorldReward>("Canvas_WorldReward");
    ASSERT_TRUE(select && reward);
  }
  void OpenSelect() { ASSERT_TRUE(RunToEnd(select->Open())); }
  Item_WorldSelect* left() { return select->_item_world_select_left.get(); }
  Item_WorldSelect* right() { return select->_item_world_select_right.get(); }
  // Opens the skins of both prize tables, chest room and fill box; leaving out either one could
  // leave the draw a skin to offer.
  void OwnEveryPrizeSkin() {
    for (const auto& r : MasterDataManager::instance()->Get<MasterData_ChestRoomReward>()->rows())
      data().FindSkin(r.skin_id)->isOpen = true;
    for (const auto& r : MasterDataManager::instance()->Get<MasterData_FillBoxReward>()->rows())
      data().FindSkin(r.skin_id)->isOpen = true;
  }

  Menu_WorldSelect* select = nullptr;
  Menu_WorldReward* reward = nullptr;
};

TEST_F(WorldTest, TheStripColoursTheCellsByStageState) {
  std::vector<MasterData_StageTable::StageTable> rows;
  // Two worlds of five rows, ids 5 to 9 and 10 to 14. Ids start at 5 so that a mix-up of id and
  // position shows.
  for (int id = 5; id <= 9; ++id) rows.push_back(Row(id, eStageType::Normal, id == 9));
  for (int id = 10; id <= 14; ++id)
    rows.push_back(Row(id, id == 12 ? eStageType::Bonus : id == 14 ? eStageType::Boss : eStageType::Normal, id == 14));
  SetStageRows(rows);
  // Position 7 lies in the world that starts at position 5, so the current cell is 7 - 5 = 2, with
  // two cleared cells before it and two uncleared after.
  data().stage = 7;  // id 12
  data().world.SetWorldId(2);
  data().world.SetNextWorldId(5);
  MenuBase* title = Menu<MenuBase>("Canvas_Title");
  title->gameObject()->SetActive(true);
  auto* strip = title->GetComponentInChildren<WorldProgress>(true);
  ASSERT_NE(strip, nullptr);
  strip->Setup();
  const std::vector<Content_ResultListItem*> cells = strip->Cells();
  ASSERT_EQ(cells.size(), 5u);
  const eState expected[] = {eState::Cleared, eState::Cleared, eState::Current, eState::Uncleared, eState::Uncleared};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cells[i]->state(), expected[i]);
    EXPECT_EQ(cells[i]->isGlayOut, expected[i] == eState::Uncleared);
    const eng::Color want = cells[i]->_gauge_color_list[size_t(expected[i])];
    // Cell 2 is the bonus stage and cell 4 the boss; these use the long gauge and the others the
    // short one, each with its own bar to colour.
    const auto* bar = cells[i]->transform()->Find(i == 2 || i == 4 ? "Root/Gauge/Long/Bar" : "Root/Gauge/Short/Bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetComponent<eng::Graphic>()->color, want);
  }
  EXPECT_TRUE(cells[2]->_icons[1]->activeSelf()) << "the bonus stage's gift";
  EXPECT_FALSE(cells[2]->_icons[0]->activeSelf());
  EXPECT_TRUE(cells[4]->_icons[0]->activeSelf()) << "the boss stage's crown";
  EXPECT_TRUE(cells[4]->_long_gauge->activeSelf());
  EXPECT_TRUE(cells[0]->_short_gauge->activeSelf());
  EXPECT_TRUE(TweenUtility::IsPlaying(cells[2]->_tweens, "active")) << "the current cell pulses";
  EXPECT_FALSE(TweenUtility::IsPlaying(cells[1]->_tweens, "active"));
  // The icon's name carries the world id in two digits: 2 gives 02 and 5 gives 05.
  EXPECT_EQ(strip->_current_world_icon->sprite->name(), "backgroundIcon02");
  EXPECT_EQ(strip->_next_world_icon->sprite->name(), "backgroundIcon05");

  strip->TearDown();
  EXPECT_TRUE(strip->Cells().empty()) << "the cells go back to the pool";
  data().stage = 2;  // id 7, in the world of ids 5..9
  // Set up again after TearDown, now in the first world; position 2 of a world starting at 0 is
  // again cell 2.
  strip->Setup();
  EXPECT_EQ(strip->Cells().size(), 5u) << "pooled cells come back";
  EXPECT_EQ(strip->Cells()[2]->state(), eState::Current);
}

TEST_F(WorldTest, TheFirstWorldChangesOfferTheWorldsNotYetChosenInIdOrder) {
  // No world counts as chosen yet, which selects the in-order offer.
  data().world.worldSelectFlag = 0;
  data().world.SetWorldId(0);
  data().world.SetNextWorldId(4);
  const int32_t expected[] = {1, 2, 3};
  // World 0 is current and 4 is the gorgeous candidate, so the first offer is 1. Choosing it makes
  // it current and marks it chosen, which leaves 2 and then 3 for the next rounds.
  for (int32_t want : expected) {
    OpenSelect();
    EXPECT_EQ(right()->worldId(), 4) << "the gorgeous one is the next candidate";
    EXPECT_TRUE(right()->isGorgeous());
    EXPECT_EQ(left()->worldId(), want);
    EXPECT_FALSE(left()->isGorgeous());
    left()->OnClickNormalButton();
    ASSERT_TRUE(FramesUntil([&] { return !select->isOpen(); }));
    EXPECT_EQ(data().world.currentWorldId, want);
  }
  EXPECT_EQ(ads.shown, 0) << "the plain choice needs no video";
}

TEST_F(WorldTest, OnceEveryWorldWasChosenTheOfferIsRandomButNeverCurrentOrGorgeous) {
  // Five set bits, one for each of the worlds 0 to 4, so no unchosen world is left and the offer
  // turns random.
  data().world.worldSelectFlag = 0b11111;
  data().world.SetWorldId(2);
  data().world.SetNextWorldId(3);
  std::set<int32_t> seen;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    // Fixed seeds make the draws the same on each run.
    eng::Random::InitState(seed);
    OpenSelect();
    const int32_t w = left()->worldId();
    EXPECT_NE(w, 2);
    EXPECT_NE(w, 3);
    seen.insert(w);
    // Closed without a choice, so the current world stays 2 and the gorgeous one 3 for the next
    // seed.
    ASSERT_TRUE(RunToEnd(select->Close()));
  }
  // Of the five worlds, leaving out 2 and 3 leaves these; the 40 draws have to turn up all three,
  // not just avoid the other two.
  EXPECT_EQ(seen, (std::set<int32_t>{0, 1, 4}));
}

TEST_F(WorldTest, SkippingTheGorgeousVideoLeavesTheSelectionOpen) {
  data().world.SetWorldId(0);
  data().world.SetNextWorldId(4);
  OpenSelect();
  // The video now ends without its reward: the choice must be undone, with input free for another
  // try and the world unchanged.
  ads.reward = false;
  right()->OnClickGorgeousButton();
  Frames(20);
  EXPECT_TRUE(select->isOpen());
  EXPECT_FALSE(select->IsBlockInput());
  EXPECT_EQ(data().world.currentWorldId, 0);
  ads.reward = true;
  // Copied before the press, to compare the number of rewards offered with the number stored once
  // the screen has closed.
  const Item_WorldSelect::RewardList promised = right()->RewardsInOrder();
  right()->OnClickGorgeousButton();
  ASSERT_TRUE(FramesUntil([&] { return !select->isOpen(); }));
  EXPECT_EQ(data().world.currentWorldId, 4);
  EXPECT_TRUE(data().world.IsGorgeousReward());
  ASSERT_EQ(data().world.worldRewardList.size(), promised.size());
  EXPECT_EQ(ads.events.back(), ProgressionServices::eReward::SkinGain);
}

TEST_F(WorldTest, TheGorgeousChoicePromisesAnUnownedSkinAndRicherCoins) {
  data().world.SetNextWorldId(4);
  OpenSelect();
  const auto gorgeous = right()->RewardsInOrder();
  ASSERT_EQ(gorgeous.size(), 2u);
  EXPECT_EQ(gorgeous[0].rewardType, eRewardType::Skin);
  // A skin with no entry in the record counts as unowned, so null is accepted here.
  const SaveData_Skin* skin = data().PeekSkin(gorgeous[0].rewardValue);
  EXPECT_TRUE(!skin || !skin->isOpen);
  EXPECT_EQ(gorgeous[1].rewardType, eRewardType::Coin);
  // The minimum can be drawn and the maximum cannot, hence the two different comparisons; the
  // plain reward below follows the same rule.
  EXPECT_GE(gorgeous[1].rewardValue, select->WorldClearGorgeousRewardCoinMin);
  EXPECT_LT(gorgeous[1].rewardValue, select->WorldClearGorgeousRewardCoinMax);
  const auto plain = left()->RewardsInOrder();
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(plain[0].rewardType, eRewardType::Coin);
  EXPECT_GE(plain[0].rewardValue, select->WorldClearRewardCoinMin);
  EXPECT_LT(plain[0].rewardValue, select->WorldClearRewardCoinMax);
  // The cells show them.
  ASSERT_EQ(right()->usedCells().size(), 2u);
  // Cells follow the order of RewardsInOrder, skin first and coins second, so the same index
  // serves for both.
  EXPECT_TRUE(right()->usedCells()[0]->_skin_reward_root->activeSelf());
  EXPECT_TRUE(right()->usedCells()[1]->_coin_reward_root->activeSelf());
  EXPECT_EQ(right()->usedCells()[1]->_coin_text->text, std::to_string(gorgeous[1].rewardValue));
  EXPECT_TRUE(right()->_gorgeous_root->gameObject()->activeSelf());
  EXPECT_FALSE(left()->_gorgeous_root->gameObject()->activeSelf());
  EXPECT_TRUE(left()->_normal_button_root->gameObject()->activeSelf());
  EXPECT_FALSE(left()->_ads_button_root->gameObject()->activeSelf());
}

TEST_F(WorldTest, WithNoUnownedPrizeSkinLeftTheGorgeousChoiceOffersCoinsOnly) {
  OwnEveryPrizeSkin();
  // 0 stands for no skin left to draw. The list below then holds the coins alone, with no empty
  // skin entry.
  EXPECT_EQ(select->LotteryRewardSkin(), 0);
  data().world.SetNextWorldId(4);
  OpenSelect();
  const auto gorgeous = right()->RewardsInOrder();
  ASSERT_EQ(gorgeous.size(), 1u);
  EXPECT_EQ(gorgeous[0].rewardType, eRewardType::Coin);
}

TEST_F(WorldTest, ReopeningTheSelectionReusesItsCellsAndOneChoiceRunsOnce) {
  data().world.SetNextWorldId(4);
  for (int i = 0; i < 3; ++i) {
    OpenSelect();
    EXPECT_EQ(left()->usedCells().size(), 1u);
    ASSERT_TRUE(RunToEnd(select->Close()));
    // Closing empties the used list; the count after the loop shows that the cell went to the
    // spare ones and was not made anew in each round.
    EXPECT_TRUE(left()->usedCells().empty());
  }
  EXPECT_EQ(left()->spareCells().size(), 1u) << "one cell made, reused";
  OpenSelect();
  left()->OnClickNormalButton();
  left()->OnClickNormalButton();
  // The three presses come with no frame between them, so only the first may count. This one would
  // start a video if it got through, which ads.shown would reveal.
  right()->OnClickGorgeousButton();
  ASSERT_TRUE(FramesUntil([&] { return !select->isOpen(); }));
  EXPECT_EQ(ads.shown, 0) << "the second choice while the first ran did nothing";
  EXPECT_EQ(data().world.currentWorldId, left()->worldId());
}

TEST_F(WorldTest, TheRewardScreenPaysEveryPromisedRewardOnce) {
  auto* coin = Menu<Menu_Coin>("Canvas_Coin");
  // The coin display is opened at 0 so that the count it shows can be followed up to the payment.
  ASSERT_TRUE(RunToEnd(coin->Open(0)));
  data().coinNum(0);
  const int32_t skin = 47;
  // Checked first, because the skin is looked up again below and its type read without another
  // test.
  ASSERT_NE(MasterDataManager::instance()->Get<MasterData_Skin>()->Find(skin), nullptr);
  data().world.AddCoinReward(800);
  data().world.AddSkinReward(skin);
  ASSERT_TRUE(RunToEnd(reward->Open()));
  ASSERT_TRUE(reward->isOpen());
  ASSERT_EQ(reward->usedCells().size(), 2u);
  reward->OnClickNext();
  // A second press in the same frame must not pay again: the total has to be 800, not 1600.
  reward->OnClickNext();
  ASSERT_TRUE(FramesUntil([&] { return !reward->isOpen(); }));
  EXPECT_EQ(data().coinNum(), 800);
  EXPECT_TRUE(data().PeekSkin(skin)->isOpen);
  const auto type = MasterDataManager::instance()->Get<MasterData_Skin>()->Find(skin)->type;
  EXPECT_EQ(data().GetSkinId(type), skin) << "and wears it";
  // The record holds the coins by the time the screen closes; the displayed number gets these
  // frames to catch up.
  Frames(40);
  EXPECT_EQ(coin->shownCount(), 800);
}

TEST_F(WorldTest, WithNothingPromisedTheRewardScreenStaysClosed) {
  data().world.ClearWorldReward();
  Routine open = Co::Run(reward->Open());
  EXPECT_FALSE(Co::IsRun(open));
  EXPECT_FALSE(reward->isOpen());
  // Waiting for a screen that never opened has to end at once, or a caller that opens it and then
  // waits would hang.
  Routine wait = Co::Run(reward->WaitClose());
  EXPECT_FALSE(Co::IsRun(wait));
}

}  // namespace
}  // namespace Orvane::screentest
