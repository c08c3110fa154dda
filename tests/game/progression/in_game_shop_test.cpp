// The in-game shop: which offers may be drawn, when a chest key is offered
// and bought, buying skins for coins or an advert, owned offers that only
// preview, and the equipped weapon coming back when the shop closes.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/frame/settings/game_constant.h"
#include "game/progression/menu_coin.h"
#include "game/progression/menu_confetti.h"
#include "game/progression/menu_in_game_shop.h"
#include "tests/game/progression/progression_test_util.h"

namespace Orvane::progtest {
namespace {

using Skin = MasterData_Skin::Skin;

// The tests index three slots and read the weapon stats panel directly, so SetUp checks both
// before a test body may run.
class ShopTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    coin = Menu<Menu_Coin>("Canvas_Coin");
    confetti = Menu<Menu_Confetti>("Canvas_Confetti");
    shop = Menu<Menu_InGameShop>("Canvas_InGameShop");
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->_prizes.size(), 3u);
    ASSERT_TRUE(shop->_weaponStats);
  }
  // Valid for 0 to 2. The shop keeps the item; callers just borrow the pointer.
  Item_SkinItem* Slot(int i) { return shop->_prizes[size_t(i)].get(); }
  bool Offered(int i) { return Slot(i)->gameObject()->activeSelf(); }
  const Skin* Row(int32_t id) { return Table<MasterData_Skin>()->Find(id); }
  // Sets the flag in the live record and writes nothing to the save file.
  void Own(int32_t id) { data().FindSkin(id)->isOpen = true; }
  // Owns every common weapon skin sold for coins.
  void OwnAllCommonCoinWeapons() {
    // Rare coin weapons are left locked: they are not offered for coins in the first place, so
    // owning the common ones is enough to leave no coin skin to draw.
    for (const Skin& s : Table<MasterData_Skin>()->skin)
      if (s.type == eSkinType::Weapon && s.skin_buy_type == eSkinBuyType::Coin && s.rare == eSkinRare::Common) Own(s.id);
  }
  // Waiting for the input block to lift matters as well as isOpen, because the tests click
  // straight afterwards.
  bool OpenShop() {
    Co::Run(shop->Open());
    return FramesUntil([&] { return shop->isOpen() && !shop->IsBlockInput(); });
  }
  // True means that no purchase is running any more, not that one succeeded. A refused purchase
  // returns true as well, so callers check the coins, keys or record themselves.
  bool Buy() {
    shop->OnClickBuy();
    return FramesUntil([&] { return !Co::IsRun(shop->buying()); });
  }
  Menu_Coin* coin = nullptr;
  Menu_Confetti* confetti = nullptr;
  Menu_InGameShop* shop = nullptr;
};

// The draw is random, so the rules are checked over 200 fixed seeds, which makes a failure
// repeatable. Skin 70 is first entered as a world reward so that its exclusion can be seen.
TEST_F(ShopTest, OffersAreWeaponsNeitherLegendaryNorWorldRewardsNorRareForCoins) {
  data().world.AddSkinReward(70);
  std::set<int32_t> seen[3];
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    eng::Random::InitState(seed);
    shop->ChooseOffers();
    for (int i = 0; i < 3; ++i) {
      // Empty slots and keys have no skin row to check.
      if (!Offered(i) || Slot(i)->isKey()) continue;
      const Skin* row = Row(Slot(i)->skinID);
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->type, eSkinType::Weapon);
      EXPECT_NE(row->rare, eSkinRare::Legend);
      EXPECT_NE(row->id, 70) << "a world reward";
      EXPECT_FALSE(row->skin_buy_type == eSkinBuyType::Coin && row->rare == eSkinRare::Rare) << row->id;
      // This is how the slot charges, which may differ from the row's own skin_buy_type: slot 1
      // takes coins for skins whose row names another way of buying. Their price is still
      // release_count, hence the check below that it is above zero.
      EXPECT_EQ(Slot(i)->GetBuyType(), i == 2 ? eSkinBuyType::Ads : eSkinBuyType::Coin) << "slot " << i;
      EXPECT_EQ(Slot(i)->skinCost, row->release_count);
      if (i < 2) {
        EXPECT_GT(Slot(i)->skinCost, 0) << "skin " << row->id << " would be sold for nothing";
      }
      seen[i].insert(row->id);
    }
  }
  for (int32_t id : seen[0]) EXPECT_EQ(Row(id)->skin_buy_type, eSkinBuyType::Coin) << "slot 0 sells coin skins";
  for (int32_t id : seen[1]) EXPECT_NE(Row(id)->skin_buy_type, eSkinBuyType::Coin) << "slot 1 sells the others";
  // At least four different skins over the 200 seeds, so a draw that ignored the random state
  // would fail.
  EXPECT_GT(seen[0].size(), 3u) << "the draw varies";
}

