// The result screen: the logo and comment for the outcome, the coin and
// advert amounts, the payment through the coin counter into the progress
// record, the skip of a lost stage, and the fill box with its reward.
#include <gtest/gtest.h>

#include "engine/canvas/text.h"
#include "game/frame/routine/co.h"
#include "game/frame/settings/game_constant.h"
#include "game/progression/menu_coin.h"
#include "game/progression/menu_fill_box.h"
#include "game/screens/menu_result.h"
#include "tests/game/screens/screens_test_util.h"

namespace Orvane::screentest {
namespace {

using Data = Menu_Result::ResultData;
using eComment = Menu_Result::eComment;

// Opens the result with hand-filled data, so no play has to run. ResultData's stageId is an index
// into the five rows, and the row's type decides the logo, the multiplier and whether a stage can
// be lost: 1 is the bonus stage, 2 the boss.
class ResultTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    SetStageRows({Row(1), Row(2, eStageType::Bonus), Row(3, eStageType::Boss), Row(4, eStageType::MiddleBoss), Row(5)});
    AllMenus();
    result = Menu<Menu_Result>("Canvas_Result");
    coin = Menu<Menu_Coin>("Canvas_Coin");
    ASSERT_NE(result, nullptr);
    ASSERT_NE(coin, nullptr);
    data().isAppReview = true;  // keep the review request out of these plays
    // Payments run through the coin counter, so it is opened first with the amount the save holds.
    ASSERT_TRUE(RunToEnd(coin->Open(data().coinNum())));
  }
  // Opens the screen and runs its whole opening sequence.
  void Open(const Data& d) {
    // Waits for the whole opening routine, including the fill box, and then requires input to be
    // free. A test can press a button straight after this call.
    open = Co::Run(result->Open(d));
    ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(open); }, 1500));
    ASSERT_FALSE(result->IsBlockInput());
  }
  // Uses activeInHierarchy, so an object under a hidden parent counts as not shown. A path that
  // does not exist also gives false.
  bool Shown(const char* path) {
    eng::Transform* t = result->transform()->Find(path);
    return t && t->gameObject()->activeInHierarchy();
  }
  std::string TextAt(const char* path) {
    eng::Transform* t = result->transform()->Find(path);
    auto* text = t ? t->GetComponent<eng::Text>() : nullptr;
    // The marker tells a missing object or text component apart from a text that is present but
    // empty.
    return text ? text->text : "<none>";
  }
  // A rate of 1 leaves the coins as given, so a test that does not care about the bonus can
  // compare with the plain amount.
  static Data Won(int32_t stage, int32_t coins, float rate = 1.0f) {
    Data d;
    d.stageId = stage;
    d.isWin = true;
    d.getCoinNum = coins;
    d.bonusCoinRate = rate;
    d.cutNum = 5;
    d.cutMax = 10;
    return d;
  }

  Menu_Result* result = nullptr;
  Menu_Coin* coin = nullptr;
  Routine open;
};

// The percentage is cut x 100 / max, so 13 of 20 gives 65. The cases sit on both sides of each
// change of comment: 40 and 45, 60 and 65, 95 and 100. More cuts than objects give over 100
// without a cap, and a maximum of 0 gives 0 instead of dividing.
TEST(ResultRules, TheBonusCommentFollowsTheShareOfObjectsCut) {
  struct Case {
    int32_t cut, max;
    int32_t percent;
    eComment comment;
  } cases[] = {
      {13, 20, 65, eComment::Excellent}, {20, 20, 100, eComment::Awesome}, {8, 20, 40, eComment::Nice},
      {12, 20, 60, eComment::Grate},     {9, 20, 45, eComment::Grate},     {19, 20, 95, eComment::Excellent},
      {0, 20, 0, eComment::Nice},        {0, 0, 0, eComment::Nice},        {25, 20, 125, eComment::Awesome},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cut) + "/" + std::to_string(c.max));
    EXPECT_EQ(Menu_Result::CutPercent(c.cut, c.max), c.percent);
    EXPECT_EQ(Menu_Result::CommentFor(c.cut, c.max), c.comment);
  }
}

