// Flying coins: how many fly for an amount, one launch per frame, the pool
// that grows by copying its first coin, overlapping runs, and the reward
// pattern that adds the coins only after the counter has counted them.
#include <gtest/gtest.h>

#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/progression/coin_reward.h"
#include "game/progression/menu_coin.h"
#include "game/progression/menu_coin_effect.h"
#include "tests/game/progression/progression_test_util.h"

namespace Orvane::progtest {
namespace {

// Follows coins from a reward through the air into the counter and the saved total. The effect
// menu runs one routine for each request and all runs share one pool, which starts with a single
// template coin. The counter is opened with the saved total first, since a reward needs both
// menus. Tests step the frames themselves and sample the number of coins in the air, because the
// peak can be seen only while a run is going on.
class CoinEffectTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    coin = Menu<Menu_Coin>("Canvas_Coin");
    effect = Menu<Menu_CoinEffect>("Canvas_CoinEffect");
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(effect, nullptr);
    ASSERT_EQ(effect->_effect_list.size(), 1u) << "the document carries one template coin";
    ASSERT_TRUE(RunToEnd(coin->Open(data().coinNum())));
  }
  Menu_Coin* coin = nullptr;
  Menu_CoinEffect* effect = nullptr;
};

// The tenth is cut down to a whole number, so 199 gives 19 and 9 gives none. 1000 would give 100
// and is held at 20, and a negative amount gives 0.
TEST(CoinRewardRule, FlyingCoinsAreATenthOfTheAmountUpToTwenty) {
  struct Case {
    int32_t amount, coins;
  } cases[] = {{0, 0}, {5, 0}, {9, 0}, {10, 1}, {55, 5}, {199, 19}, {200, 20}, {1000, 20}, {-50, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(CoinReward::FlyingCoins(c.amount), c.coins) << c.amount;
  }
}

TEST_F(CoinEffectTest, AThousandCoinsLaunchTwentyCoinsOneAFrame) {
  Routine run = Co::Run(effect->Open({100, 300, 0}, {500, 900, 0}, 20, -1));
  EXPECT_TRUE(effect->isOpen());
  std::vector<int32_t> flying;
  // One frame for the opening, twenty for the launches and one to spare. The first coin must still
  // be flying when the last one starts, or the peak would stay below 20.
  for (int i = 0; i < 22; ++i) {
    world.Frame(kFrame);
    flying.push_back(effect->playingCount());
  }
  // The menu's opening takes its first frame; then one more coin every frame.
  const int32_t most = *std::max_element(flying.begin(), flying.end());
  EXPECT_EQ(most, 20);
  for (size_t i = 1; i < flying.size(); ++i) {
    // Just the rise is limited. Coins that land make the difference negative, which is fine.
    EXPECT_LE(flying[i] - flying[i - 1], 1) << "frame " << i;
  }
  EXPECT_EQ(effect->_effect_list.size(), 20u) << "the pool grew by copying its first coin";
  ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(run); }));
  EXPECT_EQ(effect->playingCount(), 0);
  // The run ends when its coins are done, but the menu needs some more frames to play its way out.
  Frames(30);
  EXPECT_FALSE(effect->isOpen()) << "closed after the last coin";

  // A second run reuses the pool.
  ASSERT_TRUE(RunToEnd(effect->Open({100, 300, 0}, {500, 900, 0}, 20, -1)));
  EXPECT_EQ(effect->_effect_list.size(), 20u);
}

TEST_F(CoinEffectTest, ARunAlwaysLaunchesAtLeastOneCoin) {
  // Asks for 0 coins, the number the tenth rule gives for small amounts such as 5.
  Routine run = Co::Run(effect->Open({100, 300, 0}, {500, 900, 0}, 0, -1));
  int32_t most = 0;
  // The frame limit keeps a run that does not end from hanging the test.
  while (Co::IsRun(run) && world.time().frameCount < 600) {
    world.Frame(kFrame);
    most = std::max(most, effect->playingCount());
  }
  EXPECT_EQ(most, 1);
}

