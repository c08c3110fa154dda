// The fill box: the filling in whole percents, the opening at 100 %, the
// coin and skin reward displays and the two events.
#include <gtest/gtest.h>

#include "game/frame/routine/co.h"
#include "game/progression/menu_confetti.h"
#include "game/progression/menu_fill_box.h"
#include "game/progression/skin_icon.h"
#include "tests/game/progression/progression_test_util.h"

namespace Orvane::progtest {
namespace {

// SetUp stops at a failed ASSERT, and GoogleTest then skips the test body, so the tests can use
// the box and its main references without checking them again.
class FillBoxTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    confetti = Menu<Menu_Confetti>("Canvas_Confetti");
    box = Menu<Menu_FillBox>("Canvas_FillBox");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->_progress && box->_fill_box_image && box->_reward_root && box->_fill_box_root);
  }
  // Runs the filling and records the text of every frame.
  std::vector<std::string> Fill(int32_t add, float duration) {
    // The text is read after the frame has run, so the list starts with what the first step of the
    // filling wrote. The loop gives up after 300 frames; the check below then fails, so a filling
    // that never ends cannot hang the run. A routine that ends inside Co::Run leaves the list
    // empty.
    std::vector<std::string> texts;
    Routine r = Co::Run(box->Open(add, duration));
    for (int i = 0; i < 300 && Co::IsRun(r); ++i) {
      world.Frame(kFrame);
      texts.push_back(box->_progress->text);
    }
    EXPECT_FALSE(Co::IsRun(r));
    return texts;
  }
  Menu_Confetti* confetti = nullptr;
  Menu_FillBox* box = nullptr;
};

// 40 + 10 = 50, so the box stays short of full. This covers the path on which neither the reward
// nor the confetti may appear and input must be free again at the end.
TEST_F(FillBoxTest, FillingFromFortyByTenRisesInWholePercentsToExactlyFifty) {
  box->Setup(40, eFillBoxRewardType::Coin, 1500);
  EXPECT_EQ(box->_progress->text, "40%");
  // The image takes a fraction, not a percentage: 40 / 100 = 0.4, and 50 / 100 = 0.5 at the end.
  EXPECT_FLOAT_EQ(box->_fill_box_image->fillAmount, 0.4f);
  const std::vector<std::string> texts = Fill(10, 0.5f);
  ASSERT_FALSE(texts.empty());
  // Starting from the value given to Setup makes the first frame count too: a filling that
  // restarted from 0 would fail at once.
  int last = 40;
  for (const std::string& t : texts) {
    ASSERT_EQ(t.back(), '%') << t;
    // std::stoi reads the leading digits and stops at the percent sign, so "43%" gives 43.
    const int v = std::stoi(t);
    EXPECT_GE(v, last) << "never goes back";
    EXPECT_LE(v, 50) << "never past the target";
    last = v;
  }
  EXPECT_EQ(texts.back(), "50%");
  EXPECT_EQ(box->nowProgress(), 50);
  EXPECT_FLOAT_EQ(box->_fill_box_image->fillAmount, 0.5f);
  EXPECT_FALSE(box->_reward_root->activeSelf()) << "not full: no reward";
  EXPECT_FALSE(box->IsBlockInput());
  EXPECT_FALSE(confetti->isOpen());
}

// 90 + 20 would be 110; the progress is held at 100, and reaching 100 is what opens the box.
TEST_F(FillBoxTest, FillingPastTheTopStopsAtAHundredAndOpensTheBox) {
  box->Setup(90, eFillBoxRewardType::Coin, 250);
  const std::vector<std::string> texts = Fill(20, 0.5f);
  for (const std::string& t : texts) {
    EXPECT_LE(std::stoi(t), 100);
  }
  EXPECT_EQ(box->nowProgress(), 100);
  EXPECT_TRUE(box->_reward_root->activeSelf());
  EXPECT_FALSE(box->_progress->gameObject()->activeSelf()) << "the percentage gives way to the reward";
  EXPECT_EQ(box->_fill_box_image->sprite, box->_fill_box_open_sprite);
  EXPECT_FALSE(box->_fill_box_root->enabled()) << "the mask no longer cuts the reward";
  EXPECT_FALSE(box->_fill_box_image->gameObject()->activeSelf());
  EXPECT_TRUE(box->_reward_buttons->activeSelf());
  EXPECT_TRUE(confetti->isOpen());

  // Two separate counters show that the buttons are not crossed: if one press raised both events,
  // a counter would end at 2.
  int claimed = 0, closed = 0;
  box->get_reward_action.AddListener([&] { ++claimed; });
  box->close_action.AddListener([&] { ++closed; });
  box->_reward_button->Press();
  box->_close_button->Press();
  EXPECT_EQ(claimed, 1);
  EXPECT_EQ(closed, 1);
}

// Entry 1 of the titles belongs to coins and entry 0 to skins; the skin test below expects the
// opposite pair.
TEST_F(FillBoxTest, ACoinRewardShowsItsTitleAmountAndTheMoneySprite) {
  box->Setup(30, eFillBoxRewardType::Coin, 250);
  ASSERT_EQ(box->_title_object.size(), 2u);
  EXPECT_FALSE(box->_title_object[0]->activeSelf());
  EXPECT_TRUE(box->_title_object[1]->activeSelf());
  EXPECT_EQ(box->_coin_reward_text->text, "250");
  EXPECT_EQ(box->_reward_image->sprite, Menu_FillBox::RewardSprite(eFillBoxRewardType::Coin, 250));
  ASSERT_TRUE(box->_reward_image->sprite);
  EXPECT_EQ(box->_reward_image->sprite->name(), "icon40_rewardMoney");
  EXPECT_EQ(box->_fill_box_image->sprite, box->_fill_box_close_sprite);
}

// The first Setup leaves "999" in the coin text on purpose. A skin Setup that merely skipped the
// text would still show it, so the empty string proves that the old reward is cleared.
TEST_F(FillBoxTest, ASkinRewardShowsTheSkinsIconAndNoCoinText) {
  const int32_t skin_id = 15;
  box->Setup(0, eFillBoxRewardType::Coin, 999);
  box->Setup(60, eFillBoxRewardType::Skin, skin_id);
  EXPECT_TRUE(box->_title_object[0]->activeSelf());
  EXPECT_FALSE(box->_title_object[1]->activeSelf());
  EXPECT_EQ(box->_coin_reward_text->text, "");
  EXPECT_EQ(box->_reward_image->sprite, SkinIcon::Sprite(skin_id));
  ASSERT_TRUE(box->_reward_image->sprite);
  EXPECT_EQ(box->_reward_image->sprite->name(), SkinIcon::SpriteName(*SkinIcon::FindSkin(skin_id)));
  EXPECT_EQ(box->reward_type, eFillBoxRewardType::Skin);
  EXPECT_EQ(box->reward_value, skin_id);
  // At 60 % the box is still closed, so the reward buttons stay hidden although the reward is
  // already chosen.
  EXPECT_FALSE(box->_reward_buttons->activeSelf());
}

}  // namespace
}  // namespace Orvane::progtest
