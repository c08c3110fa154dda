// The skin list: pages by rarity, previewing, equipping and buying, the page
// indicators and arrows, the snap after a drag, and the stats panel's
// legendary skills.
#include <gtest/gtest.h>

#include "engine/core/input.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/progression/menu_coin.h"
#include "game/progression/menu_confetti.h"
#include "game/progression/menu_skin_list.h"
#include "tests/game/progression/progression_test_util.h"

namespace Orvane::progtest {
namespace {

using Skin = MasterData_Skin::Skin;

// Tests that need known prices and page counts call WeaponTable first and Open after it, as the
// list takes its skins from the table in place when it is made. The others use the real skin table
// that the base SetUp loads.
class SkinListTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    Menu<Menu_Coin>("Canvas_Coin");
    Menu<Menu_Confetti>("Canvas_Confetti");
  }
  // A weapon table of `common` common and `rare` rare skins, ids from 100;
  // the first is the one every player owns.
  void WeaponTable(int common, int rare) {
    auto t = std::make_unique<MasterData_Skin>();
    for (int i = 0; i < common + rare; ++i) {
      Skin s;
      s.id = 100 + i;
      s.type = eSkinType::Weapon;
      s.rare = i < common ? eSkinRare::Common : eSkinRare::Rare;
      // Every third row is won by a video: ids 102, 105, 108 and so on. The rest cost coins.
      s.skin_buy_type = i % 3 == 2 ? eSkinBuyType::Ads : eSkinBuyType::Coin;
      // Prices climb by 100 with the id: 100 for skin 100, 500 for skin 104, 700 for skin 106.
      s.release_count = 100 * (i + 1);
      // Wraps round so that the resource ids stay between 1 and 20 however many rows are asked
      // for.
      s.resource_id = (i % 20) + 1;
      // With 17 rows the first four get 2, 1, 0 and 4. Values repeat within a rarity, so the order
      // of equal ones is left open.
      s.sort = (common + rare - i) % 5;  // out of table order on purpose
      t->skin.push_back(s);
    }
    // The whole table is replaced, so no characters, special skills or backgrounds are left in it,
    // just these weapons.
    SetTable(std::move(t));
    // The record was loaded with the real table, so the equipped weapon is moved to an id that
    // exists in the new one.
    data().SetSkinId(eSkinType::Weapon, 100);
    data().FindSkin(100)->isOpen = true;
  }
  Menu_SkinList* Open(const char* canvas = Menu_SkinList::kCanvasName) {
    Menu_SkinList* list = Menu<Menu_SkinList>(canvas);
    EXPECT_NE(list, nullptr);
    if (!list) return nullptr;
    Co::Run(list->Open());
    // An open list may still be blocking input, so both are waited for before a test taps
    // anything.
    EXPECT_TRUE(FramesUntil([&] { return list->isOpen() && !list->IsBlockInput(); }));
    return list;
  }
  Menu_SkinList* list = nullptr;
};

TEST_F(SkinListTest, FourteenCommonAndThreeRareMakeFourPagesThatNeverMixRarities) {
  WeaponTable(14, 3);
  list = Open();
  ASSERT_NE(list, nullptr);
  Item_SkinListTab* tab = list->tabs()[0].get();
  ASSERT_EQ(tab->skinType(), eSkinType::Weapon);
  ASSERT_EQ(tab->pageCount(), 4);
  // A page holds six. Fourteen common skins give 6, 6 and 2, and the three rare ones start a new
  // page although the third has four places free.
  const size_t sizes[] = {6, 6, 2, 3};
  const eSkinRare rares[] = {eSkinRare::Common, eSkinRare::Common, eSkinRare::Common, eSkinRare::Rare};
  for (int i = 0; i < 4; ++i) {
    const Item_BaseSkinPage* page = tab->pages()[size_t(i)].get();
    EXPECT_EQ(page->items().size(), sizes[i]) << "page " << i;
    EXPECT_EQ(page->rare(), rares[i]);
    for (const auto& item : page->items()) EXPECT_EQ(item->dataSkin().rare, rares[i]);
    // Within a rarity the designers' sort order holds.
    for (size_t k = 1; k < page->items().size(); ++k)
      EXPECT_LE(page->items()[k - 1]->dataSkin().sort, page->items()[k]->dataSkin().sort);
    EXPECT_TRUE(page->_rare_texts[size_t(rares[i])]->activeSelf());
  }
  EXPECT_EQ(list->maxPageNum(), 4);
  EXPECT_EQ(list->pageBars().size(), 4u);
}