TEST_F(CoinEffectTest, OverlappingRunsKeepTheMenuOpenUntilTheLastLands) {
  // The second run starts later and gets the larger last argument, so the first one is sure to
  // finish while the other is still going.
  Routine a = Co::Run(effect->Open({100, 300, 0}, {500, 900, 0}, 3, 0.2f));
  Frames(5);
  Routine b = Co::Run(effect->Open({100, 300, 0}, {500, 900, 0}, 3, 1.0f));
  EXPECT_EQ(effect->openCount(), 2);
  ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(a); }));
  EXPECT_TRUE(Co::IsRun(b));
  EXPECT_TRUE(effect->isOpen());
  ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(b); }));
  // Each run counts as one opening, and the menu closes when the count is back at 0.
  EXPECT_EQ(effect->openCount(), 0);
  Frames(30);
  EXPECT_FALSE(effect->isOpen());
}

TEST_F(CoinEffectTest, ACoinFliesFromTheSourceIntoTheCounter) {
  Item_CoinEffect::MoveParameter m;
  m.from = {100, 200, 0};
  m.to = {700, 1500, 0};
  m.from_vec = {50, 0, 0};
  m.to_vec = {0, 80, 0};
  EXPECT_EQ(Item_CoinEffect::CurvePoint(m, 0), eng::Vector3(100, 200, 0));
  EXPECT_EQ(Item_CoinEffect::CurvePoint(m, 1), eng::Vector3(700, 1500, 0));
  // Half-way the tangents pull the point by an eighth of their sum.
  const eng::Vector3 mid = Item_CoinEffect::CurvePoint(m, 0.5f);
  // Each tangent lies on one axis, so the two can be told apart: x gives 400 - 6.25 = 393.75 from
  // from_vec alone, and y gives 850 - 10 = 840 from to_vec alone.
  EXPECT_FLOAT_EQ(mid.x, 400 - 50 / 8.0f);
  EXPECT_FLOAT_EQ(mid.y, 850 - 80 / 8.0f);
}

// An amount and the most coins expected in the air at one time.
struct RewardCase {
  int32_t amount;
  int32_t coins;
};

class CoinRewardTest : public CoinEffectTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(CoinRewardTest, TheTotalGrowsOnlyAfterTheCounterHasCounted) {
  const RewardCase c = GetParam();
  data().coinNum(300);
  // The counter keeps its own number and does not follow the saved total, so both are set to 300.
  coin->SetCoinNum(300);
  Routine reward = Co::Run(CoinReward::Play({0, 0, 0}, nullptr, c.amount));
  int32_t most = 0;
  while (Co::IsRun(reward) && world.time().frameCount < 2000) {
    // Until the first coin lands the counter waits.
    if (!coin->immediatelyCountUp()) {
      EXPECT_EQ(coin->shownCount(), 300);
    }
    world.Frame(kFrame);
    most = std::max(most, effect->playingCount());
    // Asked again after the frame, because the routine may have ended in it, and by then the coins
    // are rightly added.
    if (Co::IsRun(reward)) {
      EXPECT_EQ(data().coinNum(), 300) << "not added while counting";
    }
  }
  // Also catches a loop that stopped at the frame limit.
  EXPECT_FALSE(Co::IsRun(reward));
  EXPECT_EQ(most, c.coins);
  EXPECT_EQ(data().coinNum(), 300 + c.amount);
  EXPECT_EQ(coin->shownCount(), 300 + c.amount);
}

// The amount of 5 has no full tenth, yet one coin flies, because a run launches at least one.
INSTANTIATE_TEST_SUITE_P(Amounts, CoinRewardTest,
                         ::testing::Values(RewardCase{5, 1}, RewardCase{120, 12}, RewardCase{1000, 20}));

TEST_F(CoinEffectTest, SpendingCountsDownAtOnceWithoutFlyingCoins) {
  data().coinNum(500);
  coin->SetCoinNum(500);
  CoinReward::Spend(200);
  // The saved total drops within the call. The counter needs frames to count down to it.
  EXPECT_EQ(data().coinNum(), 300);
  Frames(40);
  EXPECT_EQ(coin->shownCount(), 300);
  EXPECT_FALSE(effect->isOpen());
  // 300 - 1000 would be negative, so the total stops at 0.
  CoinReward::Spend(1000);
  EXPECT_EQ(data().coinNum(), 0) << "never below nothing";
}

}  // namespace
}  // namespace Orvane::progtest
