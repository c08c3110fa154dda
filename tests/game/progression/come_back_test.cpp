// The come-back bonus: coins per hour for whole hours away, at most a day,
// paid on opening; tripling by advert; nothing below level 2, for less than
// an hour or with the clock set back; and no hour paid twice.
#include <gtest/gtest.h>

#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/progression/local_date_time.h"
#include "game/progression/menu_coin.h"
#include "game/progression/menu_come_back.h"
#include "game/progression/menu_error.h"
#include "game/ui/menu/menu_manager.h"
#include "tests/game/progression/progression_test_util.h"

namespace Orvane::progtest {
namespace {

// Moves a pretend clock forward and checks what the come-back menu pays for the time since the
// game was last left. Time is counted in ticks, and the menu compares the clock with the saved
// end_game_time. Opening pays the plain bonus straight into the saved total, while the counter
// keeps the old number until the player goes on. From there the next button closes the menu, or
// the advert button adds twice the bonus again. Every test sets the earning level before opening,
// because the payment is made during the opening.
constexpr int64_t kHour = LocalDateTime::TicksPerHour;

class ComeBackTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    // Coins per hour by level, as a designer might set them.
    auto table = std::make_unique<MasterData_ParameterOfflineEarning>();
    // Rates for levels 1 to 4. Level 1 earns nothing, and the halves show how fractions are cut. A
    // level above 4 has no row.
    const float per_hour[] = {0, 1.5f, 2.5f, 4};
    for (int i = 0; i < 4; ++i) {
      ParameterLevelRow row;
      row.id = row.level = i + 1;
      row.value = per_hour[i];
      table->parameterOfflineEarning.push_back(row);
    }
    SetTable(std::move(table));
    coin = Menu<Menu_Coin>("Canvas_Coin");
    menu = Menu<Menu_ComeBack>("Canvas_ComeBack");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->_button.size(), 2u);
    data().coinNum(100);
    // The last game ends now, so the away time is exactly what a test adds to the clock.
    data().end_game_time = now_ticks;
  }
  // Opens with the check and lets the opening finish.
  bool OpenAfter(int64_t away) {
    // The clock keeps running from one call to the next, so a second call adds its time to the
    // first.
    now_ticks += away;
    Routine r = Co::Run(menu->Open(true));
    // True means that the opening routine is over, not that the menu is showing: with nothing to
    // pay it ends as well and the menu stays closed.
    return FramesUntil([&] { return !Co::IsRun(r); }, 120);
  }
  Menu_Coin* coin = nullptr;
  Menu_ComeBack* menu = nullptr;
};

// 2.5 x 3 is 7.5 and pays 7. Thirty hours count as 24, so they pay 60 like a full day, and level 9
// has no row and pays 0.
TEST_F(ComeBackTest, CoinsAreTheHourlyRateTimesTheHoursUpToADay) {
  struct Case {
    int32_t level, hours, coins;
  } cases[] = {{3, 10, 25}, {3, 3, 7}, {3, 24, 60}, {3, 30, 60}, {2, 5, 7}, {4, 1, 4}, {9, 5, 0}, {1, 20, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(Menu_ComeBack::GetCoinCount(c.level, c.hours), c.coins) << c.level << " x " << c.hours;
  }
}

TEST_F(ComeBackTest, TenHoursFortyAwayAtLevelThreePaysTwentyFiveOnOpening) {
  data().offline_earning_level = 3;
  // The forty minutes are dropped: ten whole hours at 2.5 make 25. Multiplying before dividing
  // keeps the ticks exact.
  ASSERT_TRUE(OpenAfter(10 * kHour + 40 * kHour / 60));
  EXPECT_TRUE(menu->isOpen());
  EXPECT_EQ(menu->getCoin(), 25);
  EXPECT_EQ(data().coinNum(), 125) << "paid before the player does anything";
  // The payment is also in the stored save by now, so closing the game at this point would not
  // lose it.
  EXPECT_EQ(Saved().coin_num, 125);
  EXPECT_EQ(menu->_get_coin_text->text, "25");
  // The offer shows the whole tripled amount, 3 x 25, and not the 50 that would be added.
  EXPECT_EQ(menu->_bonus_coin_text->text, "75");
  EXPECT_EQ(coin->shownCount(), 100) << "the counter shows the total from before";
  EXPECT_TRUE(coin->isOpen());

  menu->OnClickNext();
  // The menu closes and the counter counts up over several frames, so the test waits for both.
  ASSERT_TRUE(FramesUntil([&] { return !menu->isOpen() && coin->shownCount() == 125; }));
  EXPECT_EQ(ads.titleRefreshes, 1);
  EXPECT_EQ(data().coinNum(), 125);
}

// A level and an away time that must pay nothing. The text names the case when a check fails.
struct QuietCase {
  const char* what;
  int32_t level;
  int64_t away;
};

class ComeBackQuiet : public ComeBackTest, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(ComeBackQuiet, NothingIsShownOrPaid) {
  const QuietCase c = GetParam();
  data().offline_earning_level = c.level;
  ASSERT_TRUE(OpenAfter(c.away));
  EXPECT_FALSE(menu->isOpen()) << c.what;
  EXPECT_EQ(data().coinNum(), 100) << c.what;
  EXPECT_EQ(ads.titleRefreshes, 0);
}

// Each case fails for one reason alone: the first has hours enough but no rate, the second has a
// rate but 59 minutes, and the third has a negative away time.
INSTANTIATE_TEST_SUITE_P(ComeBack, ComeBackQuiet,
                         ::testing::Values(QuietCase{"level one", 1, 20 * kHour},
                                           QuietCase{"under an hour", 3, 59 * kHour / 60},
                                           QuietCase{"clock set back", 3, -5 * kHour}));

TEST_F(ComeBackTest, ThirtyHoursPayADaysWorth) {
  data().offline_earning_level = 4;
  ASSERT_TRUE(OpenAfter(30 * kHour));
  // 24 hours at 4 coins. Without the limit of a day it would be 120.
  EXPECT_EQ(menu->getCoin(), 96);
  EXPECT_EQ(data().coinNum(), 196);
}

TEST_F(ComeBackTest, TriplingPaysTwiceMoreAndTheCounterCountsAllThree) {
  data().offline_earning_level = 3;
  ASSERT_TRUE(OpenAfter(10 * kHour));
  ASSERT_EQ(menu->getCoin(), 25);
  menu->_button[0]->Press();
  ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(menu->bonus()); }));
  EXPECT_EQ(ads.shown, 1);
  // 25 were paid on opening and the advert adds 50, which makes 100 + 75.
  EXPECT_EQ(data().coinNum(), 175);
  EXPECT_EQ(menu->getCoin(), 75);
  // The counter still stood at 100, so it counts the full 75 in one go. It may go on after the
  // bonus routine has ended, hence the second wait.
  ASSERT_TRUE(FramesUntil([&] { return coin->shownCount() == 175; }));
  EXPECT_FALSE(menu->isOpen());
  EXPECT_EQ(Saved().coin_num, 175);
}