TEST_F(SkinListTest, OneTabPerTypeWithItsOwnIconsOnTheTabButtons) {
  list = Open();
  ASSERT_EQ(list->tabs().size(), list->_skin_types.size());
  for (size_t i = 0; i < list->tabs().size(); ++i) {
    Item_SkinListTab* tab = list->tabs()[i].get();
    EXPECT_EQ(tab->skinType(), list->_skin_types[i]);
    ASSERT_NE(tab->onIcon(), nullptr);
    ASSERT_NE(tab->offIcon(), nullptr);
    // The first tab is the one shown on opening: its on icon is lit, its off icon hidden and its
    // button disabled. The others are the reverse.
    EXPECT_EQ(tab->onIcon()->activeSelf(), i == 0);
    EXPECT_EQ(tab->offIcon()->activeSelf(), i != 0);
    EXPECT_EQ(tab->changeButton()->interactable, i != 0) << "the shown tab's button rests";
    EXPECT_EQ(tab->gameObject()->activeSelf(), i == 0);
  }
  // Pressed through the button itself, so the test also covers its being wired to the list.
  list->tabs()[1]->changeButton()->Press();
  EXPECT_EQ(list->tabIndex(), 1);
  EXPECT_TRUE(list->tabs()[1]->gameObject()->activeSelf());
  EXPECT_FALSE(list->tabs()[0]->gameObject()->activeSelf());
  // The scroll view has to take over the new tab's container, or a drag would still move the
  // hidden tab.
  EXPECT_EQ(list->_scroll->content.get(), list->tabs()[1]->container());
}

TEST_F(SkinListTest, AnOwnedSkinIsEquippedAndSavedOnItsTapAndASecondTapDoesNothing) {
  WeaponTable(8, 0);
  // Owned but not worn: WeaponTable equips skin 100, so the first tap has something to change.
  data().FindSkin(103)->isOpen = true;
  list = Open();
  list->OnClickSkinItem(103, true);
  EXPECT_EQ(data().GetSkinId(eSkinType::Weapon), 103);
  EXPECT_EQ(Saved().weapon_skinId, 103);
  // The re-dressing hook adds an entry here at each call, so an unchanged size after the second
  // tap shows that the character was not dressed again.
  const size_t dressed = ads.setUpSkins.size();
  list->OnClickSkinItem(103, true);
  EXPECT_EQ(data().GetSkinId(eSkinType::Weapon), 103);
  EXPECT_EQ(ads.setUpSkins.size(), dressed) << "nothing to do again";
}