// The last two fields are what 120 draws together must show. A key in slot 0 on every draw implies
// that a key is possible, so key_always without key_possible would be a contradiction.
struct KeyCase {
  const char* what;
  int32_t keys;
  bool coin_candidates;
  bool key_possible;   // some draw offers a key
  bool key_always;     // every draw offers the 500-coin key in slot 0
};

class ShopKeys : public ShopTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ShopKeys, AKeyIsOfferedOnlyWhileKeysAreMissingOrNoCoinSkinIsLeft) {
  const KeyCase c = GetParam();
  data().rareCoinNum(c.keys);
  if (!c.coin_candidates) OwnAllCommonCoinWeapons();
  // any_key starts false and one key turns it true; always starts true and one draw without the
  // 500-coin key in slot 0 turns it false.
  bool any_key = false, always = true;
  for (uint32_t seed = 1; seed <= 120; ++seed) {
    eng::Random::InitState(seed);
    shop->ChooseOffers();
    int keys = 0;
    // A hidden slot may still hold a key from an earlier draw, so only slots on show are counted;
    // each adds 1.
    for (int i = 0; i < 3; ++i) keys += Offered(i) && Slot(i)->isKey();
    EXPECT_LE(keys, 1) << "a key in one slot at most";
    any_key |= keys > 0;
    const bool key0 = Slot(0)->isKey() && Slot(0)->skinCost == Menu_InGameShop::KEY_PRICE;
    always &= key0;
    // The last slot is paid for by advert, and that holds for a key too.
    if (Slot(2)->isKey()) {
      EXPECT_EQ(Slot(2)->GetBuyType(), eSkinBuyType::Ads);
    }
  }
  EXPECT_EQ(any_key, c.key_possible) << c.what;
  EXPECT_EQ(always, c.key_always) << c.what;
}

// With 1 key and coin skins left, some seeds offer a key and some do not. With 3 keys none does,
// unless the coin skins have run out: then the key takes slot 0 on every draw, whether the player
// has 3 keys or 0.
INSTANTIATE_TEST_SUITE_P(Shop, ShopKeys,
                         ::testing::Values(KeyCase{"keys missing", 1, true, true, false},
                                           KeyCase{"keys full", 3, true, false, false},
                                           KeyCase{"keys full, no coin skin left", 3, false, true, true},
                                           KeyCase{"keys missing, no coin skin left", 0, false, true, true}));

// 1200 - 500 = 700 coins and 1 + 1 = 2 keys. The second try could still be paid and would still
// fit, as 3 is full, so its refusal comes from the shop's limit of one key per visit, noted in
// hasKey.
TEST_F(ShopTest, TheKeyIsBoughtOnceForFiveHundredCoins) {
  OwnAllCommonCoinWeapons();
  data().rareCoinNum(1);
  data().coinNum(1200);
  ASSERT_TRUE(OpenShop());
  ASSERT_TRUE(Slot(0)->isKey());
  EXPECT_EQ(shop->previewSkin(), Item_SkinItem::KEY_ID) << "slot 0 is previewed";
  ASSERT_TRUE(Buy());
  EXPECT_EQ(data().rareCoinNum(), 2);
  EXPECT_EQ(data().coinNum(), 700);
  EXPECT_EQ(shop->hasKey, 1);
  EXPECT_TRUE(Slot(0)->_lock_skin_image->activeSelf());
  EXPECT_FALSE(Slot(0)->_unlock_cost_root->activeSelf());
  EXPECT_EQ(Saved().rare_coin, 0) << "the result screen saves later";
  ASSERT_TRUE(Buy());
  EXPECT_EQ(data().rareCoinNum(), 2) << "a second key is refused";
  EXPECT_EQ(data().coinNum(), 700);
}

// 99999 coins cover the price whichever skin is drawn. The equipped weapon is compared before and
// after the purchase, since opening the shop already previews slot 0.
TEST_F(ShopTest, ACoinSkinIsPaidUnlockedEquippedAndSaved) {
  data().coinNum(99999);
  const int32_t before = data().GetSkinId(eSkinType::Weapon);
  ASSERT_TRUE(OpenShop());
  // A key has no skin record, so the checks that follow would make no sense for one.
  ASSERT_FALSE(Slot(0)->isKey());
  const int32_t id = Slot(0)->skinID;
  const int32_t price = Slot(0)->skinCost;
  EXPECT_EQ(data().GetSkinId(eSkinType::Weapon), before) << "previewing does not equip";
  ASSERT_TRUE(Buy());
  EXPECT_EQ(data().coinNum(), 99999 - price);
  EXPECT_TRUE(data().PeekSkin(id)->isOpen);
  EXPECT_EQ(data().GetSkinId(eSkinType::Weapon), id);
  EXPECT_EQ(shop->currentSkinIndex(), id);
  EXPECT_TRUE(confetti->isOpen());
  // Read back from the file, so this shows that a skin purchase is written at once, unlike the key
  // purchase above.
  const SystemSaveData saved = Saved();
  EXPECT_EQ(saved.weapon_skinId, id);
  EXPECT_EQ(saved.coin_num, 99999 - price);
}