// The cases fit one coin for each five paid, held between 10 and 50: 60 / 5 = 12, while 30 / 5 = 6
// is raised to 10 and 400 / 5 = 80 is lowered to 50. Even a payment of 0 sends 10.
TEST(ResultRules, FlyingCoinsForAPayment) {
  struct Case {
    int32_t gain, coins;
  } cases[] = {{30, 10}, {400, 50}, {60, 12}, {100, 20}, {250, 50}, {0, 10}};
  for (const Case& c : cases) EXPECT_EQ(Menu_Result::PaymentCoins(c.gain), c.coins) << c.gain;
}

TEST_F(ResultTest, AWonStageShowsTheCoinsTheAdvertMultiplierAndTheBonusRate) {
  Open(Won(0, 40, 1.5f));
  EXPECT_EQ(result->shownLogo(), Menu_Result::eTitleLogo::Complete);
  EXPECT_TRUE(Shown("Content/Logos/TitleComplete"));
  EXPECT_EQ(TextAt("Content/Logos/TitleComplete/Level/LevelNum"), "1") << "the row's id";
  EXPECT_TRUE(Shown("Content/EmotionRoot"));
  EXPECT_TRUE(Shown("Content/Modes/Normal"));
  EXPECT_FALSE(Shown("Content/Modes/Failed"));
  // The bonus rate comes first, 40 x 1.5 = 60, and the advert then multiplies that result: 60 x 3
  // = 180.
  EXPECT_EQ(TextAt("Content/Modes/Normal/CoinButton/Text"), "+60");
  EXPECT_EQ(TextAt("Content/Modes/Normal/CoinRewardButton/Text"), "+180");
  EXPECT_EQ(TextAt("Content/Modes/Normal/CoinRewardButton/RateText"), "x3");
  EXPECT_TRUE(result->_coin_button->interactable);
  int shown = 0;
  // Each activeSelf() adds 0 or 1, so the sum is the number of emotion images switched on.
  for (const auto& e : result->_emotion_images) shown += e->gameObject()->activeSelf();
  EXPECT_EQ(shown, 1) << "one emotion";
}

TEST_F(ResultTest, TheCoinButtonPaysThroughTheCounterIntoTheProgressRecord) {
  data().coinNum(500);
  // The counter keeps its own shown number, so it is set together with the save. Otherwise it
  // would start counting from the old amount.
  coin->SetCoinNum(500);
  Open(Won(0, 40));
  result->_coin_button->Press();
  // The second press comes before a frame has passed. A double payment would give 580 instead of
  // 540.
  result->_coin_button->Press();  // a second tap while paying is nothing more
  ASSERT_TRUE(FramesUntil([&] { return !result->isOpen(); }));
  EXPECT_EQ(data().coinNum(), 540);
  EXPECT_EQ(coin->shownCount(), 540) << "the counter has counted up";
  EXPECT_FALSE(result->IsSkip);
}

TEST_F(ResultTest, TheAdvertButtonPaysTheMultipliedCoinsOnceTheVideoWasWatched) {
  data().coinNum(0);
  Open(Won(0, 40));
  // With the video refused, the button must leave the screen open, unblocked and unpaid, so that
  // the player can try again.
  ads.reward = false;
  result->_coin_reward_button->Press();
  Frames(20);
  EXPECT_TRUE(result->isOpen()) << "an unwatched video grants nothing";
  EXPECT_FALSE(result->IsBlockInput());
  EXPECT_EQ(data().coinNum(), 0);
  ads.reward = true;
  result->_coin_reward_button->Press();
  ASSERT_TRUE(FramesUntil([&] { return !result->isOpen(); }));
  // 40 x 3 = 120, paid once. The event list holds a single entry, so the refused attempt left
  // none.
  EXPECT_EQ(data().coinNum(), 120);
  ASSERT_EQ(ads.events.size(), 1u);
  EXPECT_EQ(ads.events[0], ProgressionServices::eReward::CoinBonus);
}

