// The gallery menu on its own: the page marks, the page buttons and what a
// focused skin's action buttons show for its state.
#include <gtest/gtest.h>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/gallery/menu_gallery.h"
#include "tests/game/gallery/gallery_test_util.h"

namespace Orvane::gallerytest {
namespace {

// Reads the child's own active flag, whatever its parents' state. A mark without such a child
// counts as not shown.
bool Shown(const eng::GameObject* mark, const char* child) {
  const eng::Transform* t = mark->transform()->Find(child);
  return t && t->gameObject()->activeSelf();
}

// An empty reference counts as hidden. As above, only the object's own flag is read, so a button
// under a hidden root can still count as shown.
template <class C>
bool Shown(const eng::Ref<C>& c) {
  return c && c->gameObject()->activeSelf();
}
// Being no template, this overload wins for a reference to a GameObject, which is asked directly.
bool Shown(const eng::Ref<eng::GameObject>& g) { return g && g->activeSelf(); }

// Alpha is not compared. The small tolerance absorbs float rounding where the expected colour is a
// product.
void ExpectColor(const eng::Color& got, const eng::Color& want, const char* what) {
  EXPECT_NEAR(got.r, want.r, 1e-4f) << what;
  EXPECT_NEAR(got.g, want.g, 1e-4f) << what;
  EXPECT_NEAR(got.b, want.b, 1e-4f) << what;
}

using MenuGalleryTest = GalleryTest;

// pages is the number of lineup rows to make; page is the current one, counted from 1.
struct MarksCase {
  int pages;
  int page;
};

class PageMarksTest : public GalleryTest, public ::testing::WithParamInterface<MarksCase> {};

// Pages count from 1 and marks from 0, so the mark of page p is at p - 1. With 3 pages and page 2,
// mark 1 shows "select" while marks 0 and 2 show "default". A single page still has its mark in
// the list, but with neither child shown.
TEST_P(PageMarksTest, OneMarkAPageAndOnlyTheCurrentOneSelected) {
  const MarksCase c = GetParam();
  std::vector<MasterData_GalleryLineup::GalleryLineup> rows;
  // Page 2, for example, gets skins 22 and 32. The count of rows is what matters here.
  for (int p = 1; p <= c.pages; ++p) rows.push_back(LineupRow(p, {20 + p, 30 + p}));
  SetLineup(rows);
  Menu_Gallery* menu = Menu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->max_page_num(), c.pages);
  ASSERT_EQ(int(menu->pagebar_list().size()), c.pages);
  EXPECT_FALSE(menu->_pagebar_origin->activeSelf()) << "the template stays hidden";
  menu->UpdateChangePage(c.page);
  for (int i = 0; i < c.pages; ++i) {
    SCOPED_TRACE(testing::Message() << "mark " << i);
    const eng::GameObject* mark = menu->pagebar_list()[size_t(i)].get();
    if (c.pages < 2) {
      EXPECT_FALSE(Shown(mark, "default"));
      EXPECT_FALSE(Shown(mark, "select"));
    } else {
      EXPECT_EQ(Shown(mark, "select"), i == c.page - 1);
      EXPECT_EQ(Shown(mark, "default"), i != c.page - 1);
    }
  }
}

// A lone page, a middle page and the last page.
INSTANTIATE_TEST_SUITE_P(Gallery, PageMarksTest, ::testing::Values(MarksCase{1, 1}, MarksCase{3, 2}, MarksCase{3, 3}));

// Walks first, middle and last page by calling the menu's own updates, with no gallery room behind
// it. Both buttons show only on the middle page.
TEST_F(MenuGalleryTest, PageButtonsFollowThePage) {
  SetLineup({LineupRow(1, {23}), LineupRow(2, {26}), LineupRow(3, {32})});
  Menu_Gallery* menu = Menu();
  menu->Setup(true, 1);
  EXPECT_FALSE(Shown(menu->_prevButton));
  EXPECT_TRUE(Shown(menu->_nextButton));
  menu->AfterNextPage(false, 2);
  EXPECT_TRUE(Shown(menu->_prevButton));
  EXPECT_TRUE(Shown(menu->_nextButton));
  menu->AfterNextPage(true, 3);
  EXPECT_FALSE(Shown(menu->_nextButton)) << "the last page has no next button";
  // Goes from page 3 straight to page 1: the buttons must follow the page number given, not the
  // number of steps taken.
  menu->AfterPrevPage(true, 1);
  EXPECT_FALSE(Shown(menu->_prevButton));
  EXPECT_TRUE(Shown(menu->_nextButton));
}

// The only page is both first and last, so both buttons go. Its two skins make sure that pages are
// counted, not skins.
TEST_F(MenuGalleryTest, AGalleryOfOnePageOffersNoNextPage) {
  SetLineup({LineupRow(1, {23, 25})});
  Menu_Gallery* menu = Menu();
  menu->Setup(true, 1);
  EXPECT_FALSE(Shown(menu->_nextButton));
  EXPECT_FALSE(Shown(menu->_prevButton));
}

// Tries one coin below the price, the exact price and one above. The button stays visible in each
// case; what changes is whether it can be pressed and how it is tinted.
TEST_F(MenuGalleryTest, TheCoinButtonIsGreyAndDisabledBelowThePrice) {
  // Skin 25 costs 500 coins and is not a page's lead.
  Menu_Gallery* menu = Menu();
  // The result is dropped: the call is here for the skin's record, since the menu offers no action
  // for a skin without one.
  data().FindSkin(25);
  struct Case {
    int32_t coins;
    bool enabled;
  };
  for (const Case c : {Case{499, false}, Case{500, true}, Case{501, true}}) {
    SCOPED_TRACE(testing::Message() << c.coins << " coins");
    // The balance is set before the refresh, which must pick up the new amount.
    data().coinNum(c.coins);
    menu->UpdateMainButton(25, false);
    ASSERT_TRUE(Shown(menu->_unlockCoinButton));
    EXPECT_FALSE(Shown(menu->_unlockAdsButton));
    EXPECT_EQ(menu->_unlockCoinText->text, "500");
    EXPECT_EQ(menu->_buy_button->interactable, c.enabled);
    const eng::Color tint = c.enabled ? menu->_validColor : menu->_invalidColor;
    ExpectColor(menu->_buy_button->targetGraphic->color, tint, "button face");
    ExpectColor(menu->_coinIcon->color, tint, "coin icon");
    // When the price can't be met, its text is the normal text colour multiplied channel by
    // channel by the grey tint: a channel of 0.8 under a tint of 0.5 is expected at 0.4. The face
    // and the icon take the tint as it is.
    const eng::Color v = menu->_validCoinTextCoror, i = menu->_invalidColor;
    ExpectColor(menu->_unlockCoinText->color, c.enabled ? v : eng::Color(v.r * i.r, v.g * i.g, v.b * i.b, v.a * i.a),
                "price");
  }
}

// One menu serves all the rows in turn, so each row also checks that the buttons of the row before
// are hidden again. The large balance keeps the price out of the matter.
TEST_F(MenuGalleryTest, EachStateOfASkinShowsItsButtons) {
  Menu_Gallery* menu = Menu();
  data().coinNum(100000);
  // The first group of flags is the state to set up, the second what must then show. locked goes
  // to the menu as an argument and is not part of the record, which is how skin 23 can appear both
  // locked and with its lock broken.
  struct Case {
    const char* what;
    int32_t id;
    bool owned, upgraded, locked;
    bool coin, ads, upgrade, gold, lock_text, guide;
  };
  const Case cases[] = {
      {"a coin skin to buy", 25, false, false, false, true, false, false, false, false, false},
      {"an advert skin to win", 30, false, false, false, false, true, false, false, false, false},
      {"a lead the gallery still locks", 23, false, false, true, false, false, false, false, true, false},
      {"a lead whose lock broke: coins or an advert", 23, false, false, false, true, true, false, false, false, false},
      {"an owned skin", 25, true, false, false, false, false, true, false, false, false},
      {"an owned, upgraded skin", 25, true, true, false, false, false, false, true, false, false},
      {"a skin won elsewhere", 45, false, false, false, false, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SaveData_Skin* s = data().FindSkin(c.id);
    ASSERT_NE(s, nullptr);
    // Skins 23 and 25 come up in several rows and their records last between them, so ownership
    // and flags are set afresh. UpGrade comes after the reset, so that it starts from cleared
    // flags.
    s->isOpen = c.owned;
    s->skinFlag = 0;
    if (c.upgraded) s->UpGrade();
    menu->UpdateMainButton(c.id, c.locked);
    EXPECT_EQ(Shown(menu->_unlockCoinButton), c.coin);
    EXPECT_EQ(Shown(menu->_unlockAdsButton), c.ads);
    EXPECT_EQ(Shown(menu->_upgradeButton), c.upgrade);
    EXPECT_EQ(Shown(menu->_changeGoldButton), c.gold);
    EXPECT_EQ(Shown(menu->_changeRegularButton), c.gold) << "gold and regular come together";
    EXPECT_EQ(Shown(menu->_topLockText), c.lock_text);
    EXPECT_EQ(Shown(menu->_unlockGuideToSkin), c.guide);
  }
}

TEST_F(MenuGalleryTest, ASkinWithoutARecordShowsNoAction) {
  Menu_Gallery* menu = Menu();
  // First a skin with a record, so that hiding its button shows.
  data().FindSkin(25);
  menu->UpdateMainButton(25, false);
  ASSERT_TRUE(Shown(menu->_unlockCoinButton));
  // An id with no record must clear what skin 25 left on screen, and must do so without failing.
  menu->UpdateMainButton(99999, false);
  for (const auto* b : {&menu->_unlockCoinButton, &menu->_unlockAdsButton, &menu->_upgradeButton,
                        &menu->_changeGoldButton, &menu->_changeRegularButton})
    EXPECT_FALSE(Shown(*b));
  EXPECT_FALSE(Shown(menu->_topLockText));
  EXPECT_FALSE(Shown(menu->_unlockGuideToSkin));
}

// Each button is pressed once with its listener in place, then the click handlers are called again
// after ClearCallBack. Only the back count may grow, from 1 to 2.
TEST_F(MenuGalleryTest, ButtonsRaiseTheirEventsAndClearingKeepsTheBackButton) {
  Menu_Gallery* menu = Menu();
  int home = 0, back = 0, next = 0, gold = 0;
  menu->onBackHome.AddListener([&] { ++home; });
  menu->onBackChest.Add([&]() -> Routine {
    ++back;
    return Routine();
  });
  menu->onNextPage.Add([&]() -> Routine {
    ++next;
    return Routine();
  });
  menu->onChangeGolden.AddListener([&] { ++gold; });
  // No skin is focused in this test, so these two are switched on by hand before they are pressed.
  menu->_returnButtonRoot->SetActive(true);
  menu->_changeGoldButton->gameObject()->SetActive(true);
  menu->_homeButton->Press();
  menu->_returnButton->Press();
  menu->_nextButton->Press();
  menu->_changeGoldButton->Press();
  // The sum shows that four calls arrived; the separate counts at the end show that each went to
  // its own listener.
  EXPECT_EQ(home + back + next + gold, 4);
  menu->ClearCallBack();
  // The handlers are called directly from here on, so a count that stands still is due to the
  // cleared listeners and not to the state of a button.
  menu->OnClickHome();
  menu->OnClickBack();
  menu->OnClickNextPage();
  menu->OnClickGolden();
  menu->OnClickUnlockForCoin();  // no handler: nothing happens
  EXPECT_EQ(home, 1);
  EXPECT_EQ(back, 2) << "the back button keeps its handler";
  EXPECT_EQ(next, 1);
  EXPECT_EQ(gold, 1);
}

}  // namespace
}  // namespace Orvane::gallerytest
