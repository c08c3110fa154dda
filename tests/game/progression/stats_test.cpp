// The stat upgrade row: the four button states, buying with coins (to the
// last coin), the advert offer when nothing can be afforded, and the labels.
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/core/prefab.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/progression/item_stats.h"
#include "game/ui/tween/tween_utility.h"
#include "tests/game/progression/progression_test_util.h"

namespace Orvane::progtest {
namespace {

// The five stats the tests loop over, as many as the buttons SetUp requires. A stat added to the
// row has to be added here as well, or the loops pass over it.
constexpr eStats kAll[] = {eStats::Health, eStats::Power, eStats::SkillGaugeSpeed, eStats::ReactionRate,
                           eStats::OfflineEarning};

// Builds one real upgrade row from its prefab over the loaded parameter tables. The helpers read
// prices and top levels from those same tables, so most expectations follow the content instead of
// fixed numbers. Levels and coins are written to the save data directly, and a button shows them
// only after UpdateInfo or Setup.
class StatsTest : public ProgressionTest {
 protected:
  // The tables are loaded before the row is initialized, since levels and prices are looked up in
  // them. A failed ASSERT here also keeps the test body from running, so tests can use row without
  // a null check.
  void SetUp() override {
    ProgressionTest::SetUp();
    LoadTable<MasterData_ParameterHealth>();
    LoadTable<MasterData_ParameterPower>();
    LoadTable<MasterData_ParameterSkillGaugeSpeed>();
    LoadTable<MasterData_ParameterReactionRate>();
    LoadTable<MasterData_ParameterOfflineEarning>();
    eng::GameObject* prefab = eng::Assets::current().LoadPrefab("Item_Stats");
    ASSERT_NE(prefab, nullptr);
    eng::GameObject* row_object = eng::Instantiate(prefab);
    row_object->SetActive(true);
    row = row_object->GetComponent<Item_Stats>();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->_stats_buttons.size(), 5u);
    row->Initialize();
  }
  Item_StatsButton* B(eStats s) { return row->Button(s); }
  // The price stored at a level is what it costs to leave it: Cost(Health, 1) buys level 2. The
  // level must have a row, because the result of FindLevel is dereferenced unchecked.
  static int32_t Cost(eStats s, int32_t level) { return MasterDataManager::GetParameterTable(s)->FindLevel(level)->cost; }
  static int32_t Max(eStats s) { return MasterDataManager::GetParameterTable(s)->MaxLevel(); }
  static bool Shown(const eng::Ref<eng::GameObject>& g) { return g && g->activeSelf(); }
  // Which price area shows: "coin", "ads", "max", or "" for none or several.
  static std::string Area(Item_StatsButton* b) {
    // Each bool adds 0 or 1, so n counts the areas showing. Coin and ads together give 2 and
    // return "", which matches no expected name.
    const int n = Shown(b->_coin_root) + Shown(b->_ads_root) + Shown(b->_max_object);
    if (n != 1) return "";
    return Shown(b->_coin_root) ? "coin" : Shown(b->_ads_root) ? "ads" : "max";
  }
  // LevelSlot gives the place in the save data where the stat's level is kept, so this skips the
  // purchase and its price.
  void SetLevel(eStats s, int32_t level) { *Item_StatsButton::LevelSlot(data(), s) = level; }
  Item_Stats* row = nullptr;
};

struct StateCase {
  const char* what;
  int32_t level;  // 0: the top level
  // Added to the price of the level: 0 is exactly enough, -1 is one coin short.
  int32_t coins_over_cost;
  bool advert;
  const char* area;
  bool usable;
  bool pulsing;
};

class StatesTest : public StatsTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(StatesTest, EachButtonShowsOneOfFourStates) {
  const StateCase c = GetParam();
  const eStats s = eStats::Power;
  const int32_t level = c.level > 0 ? c.level : Max(s);
  SetLevel(s, level);
  // The clamp keeps the balance from going negative when the price is 0 and the case asks for one
  // coin less. At the top level the large surplus shows that coins alone do not bring the price
  // back.
  data().coinNum(std::max(0, Cost(s, level) + c.coins_over_cost));
  Item_StatsButton* b = B(s);
  b->UpdateInfo();
  // The offer is set after UpdateInfo has read level and coins and before DispUpdate draws, so the
  // drawn state is the one with the offer.
  if (c.advert) b->SetAds(true);
  b->DispUpdate();
  EXPECT_EQ(Area(b), c.area);
  EXPECT_EQ(b->_button->interactable, c.usable);
  EXPECT_EQ(TweenUtility::IsPlaying(b->tweens(), "enable"), c.pulsing);
  EXPECT_EQ(b->_level_text->text, "Lv" + std::to_string(level));
}

INSTANTIATE_TEST_SUITE_P(Stats, StatesTest,
                         ::testing::Values(StateCase{"affordable", 3, 0, false, "coin", true, true},
                                           StateCase{"unaffordable", 3, -1, false, "coin", false, false},
                                           StateCase{"advert offer", 3, -1, true, "ads", true, true},
                                           StateCase{"maximum", 0, 100000, false, "max", false, false}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so "advert
                           // offer" becomes "advert_offer".
                           std::string n = info.param.what;
                           std::replace(n.begin(), n.end(), ' ', '_');
                           return n;
                         });

TEST_F(StatsTest, WithNothingAffordableExactlyOneStatBelowItsTopIsOfferedForAnAdvert) {
  data().coinNum(0);
  SetLevel(eStats::Health, Max(eStats::Health));
  // No particular stat is expected, so the rounds check that the count stays at one whichever of
  // the four remaining stats is picked.
  for (int round = 0; round < 20; ++round) {
    row->Setup();
    // Every round ends with the offer used up. Resetting between two Setup calls allows a new one,
    // and the count below shows that an earlier offer does not linger beside it.
    row->ResetEnableAds();
    row->Setup();
    int offers = 0;
    for (eStats s : kAll) {
      Item_StatsButton* b = B(s);
      if (b->is_ads()) {
        ++offers;
        EXPECT_NE(s, eStats::Health) << "a stat at its top is never offered";
        EXPECT_EQ(Area(b), "ads");
      } else {
        EXPECT_EQ(Area(b), s == eStats::Health ? "max" : "coin");
        EXPECT_FALSE(b->_button->interactable);
      }
    }
    EXPECT_EQ(offers, 1) << "round " << round;
    EXPECT_FALSE(row->isEnableAds()) << "one offer per opening";
  }
}

TEST_F(StatsTest, NoOfferWhileSomethingIsAffordableOrEverythingIsAtItsTop) {
  // Enough for Power at level 1: a single affordable stat holds the offer back for all five.
  data().coinNum(Cost(eStats::Power, 1));
  row->Setup();
  for (eStats s : kAll) EXPECT_FALSE(B(s)->is_ads());
  for (eStats s : kAll) SetLevel(s, Max(s));
  data().coinNum(0);
  // With offers allowed again and no coins, being at the top is the only reason left for none to
  // appear.
  row->ResetEnableAds();
  row->Setup();
  for (eStats s : kAll) {
    EXPECT_FALSE(B(s)->is_ads());
    EXPECT_EQ(Area(B(s)), "max");
  }
  EXPECT_TRUE(row->isEnableAds()) << "no offer was made";
}

TEST_F(StatsTest, BuyingWithExactlyThePriceLeavesNothingAndTheOthersCheckAgain) {
  const int32_t cost = Cost(eStats::Health, 1);
  // Power has to be affordable before the purchase, or its change to unaffordable afterwards would
  // prove nothing.
  ASSERT_LE(Cost(eStats::Power, 1), cost) << "the content lets power be bought with the same coins";
  data().coinNum(cost);
  row->Setup();
  ASSERT_TRUE(B(eStats::Health)->is_level_up());
  ASSERT_TRUE(B(eStats::Power)->is_level_up());
  int after = 0;
  row->AfterLevelUp.AddListener([&after] { ++after; });
  ASSERT_TRUE(RunToEnd(row->OnClickStats(eStats::Health)));
  EXPECT_EQ(data().coinNum(), 0);
  EXPECT_EQ(data().health_level, 2);
  EXPECT_EQ(B(eStats::Health)->level(), 2);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(Saved().health_level, 2) << "saved";
  for (eStats s : kAll) {
    EXPECT_FALSE(B(s)->is_level_up()) << int(s) << " is no longer affordable";
    // With no coins left one of the stats may have become the advert offer, so a button is usable
    // exactly when it carries that offer.
    EXPECT_EQ(B(s)->_button->interactable, B(s)->is_ads());
  }
}

TEST_F(StatsTest, AStaleAffordableStateNeverSellsALevelBelowItsPrice) {
  data().coinNum(Cost(eStats::Health, 1));
  row->Setup();
  ASSERT_TRUE(B(eStats::Health)->is_level_up());
  // Setup is not called again, so the button still says it can level up and the click itself has
  // to compare coins with the price. The test relies on 10 being below that price.
  data().coinNum(10);  // spent elsewhere since the buttons were drawn
  ASSERT_TRUE(RunToEnd(row->OnClickStats(eStats::Health)));
  EXPECT_EQ(data().health_level, 1);
  EXPECT_EQ(data().coinNum(), 10);
}

TEST_F(StatsTest, AnAdvertOfferRaisesTheLevelForFreeOnlyWhenWatched) {
  data().coinNum(0);
  row->Setup();
  Item_StatsButton* offered = nullptr;
  for (eStats s : kAll)
    if (B(s)->is_ads()) offered = B(s);
  ASSERT_NE(offered, nullptr);
  // Read through the stat type, since which stat carries the offer is not fixed.
  const int32_t before = Item_StatsButton::LevelOf(data(), offered->statsType());

  // The advert is shown but gives no reward, so the level and the offer must survive for another
  // try.
  ads.reward = false;
  ASSERT_TRUE(RunToEnd(row->OnClickStats(offered->statsType())));
  EXPECT_EQ(ads.shown, 1);
  EXPECT_EQ(Item_StatsButton::LevelOf(data(), offered->statsType()), before);
  EXPECT_TRUE(offered->is_ads()) << "the offer stays";
  EXPECT_TRUE(ads.events.empty());

  ads.reward = true;
  ASSERT_TRUE(RunToEnd(row->OnClickStats(offered->statsType())));
  EXPECT_EQ(Item_StatsButton::LevelOf(data(), offered->statsType()), before + 1);
  EXPECT_EQ(data().coinNum(), 0);
  EXPECT_FALSE(offered->is_ads());
  ASSERT_EQ(ads.events.size(), 1u);
  // The balance is still 0, so only the offer already used in this opening holds back another.
  for (eStats s : kAll) EXPECT_FALSE(B(s)->is_ads()) << "no second offer in the same opening";
}

TEST_F(StatsTest, ATapAtTheTopDoesNothing) {
  SetLevel(eStats::Power, Max(eStats::Power));
  // More than enough coins, so the top level is what stops the purchase.
  data().coinNum(999999);
  row->Setup();
  ASSERT_TRUE(RunToEnd(row->OnClickStats(eStats::Power)));
  EXPECT_EQ(data().power_level, Max(eStats::Power));
  EXPECT_EQ(data().coinNum(), 999999);
}

TEST_F(StatsTest, ValueLabelsReadAsEachStatIsMeant) {
  SetLevel(eStats::Health, 10);
  SetLevel(eStats::ReactionRate, 4);
  SetLevel(eStats::OfflineEarning, 2);
  SetLevel(eStats::Power, 7);
  // Taken before Setup fills the labels, to show afterwards that it leaves these two value texts
  // alone.
  const std::string power_before = B(eStats::Power)->_value_text->text;
  const std::string speed_before = B(eStats::SkillGaugeSpeed)->_value_text->text;
  row->Setup();
  // The expected number comes from the stat's row; a disp_value of 25 would read "+25%" for
  // ReactionRate.
  auto disp = [](eStats s, int32_t level) {
    return std::to_string(MasterDataManager::GetParameterTable(s)->FindLevel(level)->disp_value);
  };
  EXPECT_EQ(B(eStats::Health)->_value_text->text, "+" + disp(eStats::Health, 10));
  EXPECT_EQ(B(eStats::ReactionRate)->_value_text->text, "+" + disp(eStats::ReactionRate, 4) + "%");
  EXPECT_EQ(B(eStats::OfflineEarning)->_value_text->text, "$" + disp(eStats::OfflineEarning, 2) + "/hour");
  EXPECT_EQ(B(eStats::Power)->_value_text->text, power_before) << "left as authored";
  EXPECT_EQ(B(eStats::SkillGaugeSpeed)->_value_text->text, speed_before);
  EXPECT_EQ(B(eStats::Power)->_level_text->text, "Lv7");
  EXPECT_EQ(B(eStats::Power)->_cost_text->text, std::to_string(Cost(eStats::Power, 7)));
}

TEST_F(StatsTest, ALevelWithoutARowKeepsWhatWasShown) {
  row->Setup();
  const int32_t cost = B(eStats::Health)->cost();
  // A level past the end of the table. UpdateInfo takes over the level but finds no row for it, so
  // the cost from the earlier Setup stays.
  SetLevel(eStats::Health, 999);
  B(eStats::Health)->UpdateInfo();
  EXPECT_EQ(B(eStats::Health)->cost(), cost);
  EXPECT_EQ(B(eStats::Health)->level(), 999);
}

}  // namespace
}  // namespace Orvane::progtest
