// The login bonus: the calendar-day rule, claiming with and without the
// tripling advert, early claims by advert and their limit of two per run,
// skin prizes, and the seventh day after which it never opens again.
#include <gtest/gtest.h>

#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/progression/local_date_time.h"
#include "game/progression/menu_coin.h"
#include "game/progression/menu_coin_effect.h"
#include "game/progression/menu_login_bonus.h"
#include "game/progression/skin_icon.h"
#include "tests/game/progression/progression_test_util.h"

namespace Orvane::progtest {
namespace {

// Noon by default, so cases that are about the date alone stay clear of midnight.
int64_t At(int y, int mo, int d, int h = 12, int mi = 0) { return LocalDateTime::ToTicks(y, mo, d, h, mi, 0); }

// last_login_day is the number of boxes claimed so far, 0 to 7, not a date. The times last and now
// are ticks from At, and 0 stands for no earlier claim.
struct DayCase {
  const char* what;
  int32_t last_login_day;
  int64_t last, now;
  bool opens;
};

class CalendarDay : public ::testing::TestWithParam<DayCase> {};

TEST_P(CalendarDay, TheBonusOpensOnceACalendarDay) {
  const DayCase c = GetParam();
  EXPECT_EQ(Menu_LoginBonus::IsClaimable(c.last_login_day, c.last, c.now), c.opens) << c.what;
}

// The date decides, not the hours passed: 23:59 to 00:01 is two minutes and opens the bonus, while
// 8:00 to 23:59 on one day does not. The New Year case drops from day 365 to day 1, so the day of
// the year alone cannot be compared. An earlier date stays shut, and so does a count of 7,
// whatever the date.
INSTANTIATE_TEST_SUITE_P(
    LoginBonus, CalendarDay,
    ::testing::Values(DayCase{"first launch", 0, 0, At(2024, 5, 10), true},
                      DayCase{"same day, later", 2, At(2024, 5, 10, 8), At(2024, 5, 10, 23, 59), false},
                      DayCase{"next morning", 2, At(2024, 5, 10, 23, 59), At(2024, 5, 11, 0, 1), true},
                      DayCase{"new year's day", 2, At(2023, 12, 31, 22), At(2024, 1, 1, 9), true},
                      DayCase{"a year on, same date", 2, At(2023, 5, 10), At(2024, 5, 10), true},
                      DayCase{"clock set back", 2, At(2024, 5, 10), At(2024, 5, 9), false},
                      DayCase{"leap day to next", 2, At(2024, 2, 29), At(2024, 3, 1), true},
                      DayCase{"seventh box claimed", 7, At(2024, 5, 1), At(2024, 5, 10), false},
                      DayCase{"sixth box claimed", 6, At(2024, 5, 1), At(2024, 5, 10), true}),
    [](const auto& info) {
      // GoogleTest allows only letters, digits and underscores in these names, so "next morning"
      // becomes next_morning. The cast is needed because std::isalnum is undefined for negative
      // char values.
      std::string n = info.param.what;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

class LoginBonusTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    // The table goes in before the menu is made: the first test reads the menu's prizes without
    // ever opening the bonus.
    LoadTable<MasterData_ParameterLoginBonus>();
    coin = Menu<Menu_Coin>("Canvas_Coin");
    Menu<Menu_CoinEffect>("Canvas_CoinEffect");
    bonus = Menu<Menu_LoginBonus>("Canvas_LoginBonus");
    ASSERT_NE(bonus, nullptr);
    ASSERT_EQ(bonus->_prizes.size(), 7u);
    // The coin display is opened on the current balance, so that a later shownCount can be
    // compared with the record.
    ASSERT_TRUE(RunToEnd(coin->Open(data().coinNum())));
  }
  // Opens the bonus and waits until it takes taps.
  bool OpenBonus() {
    // When the bonus refuses to open, isOpen stays false and this returns false after 120 frames.
    Co::Run(bonus->Open());
    return FramesUntil([&] { return bonus->isOpen() && !bonus->IsBlockInput(); }, 120);
  }
  // A missing or hidden button gives false instead of a press, so a test cannot claim through a
  // button the player would not see. Otherwise it waits until the claim, with any advert in it, is
  // over.
  bool Press(const eng::Ref<eng::Button>& b) {
    if (!b || !b->gameObject()->activeSelf()) return false;
    b->Press();
    return FramesUntil([&] { return !Co::IsRun(bonus->claim()); });
  }
  static bool Shown(const eng::Ref<eng::Button>& b) { return b && b->gameObject()->activeSelf(); }
  Menu_Coin* coin = nullptr;
  Menu_LoginBonus* bonus = nullptr;
};

// A negative bonus_type marks a coin day, which becomes rewardType 0 with the row's coin_count.
// Any other value is a skin day, rewardType 1, and takes the first id of the row's list.
TEST_F(LoginBonusTest, TheDaysComeFromTheTableInOrder) {
  const auto& rows = Table<MasterData_ParameterLoginBonus>()->loginBonus;
  ASSERT_EQ(bonus->prizeDatas().size(), 7u);
  for (size_t i = 0; i < 7; ++i) {
    const auto& d = bonus->prizeDatas()[i];
    if (rows[i].bonus_type < 0) {
      EXPECT_EQ(d.rewardType, 0) << i;
      EXPECT_EQ(d.coinAmount, rows[i].coin_count) << i;
    } else {
      EXPECT_EQ(d.rewardType, 1) << i;
      EXPECT_EQ(d.skinId, rows[i].array_skin_master_id[0]) << i;
    }
  }
}

// The record starts with no coins and no claimed box, so the balance is exactly three prizes
// afterwards and box 0 changes from selected to passed. The selection moves on to box 1, which can
// be claimed early by advert.
TEST_F(LoginBonusTest, TriplingTodaysCoinsByAdvertPaysThreeTimesAndOffersTomorrow) {
  const int32_t prize = bonus->prizeDatas()[0].coinAmount;
  ASSERT_TRUE(OpenBonus());
  EXPECT_TRUE(Shown(bonus->_getX3Button)) << "today's prize is coins";
  EXPECT_TRUE(Shown(bonus->_getButton));
  EXPECT_FALSE(Shown(bonus->_getAdButton));
  EXPECT_FALSE(Shown(bonus->_closeButton));
  EXPECT_TRUE(bonus->_prizes[0]->_selected->activeSelf());
  EXPECT_FALSE(bonus->_prizes[1]->_selected->activeSelf());

  ASSERT_TRUE(Press(bonus->_getX3Button));
  EXPECT_EQ(ads.shown, 1);
  EXPECT_EQ(data().coinNum(), 3 * prize);
  EXPECT_EQ(coin->shownCount(), 3 * prize);
  EXPECT_EQ(data().last_login_day, 1);
  EXPECT_EQ(data().end_game_time, now_ticks);
  // The box count and the claim time both have to reach the file, or a restart would forget
  // today's claim.
  const SystemSaveData saved = Saved();
  EXPECT_EQ(saved.last_login_day, 1);
  EXPECT_EQ(saved.end_game_time, now_ticks);
  EXPECT_FALSE(Shown(bonus->_getX3Button));
  EXPECT_FALSE(Shown(bonus->_getButton));
  EXPECT_TRUE(Shown(bonus->_getAdButton)) << "an advert is left for tomorrow's box";
  EXPECT_TRUE(Shown(bonus->_closeButton));
  EXPECT_TRUE(bonus->_prizes[0]->_passed->activeSelf());
  EXPECT_TRUE(bonus->_prizes[1]->_selected->activeSelf());
}

// The tripling takes the first of the two adverts and the early claim the second, so _ad_limit
// goes 2, 1, 0. Day 2 adds its plain amount on top of the tripled day 1.
TEST_F(LoginBonusTest, TwoAdvertsARunThenNoMoreEarlyClaims) {
  ASSERT_TRUE(OpenBonus());
  ASSERT_TRUE(Press(bonus->_getX3Button));
  ASSERT_TRUE(Shown(bonus->_getAdButton));
  const int32_t day2 = bonus->prizeDatas()[1].coinAmount;
  const int32_t before = data().coinNum();
  ASSERT_TRUE(Press(bonus->_getAdButton));
  EXPECT_EQ(data().last_login_day, 2);
  EXPECT_EQ(data().coinNum(), before + day2) << "an early claim is not tripled";
  EXPECT_FALSE(Shown(bonus->_getAdButton)) << "both adverts of the run are used";
  EXPECT_TRUE(Shown(bonus->_closeButton));
  EXPECT_EQ(bonus->_ad_limit, 0);
}

// Showing the advert is what uses it up: _ad_limit falls from 2 to 1 although nothing was earned.
// Today's box stays open to the plain button, and the remaining advert is then offered for
// tomorrow's.
TEST_F(LoginBonusTest, AnAdvertWithoutRewardStillCountsAndClaimsNothing) {
  ASSERT_TRUE(OpenBonus());
  ads.reward = false;
  ASSERT_TRUE(Press(bonus->_getX3Button));
  EXPECT_EQ(bonus->_ad_limit, 1);
  EXPECT_EQ(data().last_login_day, 0);
  EXPECT_EQ(data().coinNum(), 0);
  EXPECT_FALSE(bonus->IsBlockInput()) << "the player can go on";
  ads.reward = true;
  ASSERT_TRUE(Press(bonus->_getButton));
  EXPECT_EQ(data().coinNum(), bonus->prizeDatas()[0].coinAmount);
  EXPECT_TRUE(Shown(bonus->_getAdButton)) << "one advert left";
}

TEST_F(LoginBonusTest, ClaimingWithoutAdvertThenClosingRefreshesTheTitleAndTheSameDayStaysShut) {
  ASSERT_TRUE(OpenBonus());
  ASSERT_TRUE(Press(bonus->_getButton));
  EXPECT_EQ(ads.shown, 0);
  EXPECT_EQ(data().coinNum(), bonus->prizeDatas()[0].coinAmount);
  bonus->OnCloseEvent();
  ASSERT_TRUE(FramesUntil([&] { return !bonus->isOpen(); }));
  EXPECT_EQ(ads.titleRefreshes, 1);

  now_ticks += LocalDateTime::TicksPerHour * 3;  // later the same day
  // A bonus that is not due ends inside Co::Run, before any frame has passed, and never opens.
  Routine again = Co::Run(bonus->Open());
  EXPECT_FALSE(Co::IsRun(again));
  EXPECT_FALSE(bonus->isOpen());

  // Added to the three hours above, this is the next calendar day, with box 1 as today's.
  now_ticks += LocalDateTime::TicksPerDay;
  ASSERT_TRUE(OpenBonus()) << "the next day it is back";
  EXPECT_TRUE(bonus->_prizes[1]->_selected->activeSelf());
}

// Which day gives a skin is left to the table, so the test looks for the first one.
TEST_F(LoginBonusTest, ASkinPrizeIsUnlockedEquippedAndShownInTheDialog) {
  const auto& prizes = bonus->prizeDatas();
  int day = -1;
  for (size_t i = 0; i < prizes.size(); ++i)
    if (prizes[i].rewardType == 1) {
      day = int(i);
      break;
    }
  ASSERT_GE(day, 0) << "the table has a skin day";
  // The index from zero equals the number of boxes claimed before it: with index 2, two boxes are
  // done and the third is today's.
  data().last_login_day = day;
  const int32_t skin_id = prizes[size_t(day)].skinId;
  ASSERT_TRUE(OpenBonus());
  EXPECT_FALSE(Shown(bonus->_getX3Button)) << "no tripling for a skin";
  EXPECT_FALSE(bonus->_new_skin_dialog_obj->activeSelf());
  ASSERT_TRUE(Press(bonus->_getButton));
  const SaveData_Skin* entry = data().PeekSkin(skin_id);
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->isOpen);
  const auto* skin = Table<MasterData_Skin>()->Find(skin_id);
  EXPECT_EQ(data().GetSkinId(skin->type), skin_id);
  EXPECT_TRUE(bonus->_new_skin_dialog_obj->activeSelf());
  EXPECT_TRUE(bonus->_new_skin_text_obj->activeSelf());
  ASSERT_TRUE(bonus->_new_skin_icon->sprite);
  EXPECT_EQ(bonus->_new_skin_icon->sprite->name(), SkinIcon::SpriteName(*skin)) << "the skin's own icon, whatever its kind";
  // 3.6 seconds at 60 frames a second, 216 frames, by which time the dialog must have gone without
  // a tap.
  Frames(int(3.6f * 60));
  EXPECT_FALSE(bonus->_new_skin_dialog_obj->activeSelf()) << "the dialog folds away by itself";
}

TEST_F(LoginBonusTest, TheSeventhBoxClosesTheBonusForGood) {
  data().last_login_day = 6;
  ASSERT_TRUE(OpenBonus());
  // Pressed directly, because the Press helper would wait for the whole claim to end, and the test
  // has to look at the screen while it is still open.
  bonus->_getButton->Press();
  ASSERT_TRUE(FramesUntil([&] { return data().last_login_day == 7; }));
  // 2.8 seconds are 168 frames, just short of the three seconds the prize stays up. The 120 frames
  // allowed next cover the rest and the closing.
  Frames(int(2.8f * 60));
  EXPECT_TRUE(bonus->isOpen()) << "three seconds to look at the prize";
  ASSERT_TRUE(FramesUntil([&] { return !bonus->isOpen(); }, 120));
  EXPECT_EQ(ads.titleRefreshes, 1);
  // Two days on, the date alone would allow a claim; the count of 7 keeps the bonus shut.
  now_ticks += LocalDateTime::TicksPerDay * 2;
  Routine again = Co::Run(bonus->Open());
  EXPECT_FALSE(Co::IsRun(again));
  EXPECT_FALSE(bonus->isOpen());
}

}  // namespace
}  // namespace Orvane::progtest