TEST_F(SkinListTest, AnUnownedSkinIsOnlyPreviewedUntilTheBuyButtonBuysIt) {
  WeaponTable(8, 0);
  data().coinNum(5000);
  list = Open();
  std::vector<int32_t> dressed;
  // Stands in for the fixture's hook and notes which skin the record names at the moment of
  // dressing. The preview has to be 104 during this call, yet the record must be back at 100 once
  // the tap returns.
  ProgressionServices::current().setUpSkin = [&](eSkinType t) { dressed.push_back(data().GetSkinId(t)); };
  list->OnClickSkinItem(104, true);
  EXPECT_EQ(list->previewSkin(), 104);
  ASSERT_FALSE(dressed.empty());
  EXPECT_EQ(dressed.back(), 104) << "the character wears the previewed skin";
  EXPECT_EQ(data().GetSkinId(eSkinType::Weapon), 100) << "the record keeps the equipped one";
  // The record may have no entry at all for a skin never owned, so the pointer is tested before
  // isOpen is read.
  EXPECT_FALSE(data().PeekSkin(104) && data().PeekSkin(104)->isOpen);
  EXPECT_EQ(list->_weaponStats->shownSkin(), 104);
  EXPECT_EQ(data().coinNum(), 5000);

  list->_weaponStats->_buy_button->Press();
  // Buying runs as a routine over several frames, so ownership and coins are checked after it has
  // ended.
  ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(list->buying()); }));
  EXPECT_TRUE(data().PeekSkin(104)->isOpen);
  EXPECT_EQ(data().GetSkinId(eSkinType::Weapon), 104);
  // Skin 104 is the fifth row, so it costs 100 × 5 = 500.
  EXPECT_EQ(data().coinNum(), 5000 - 500);
  const SystemSaveData saved = Saved();
  EXPECT_EQ(saved.weapon_skinId, 104);
  EXPECT_EQ(saved.coin_num, 4500);
}

TEST_F(SkinListTest, ASkinTooDearForTheCoinsIsTintedAndCannotBeBought) {
  WeaponTable(8, 0);
  // Enough for the 100 of skin 100, which is owned already, but below the 200 of skin 101 and far
  // below the 700 of skin 106.
  data().coinNum(150);
  list = Open();
  Item_SkinItem* dear = list->currentTab()->Find(106);
  ASSERT_NE(dear, nullptr);
  EXPECT_FALSE(dear->IsBuySkin());
  EXPECT_EQ(dear->_default_skin_image->color, dear->_bg_lock_color);
  list->OnClickSkinItem(106, false);
  ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(list->buying()); }));
  EXPECT_FALSE(data().PeekSkin(106) && data().PeekSkin(106)->isOpen);
  EXPECT_EQ(data().coinNum(), 150);
  EXPECT_FALSE(list->IsBuy()) << "the cheapest unowned coin skin costs 200";
  data().coinNum(200);
  // Coins equal to the price are enough: 200 against the 200 of skin 101. The hint is worked out
  // afresh on the call, without reopening the list.
  EXPECT_TRUE(list->IsBuy());
}

TEST_F(SkinListTest, AnAdvertSkinNeedsAWatchedVideo) {
  WeaponTable(8, 0);
  list = Open();
  ASSERT_EQ(list->currentTab()->Find(102)->GetBuyType(), eSkinBuyType::Ads);
  list->OnClickSkinItem(102, true);
  // The refused video comes first. It must leave the skin locked and the input free again, as the
  // second try presses the same buy on the same open list.
  ads.reward = false;
  list->OnClickBuy();
  ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(list->buying()); }));
  EXPECT_FALSE(data().PeekSkin(102) && data().PeekSkin(102)->isOpen);
  EXPECT_FALSE(list->IsBlockInput());
  ads.reward = true;
  list->OnClickBuy();
  ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(list->buying()); }));
  EXPECT_TRUE(data().PeekSkin(102)->isOpen);
  EXPECT_EQ(data().GetSkinId(eSkinType::Weapon), 102);
}

TEST_F(SkinListTest, ASinglePageShowsNoIndicatorsAndNoArrows) {
  WeaponTable(4, 0);
  list = Open();
  EXPECT_EQ(list->maxPageNum(), 1);
  for (const auto& bar : list->pageBars()) {
    // A bar may be hidden as a whole or stand with both of its marks off; either counts as showing
    // no indicator.
    if (!bar->activeSelf()) continue;
    EXPECT_FALSE(bar->transform()->Find("default")->gameObject()->activeSelf());
    EXPECT_FALSE(bar->transform()->Find("select")->gameObject()->activeSelf());
  }
  EXPECT_FALSE(list->_leftArrow->gameObject()->activeSelf());
  EXPECT_FALSE(list->_rightArrow->gameObject()->activeSelf());
}