TEST_F(ResultTest, ALostStageOffersTheSkip) {
  Data lost;
  lost.isWin = false;
  // The loss carries 30 coins on purpose: the balance checked at the end must stay 0 all the same.
  lost.getCoinNum = 30;
  lost.stageId = 4;
  Open(lost);
  EXPECT_EQ(result->shownLogo(), Menu_Result::eTitleLogo::Failed);
  EXPECT_EQ(TextAt("Content/Logos/TitleFailed/Level/LevelNum"), "5") << "the row's id";
  EXPECT_TRUE(Shown("Content/Modes/Failed"));
  EXPECT_FALSE(Shown("Content/Modes/Normal"));
  EXPECT_FALSE(Shown("Content/EmotionRoot"));
  // Read after the opening has finished, so the comparison at the end covers the skip and the
  // closing of the screen.
  const int32_t progress = data().fill_box_progress;

  ads.reward = false;
  result->_skip_button->Press();
  Frames(20);
  EXPECT_TRUE(result->isOpen()) << "the skip needs a watched video";
  EXPECT_FALSE(result->IsSkip);

  ads.reward = true;
  result->_skip_button->Press();
  ASSERT_TRUE(FramesUntil([&] { return !result->isOpen(); }));
  EXPECT_TRUE(result->IsSkip);
  EXPECT_EQ(ads.events.back(), ProgressionServices::eReward::Skip);
  EXPECT_EQ(data().fill_box_progress, progress) << "a lost stage fills nothing";
  EXPECT_EQ(data().coinNum(), 0) << "nor pays";
}

TEST_F(ResultTest, ClosingALostStageWithoutTheSkipLeavesItToBePlayedAgain) {
  Data lost;
  lost.isWin = false;
  // Index 2 is the boss row, so a loss shows the Lose logo where the normal stage above shows
  // Failed.
  lost.stageId = 2;
  Open(lost);
  EXPECT_EQ(result->shownLogo(), Menu_Result::eTitleLogo::Lose) << "a boss stage's logo";
  result->_failed_close_button->Press();
  ASSERT_TRUE(FramesUntil([&] { return !result->isOpen(); }));
  // IsSkip is what tells the caller whether to move on. Closing leaves it false, and no video was
  // shown on the way.
  EXPECT_FALSE(result->IsSkip);
  EXPECT_EQ(ads.shown, 0);
}

TEST_F(ResultTest, ABonusStageThatWasNotWonTakesTheWinningPathWithItsComment) {
  Data bonus;
  bonus.stageId = 1;
  // isWin is false here and isLost() still has to be false, because the row's type is Bonus. The
  // comment comes from 13 of 20 cut, which is 65 per cent.
  bonus.isWin = false;
  bonus.cutNum = 13;
  bonus.cutMax = 20;
  bonus.getCoinNum = 50;
  // Read before opening, because the box fills during the opening sequence.
  const int32_t progress = data().fill_box_progress;
  Open(bonus);
  EXPECT_FALSE(result->isLost());
  EXPECT_EQ(result->shownLogo(), Menu_Result::eTitleLogo::Bonus);
  EXPECT_EQ(TextAt("Content/Logos/Finish/Root/Finish/Combo/Num"), "13");
  EXPECT_TRUE(Shown("Content/Logos/Finish/Root/Finish/Combo"));
  EXPECT_TRUE(Shown("Content/Logos/Finish/Comment/Excellent"));
  for (const char* other : {"Nice", "Grate", "Awesome"})
    EXPECT_FALSE(Shown((std::string("Content/Logos/Finish/Comment/") + other).c_str())) << other;
  EXPECT_TRUE(Shown("Content/Modes/Normal"));
  EXPECT_EQ(TextAt("Content/Modes/Normal/CoinRewardButton/RateText"), "x2") << "the bonus stage's multiplier";
  EXPECT_GT(data().fill_box_progress, progress) << "the fill box fills";
}

TEST_F(ResultTest, WithEveryFillBoxSkinOwnedTheBoxOffersCoinsFromTheConfiguredRange) {
  for (const auto& row : MasterDataManager::instance()->Get<MasterData_FillBoxReward>()->rows())
    data().FindSkin(row.skin_id)->isOpen = true;
  // -1 means that no skin is left to give, and the box then falls back to coins. The amount lies
  // from the minimum up to, but not including, the maximum.
  EXPECT_EQ(Menu_Result::GetRewardSkinID(), -1);
  Open(Won(0, 10));
  auto* box = Menu<Menu_FillBox>("Canvas_FillBox");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->reward_type, eFillBoxRewardType::Coin);
  const GameSettings& s = GameConstant::settings();
  EXPECT_GE(box->reward_value, s.FillBoxRewardCoinMin);
  EXPECT_LT(box->reward_value, s.FillBoxRewardCoinMax);
}