// The same offer is tried twice, first with an advert that gives no reward and then with one that
// does. The first try must leave the skin locked and the input free, or the second could not
// happen.
TEST_F(ShopTest, AnAdvertSkinIsUnlockedOnlyForAWatchedVideo) {
  ASSERT_TRUE(OpenShop());
  ASSERT_TRUE(Offered(2));
  ASSERT_FALSE(Slot(2)->isKey());
  const int32_t id = Slot(2)->skinID;
  shop->OnClickSkinItem(id, true);
  EXPECT_EQ(shop->previewSkin(), id);
  ads.reward = false;
  ASSERT_TRUE(Buy());
  // PeekSkin may find no entry for a skin the player never had; that counts as locked.
  EXPECT_FALSE(data().PeekSkin(id) && data().PeekSkin(id)->isOpen);
  EXPECT_FALSE(shop->IsBlockInput());
  ads.reward = true;
  ASSERT_TRUE(Buy());
  EXPECT_TRUE(data().PeekSkin(id)->isOpen);
  EXPECT_EQ(data().GetSkinId(eSkinType::Weapon), id);
  // One event for two adverts: the unrewarded one sent none.
  ASSERT_EQ(ads.events.size(), 1u);
  EXPECT_EQ(ads.events[0], ProgressionServices::eReward::SkinGain);
}

TEST_F(ShopTest, AnOwnedOfferOnlyPreviews) {
  // Every advert and non-sold weapon owned: the later slots come from the owned list.
  for (const Skin& s : Table<MasterData_Skin>()->skin)
    if (s.type == eSkinType::Weapon && s.skin_buy_type != eSkinBuyType::Coin && s.rare != eSkinRare::Legend) Own(s.id);
  // Plenty of coins, so an unchanged balance means that nothing was charged, not that the player
  // could not pay.
  data().coinNum(99999);
  ASSERT_TRUE(OpenShop());
  ASSERT_TRUE(Offered(1));
  const int32_t id = Slot(1)->skinID;
  ASSERT_TRUE(data().PeekSkin(id)->isOpen);
  const int32_t equipped = data().GetSkinId(eSkinType::Weapon);
  shop->OnClickSkinItem(id, true);
  ASSERT_TRUE(Buy());
  EXPECT_EQ(data().coinNum(), 99999) << "nothing to pay for";
  EXPECT_EQ(data().GetSkinId(eSkinType::Weapon), equipped);
}

// A preview changes what the character wears but not what the record says is equipped. Closing
// therefore has to dress the character once more.
TEST_F(ShopTest, ClosingAfterAPreviewPutsTheEquippedWeaponBack) {
  const int32_t equipped = data().GetSkinId(eSkinType::Weapon);
  ASSERT_TRUE(OpenShop());
  ASSERT_FALSE(Slot(2)->isKey());
  shop->OnClickSkinItem(Slot(2)->skinID, true);
  ads.setUpSkins.clear();
  // While previewing, the record still holds the equipped weapon.
  EXPECT_EQ(data().GetSkinId(eSkinType::Weapon), equipped);
  std::vector<int32_t> dressed;
  // The usual hook notes just the kind of skin; this one notes which skin the record names at the
  // moment of the call. It is set after the preview, so the list holds the calls made by closing
  // alone, and the last of them decides what is worn.
  ProgressionServices::current().setUpSkin = [&](eSkinType t) { dressed.push_back(data().GetSkinId(t)); };
  shop->OnCloseEvent();
  ASSERT_TRUE(FramesUntil([&] { return !shop->isOpen(); }));
  ASSERT_FALSE(dressed.empty());
  EXPECT_EQ(dressed.back(), equipped) << "the character wears the equipped weapon again";
  EXPECT_EQ(data().GetSkinId(eSkinType::Weapon), equipped);
}

TEST_F(ShopTest, ThePreviewDressesTheCharacterInTheOfferedSkin) {
  ASSERT_TRUE(OpenShop());
  ASSERT_FALSE(Slot(2)->isKey());
  std::vector<int32_t> dressed;
  // GetSkinId has to be read inside the call. There it must give the offered skin, while the
  // closing test above finds the equipped weapon in the record again once the click is over.
  ProgressionServices::current().setUpSkin = [&](eSkinType t) { dressed.push_back(data().GetSkinId(t)); };
  shop->OnClickSkinItem(Slot(2)->skinID, true);
  ASSERT_EQ(dressed.size(), 1u);
  EXPECT_EQ(dressed[0], Slot(2)->skinID);
  EXPECT_EQ(shop->_weaponStats->shownSkin(), Slot(2)->skinID);
  // Opening had selected slot 0, so the click must move the selection, not add a second one.
  EXPECT_TRUE(Slot(2)->Is_select);
  EXPECT_FALSE(Slot(0)->Is_select) << "the previous preview is undone";
}

}  // namespace
}  // namespace Orvane::progtest