TEST_F(SkinListTest, ArrowsMoveAPageAndTheIndicatorsFollow) {
  WeaponTable(14, 3);
  list = Open();
  // The list opens on the first of its four pages, so there is nowhere to go on the left.
  EXPECT_FALSE(list->_leftArrow->gameObject()->activeSelf());
  EXPECT_TRUE(list->_rightArrow->gameObject()->activeSelf());
  list->OnClickRigthArrowButton();
  // The page glides over, so the index, the marks and the arrows are read when the move has ended.
  ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(list->moving()); }));
  EXPECT_EQ(list->pageIndex(), 1);
  EXPECT_TRUE(list->pageBars()[1]->transform()->Find("select")->gameObject()->activeSelf());
  EXPECT_FALSE(list->pageBars()[0]->transform()->Find("select")->gameObject()->activeSelf());
  EXPECT_TRUE(list->_leftArrow->gameObject()->activeSelf());
  list->OnClickLeftArrowButton();
  ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(list->moving()); }));
  EXPECT_EQ(list->pageIndex(), 0);
}

TEST_F(SkinListTest, AfterADragIsLetGoTheSnapWaitsHalfASecondThenGlidesATenthAFrame) {
  WeaponTable(14, 3);
  list = Open();
  Frames(40);
  // The distance from one page to the next: a page's width and the gap of the layout. Page n rests
  // at minus n times this.
  const float page = list->currentTab()->pages()[1]->width() + list->_page_layout_group->spacing;
  // Held half-way between pages 1 and 2, then let go.
  world.input().button[0] = true;
  // 1.45 pages along is just short of the midpoint at 1.5, so the nearest page, and the one to
  // snap to, is page 1.
  list->_page_parent_rect->anchoredPosition.x = -page * 1.45f;
  Frames(3);
  // The wait is counted from the release, so the timer has to stay at zero while the button is
  // down.
  EXPECT_EQ(list->untouchedTime(), 0);
  world.input().button[0] = false;
  Frames(1);
  EXPECT_EQ(list->pageIndex(), 1);
  const float held = list->_page_parent_rect->anchoredPosition.x;
  // With the frame after the release this makes 29 frames, about 0.48 seconds, just under the half
  // second.
  Frames(28);
  EXPECT_FLOAT_EQ(list->_page_parent_rect->anchoredPosition.x, held) << "nothing moves for half a second";
  // The exact frame on which the glide sets off is left open, within ten frames.
  ASSERT_TRUE(FramesUntil([&] { return list->_page_parent_rect->anchoredPosition.x != held; }, 10));
  const float target = -page;
  float x = list->_page_parent_rect->anchoredPosition.x;
  for (int i = 0; i < 5; ++i) {
    world.Frame(kFrame);
    const float next = list->_page_parent_rect->anchoredPosition.x;
    // A tenth of what is left, not of the whole way, so the steps shrink: after five frames about
    // 59% of the distance remains.
    EXPECT_NEAR(next - x, (target - x) * 0.1f, 0.01f) << "frame " << i;
    x = next;
  }
  // The glide never lands exactly by tenths, but 120 more frames shrink the rest to a few
  // millionths, hence the tolerance of one unit.
  Frames(120);
  EXPECT_NEAR(list->_page_parent_rect->anchoredPosition.x, target, 1.0f);
}