TEST_F(ResultTest, TheFillBoxPrizeSkipsOwnedSkinsPromisedSkinsAndTheLastBoxsSkin) {
  const auto& rows = MasterDataManager::instance()->Get<MasterData_FillBoxReward>()->rows();
  ASSERT_GE(rows.size(), 4u);
  // Leaves one valid prize: the rows from 3 on are owned, row 0 is promised by the world and row 1
  // was in the last box, so row 2 remains. The draw is repeated twenty times so that an occasional
  // wrong pick would show.
  for (size_t i = 3; i < rows.size(); ++i) data().FindSkin(rows[i].skin_id)->isOpen = true;
  data().world.AddSkinReward(rows[0].skin_id);
  data().prev_fill_box_skin_id = rows[1].skin_id;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Menu_Result::GetRewardSkinID(), rows[2].skin_id);
  // The last box's skin comes back when it is the only one left.
  data().FindSkin(rows[2].skin_id)->isOpen = true;
  // With row 2 owned as well, the last box's skin is allowed again. Row 0 stays barred, since the
  // world has already promised it.
  EXPECT_EQ(Menu_Result::GetRewardSkinID(), rows[1].skin_id);
}

TEST_F(ResultTest, AFullBoxPaysItsPrizeAndTheStagesCoinsForAWatchedVideo) {
  // Owning every box skin makes the prize coins, so the payment can be checked as a sum.
  for (const auto& row : MasterDataManager::instance()->Get<MasterData_FillBoxReward>()->rows())
    data().FindSkin(row.skin_id)->isOpen = true;
  // One win adds enough to take 90 to the full 100, which opens the box and sets the progress back
  // to 0.
  data().fill_box_progress = 90;
  data().coinNum(0);
  Open(Won(0, 40));
  EXPECT_TRUE(result->isGainSkin());
  EXPECT_EQ(data().fill_box_progress, 0) << "the box starts again";
  EXPECT_FALSE(Shown("Content/Modes/Normal")) << "the box's own buttons take over";
  auto* box = Menu<Menu_FillBox>("Canvas_FillBox");
  // The prize is drawn when the box is set up, so it is read before the click and compared
  // afterwards. The stage's 40 coins are added without the advert multiplier.
  const int32_t prize = box->reward_value;
  box->OnClickRewardSkin();
  ASSERT_TRUE(FramesUntil([&] { return !result->isOpen(); }));
  EXPECT_EQ(data().coinNum(), prize + 40);
  EXPECT_EQ(data().fill_box_open_num, 1);
  EXPECT_EQ(ads.events.back(), ProgressionServices::eReward::FillBox);
}

TEST_F(ResultTest, ClosingAFullBoxStillPaysTheStagesCoins) {
  data().fill_box_progress = 95;
  data().coinNum(0);
  Open(Won(0, 40));
  ASSERT_TRUE(result->isGainSkin());
  // Refusing the prize leaves fill_box_open_num alone, but the stage's own coins must not be lost
  // with it.
  Menu<Menu_FillBox>("Canvas_FillBox")->OnClickClose();
  ASSERT_TRUE(FramesUntil([&] { return !result->isOpen(); }));
  EXPECT_EQ(data().coinNum(), 40);
  EXPECT_EQ(data().fill_box_open_num, 0) << "the prize was not taken";
}

}  // namespace
}  // namespace Orvane::screentest

namespace Orvane::screentest {
namespace {

using ResultWithoutBoxTest = ScreensTest;

// Uses the plain fixture and never calls AllMenus, so the result screen has to manage without the
// box. The progress goes from 95 to the cap of 100 and stays there, and the ordinary coin button
// remains the way out and still pays the 20 coins.
TEST_F(ResultWithoutBoxTest, WithoutAFillBoxAFullBoxDoesNotHoldTheScreen) {
  SetStageRows({Row(1)});
  data().isAppReview = true;
  data().fill_box_progress = 95;
  auto* result = Menu<Menu_Result>("Canvas_Result");
  ASSERT_NE(result, nullptr);
  Menu_Result::ResultData d;
  d.isWin = true;
  d.getCoinNum = 20;
  Routine open = Co::Run(result->Open(d));
  ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(open); }, 900));
  EXPECT_FALSE(result->isGainSkin());
  EXPECT_EQ(data().fill_box_progress, 100) << "kept for the next result";
  ASSERT_TRUE(FramesUntil([&] { return result->_coin_button->interactable; }, 300));
  result->_coin_button->Press();
  ASSERT_TRUE(FramesUntil([&] { return !result->isOpen(); }));
  EXPECT_EQ(data().coinNum(), 20);
}

}  // namespace
}  // namespace Orvane::screentest