TEST_F(ComeBackTest, AnUnwatchedAdvertLeavesTheMenuOpenAndPaysNoMore) {
  data().offline_earning_level = 3;
  ASSERT_TRUE(OpenAfter(10 * kHour));
  ads.reward = false;
  menu->_button[0]->Press();
  // The routine ends here too, but it leaves the menu open with input free, so the player can try
  // again or go on.
  ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(menu->bonus()); }));
  EXPECT_TRUE(menu->isOpen());
  EXPECT_FALSE(menu->IsBlockInput());
  EXPECT_EQ(data().coinNum(), 125);
}

TEST_F(ComeBackTest, OfflineTheErrorDialogShowsInsteadOfAnAdvert) {
  // Loaded first, because the error dialog does nothing when its menu is not there.
  ASSERT_TRUE(RunToEnd(Menu_Error::Load()));
  Menu_Error* error = MenuManager::instance()->Get<Menu_Error>(Menu_Error::kCanvasName);
  data().offline_earning_level = 3;
  ASSERT_TRUE(OpenAfter(10 * kHour));
  ads.network = false;
  menu->_button[0]->Press();
  ASSERT_TRUE(FramesUntil([&] { return error->isOpen() && !error->IsBlockInput(); }));
  EXPECT_EQ(ads.shown, 0);
  // The network is still down, yet a single OK ends the bonus routine. The player returns to the
  // open menu with the 25 coins already paid.
  error->OnClickOK();
  ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(menu->bonus()); }));
  EXPECT_TRUE(menu->isOpen());
  EXPECT_EQ(data().coinNum(), 125);
}

TEST_F(ComeBackTest, HoursAlreadyPaidAreNotPaidAgainAtTheNextStart) {
  data().offline_earning_level = 3;
  ASSERT_TRUE(OpenAfter(10 * kHour));
  menu->OnClickNext();
  ASSERT_TRUE(FramesUntil([&] { return !menu->isOpen(); }));
  ASSERT_EQ(data().coinNum(), 125);
  // The game starts again at once: the same away time pays nothing.
  ASSERT_TRUE(OpenAfter(0));
  EXPECT_FALSE(menu->isOpen());
  EXPECT_EQ(data().coinNum(), 125);
  // Two hours later only those two count.
  ASSERT_TRUE(OpenAfter(2 * kHour));
  // 2 x 2.5 = 5. If the first ten hours counted again, twelve would pay 30.
  EXPECT_EQ(menu->getCoin(), 5);
  EXPECT_EQ(data().coinNum(), 130);
}

}  // namespace
}  // namespace Orvane::progtest