TEST_F(SkinListTest, SkinSixtyWithItsSkillUnlockedShowsSkillIconTwoAndNoUnlockButton) {
  list = Open();
  data().FindSkin(60)->isOpen = true;
  data().FindSkin(60)->OpenLegendarySkill();
  WeaponStats* stats = list->_weaponStats.get();
  // The skill was unlocked after the list opened, so the panel is set up again by hand to read the
  // record anew.
  stats->SetUpSkin(*Table<MasterData_Skin>()->Find(60));
  EXPECT_FALSE(stats->unlockSkill->gameObject()->activeSelf());
  for (int i = 0; i < 7; ++i) EXPECT_EQ(stats->skills[size_t(i)]->activeSelf(), i == 2) << i;
  EXPECT_TRUE(stats->_bars_root->activeSelf());
  // Its bars follow its stats: width = full × stat / 5 + 3.
  const Skin& s = *Table<MasterData_Skin>()->Find(60);
  // A stat of 5 gives the full width and 3 more, and a stat of 0 still leaves a stub 3 wide.
  EXPECT_FLOAT_EQ(stats->power->sizeDelta.x, stats->max_size.x * float(s.power) * 0.2f + 3);
  EXPECT_FLOAT_EQ(stats->earnings->sizeDelta.x, stats->max_size.x * float(s.earnings) * 0.2f + 3);

  // Locked, the unlock button shows for a legend only and is usable once owned.
  data().FindSkin(59)->isOpen = false;
  stats->SetUpSkin(*Table<MasterData_Skin>()->Find(59));
  EXPECT_TRUE(stats->unlockSkill->gameObject()->activeSelf());
  // A skin that is not owned shows the button but cannot use it; owning the skin comes before
  // unlocking its skill.
  EXPECT_FALSE(stats->unlockSkill->interactable);
  for (int i = 0; i < 7; ++i) EXPECT_FALSE(stats->skills[size_t(i)]->activeSelf());
  // The same panel goes on to a skin that is no legend, so the button left showing by skin 59 must
  // be hidden again.
  stats->SetUpSkin(*Table<MasterData_Skin>()->Find(52));
  EXPECT_FALSE(stats->unlockSkill->gameObject()->activeSelf());
}

TEST_F(SkinListTest, TheLegendarySkillUnlocksForAWatchedVideo) {
  data().FindSkin(59)->isOpen = true;
  // Owned and worn before the list opens, so the stats panel starts on this skin with its unlock
  // button usable.
  data().SetSkinId(eSkinType::Weapon, 59);
  list = Open();
  WeaponStats* stats = list->_weaponStats.get();
  ASSERT_TRUE(stats->unlockSkill->gameObject()->activeSelf());
  ASSERT_TRUE(stats->unlockSkill->interactable);
  stats->unlockSkill->Press();
  // The video takes a few frames and pays by default, so the result is read once the unlocking
  // routine has ended.
  ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(stats->unlocking()); }));
  EXPECT_TRUE(data().PeekSkin(59)->isLegendarySkill());
  EXPECT_FALSE(stats->unlockSkill->gameObject()->activeSelf());
  // Each legend has its own icon: skin 59 lights number 1, where skin 60 lights number 2.
  EXPECT_TRUE(stats->skills[1]->activeSelf());
  EXPECT_TRUE(Saved().skinList.size() > 0);
}

TEST_F(SkinListTest, TheCharacterListShowsCharacters) {
  list = Open(Menu_SkinList::kCharaCanvasName);
  ASSERT_EQ(list->tabs().size(), 1u);
  EXPECT_EQ(list->currentTab()->skinType(), eSkinType::Character);
  int buttons = 0;
  // The items of all pages are added up and compared with the character rows of the real table, so
  // a row lost or shown twice by the paging changes the sum.
  for (const auto& p : list->currentTab()->pages()) buttons += int(p->items().size());
  int rows = 0;
  for (const Skin& s : Table<MasterData_Skin>()->skin) rows += s.type == eSkinType::Character;
  EXPECT_EQ(buttons, rows);
  EXPECT_FALSE(list->_weaponStats->_bars_root->activeSelf()) << "bars are for weapons";
}

}  // namespace
}  // namespace Orvane::progtest
