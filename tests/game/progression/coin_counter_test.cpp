// The coin counter's count-up: its pace, truncation, merging of overlapping
// requests, the wait for the first flying coin and the full purse.
#include <gtest/gtest.h>

#include "game/frame/routine/co.h"
#include "game/frame/settings/game_constant.h"
#include "game/progression/menu_coin.h"
#include "game/ui/tween/tween_utility.h"
#include "tests/game/progression/progression_test_util.h"

namespace Orvane::progtest {
namespace {

// A sixteenth of a second is exact in binary, so elapsed times add up exactly.
constexpr float kStep = 0.0625f;

class CoinCounterTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    coin = Menu<Menu_Coin>("Canvas_Coin");
    ASSERT_NE(coin, nullptr);
    ASSERT_TRUE(RunToEnd(coin->Open(100)));
    // The count-up's first step takes the last frame's length.
    world.Frame(kStep);
  }
  // Routines started between frames are passed over by the next tick; this
  // starts one and lets that tick go by, so every later frame is a step.
  Routine Start(Routine r) {
    Co::Run(r);
    world.Frame(kStep);
    return r;
  }
  Menu_Coin* coin = nullptr;
};

TEST_F(CoinCounterTest, OpeningShowsTheGivenTotalInItsText) {
  EXPECT_TRUE(coin->isOpen());
  EXPECT_EQ(coin->shownCount(), 100);
  ASSERT_TRUE(coin->_coin_num);
  EXPECT_EQ(coin->_coin_num->text, "100");
  coin->SetCoinNum(4321);
  EXPECT_EQ(coin->_coin_num->text, "4321");
  EXPECT_EQ(coin->disp_count(), 4321);
}

TEST_F(CoinCounterTest, CountsUpOverHalfASecondTruncatingOnTheWay) {
  Routine r = Start(coin->UpdateCoinUI(100, 60, true));
  // 120 coins a second: 7.5 after the first sixteenth shows as 107, never 108.
  EXPECT_EQ(coin->shownCount(), 107);
  EXPECT_EQ(coin->disp_count(), 160);
  Frames(3, kStep);
  EXPECT_EQ(coin->shownCount(), 130) << "a quarter of a second in";
  Frames(3, kStep);
  EXPECT_EQ(coin->shownCount(), 152);
  Frames(1, kStep);
  EXPECT_EQ(coin->shownCount(), 160) << "half a second in";
  Frames(4, kStep);
  EXPECT_EQ(coin->shownCount(), 160);
  EXPECT_FALSE(Co::IsRun(r));
  EXPECT_FALSE(coin->countUp());
}

TEST_F(CoinCounterTest, ASecondRequestGoesOnFromTheFirstTargetAndLastsASecond) {
  Routine first = Start(coin->UpdateCoinUI(100, 60, true));
  Frames(3, kStep);
  ASSERT_EQ(coin->shownCount(), 130);
  Routine second = Start(coin->UpdateCoinUI(coin->disp_count(), 40, true));
  EXPECT_EQ(coin->disp_count(), 200);
  // 40 coins over the whole second: from 160 at 2.5 a sixteenth.
  EXPECT_EQ(coin->shownCount(), 162);
  Frames(14, kStep);
  EXPECT_EQ(coin->shownCount(), 197) << "15/16 of a second after the second request";
  Frames(1, kStep);
  EXPECT_EQ(coin->shownCount(), 200);
  Frames(2, kStep);
  EXPECT_FALSE(Co::IsRun(first));
  EXPECT_FALSE(Co::IsRun(second));
  EXPECT_FALSE(coin->countUp()) << "the last request clears the handle";

  // A third request after both starts fresh: half a second again.
  Co::Run(coin->UpdateCoinUI(200, 10, true));
  Frames(7, kStep);
  EXPECT_LT(coin->shownCount(), 210);
  Frames(1, kStep);
  EXPECT_EQ(coin->shownCount(), 210);
}

TEST_F(CoinCounterTest, ACountUpWaitsForTheFirstCoinUnlessImmediate) {
  Routine r = Start(coin->UpdateCoinUI(100, 50, false));
  Frames(20, kStep);
  EXPECT_EQ(coin->shownCount(), 100) << "still waiting for a coin";
  EXPECT_FALSE(coin->immediatelyCountUp());
  coin->SetImmediatelyCountUp(true);
  Frames(9, kStep);
  EXPECT_EQ(coin->shownCount(), 150);
  Frames(10, kStep);
  EXPECT_FALSE(Co::IsRun(r));
}

TEST_F(CoinCounterTest, TheBounceGroupPlaysOnlyWhileCoinsAreGained) {
  const TweenArray& tweens = *coin->tweens();
  ASSERT_FALSE(TweenUtility::Select(tweens, "CountUp").empty()) << "the document has a CountUp group";
  Co::Run(coin->UpdateCoinUI(100, 60, true));
  EXPECT_TRUE(TweenUtility::IsPlaying(tweens, "CountUp"));
  Frames(12, kStep);
  EXPECT_FALSE(TweenUtility::IsPlaying(tweens, "CountUp"));

  Co::Run(coin->UpdateCoinUI(160, -60, true));
  EXPECT_FALSE(TweenUtility::IsPlaying(tweens, "CountUp")) << "spending does not bounce";
  Frames(12, kStep);
  EXPECT_EQ(coin->shownCount(), 100);
}

TEST_F(CoinCounterTest, AFullPurseCannotCountUpButCanStillBeSpent) {
  const int32_t max = GameConstant::settings().MaxCoinNum;
  coin->SetCoinNum(max);
  Routine up = Co::Run(coin->UpdateCoinUI(max, 500, true));
  EXPECT_FALSE(Co::IsRun(up));
  Frames(10, kStep);
  EXPECT_EQ(coin->shownCount(), max);
  EXPECT_EQ(coin->disp_count(), max);

  Co::Run(coin->UpdateCoinUI(max, -999, true));
  Frames(10, kStep);
  EXPECT_EQ(coin->shownCount(), max - 999);

  // Just below the top a gain stops at the top.
  coin->SetCoinNum(max - 10);
  Co::Run(coin->UpdateCoinUI(max - 10, 500, true));
  EXPECT_EQ(coin->disp_count(), max);
  Frames(10, kStep);
  EXPECT_EQ(coin->shownCount(), max);
}

}  // namespace
}  // namespace Orvane::progtest
