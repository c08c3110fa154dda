// The gallery room with its menu, as the home screen opens it: pages, taps
// on skins, buying for coins and adverts, upgrading, gold and regular looks,
// and the locks of the pages' lead skins.
#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/master/skin_table.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/gallery/gallery_controller.h"
#include "game/progression/menu_confetti.h"
#include "game/ui/menu/sub_menu_controller.h"
#include "game/ui/widgets/camera_holder.h"
#include "tests/game/gallery/gallery_test_util.h"

namespace Orvane::gallerytest {
namespace {

// Page 1 of the lineup: the lead 23 (coin, 40000) and 25, 27, 28, 29 (coins).
constexpr int32_t kLead = 23, kCoinSkin = 25;
const int32_t kPageOne[] = {23, 25, 27, 28, 29};

// SetUp does not open the gallery, so a test can first change the saved skins or the price table
// and then open the room on that state.
class GalleryControllerTest : public GalleryTest {
 protected:
  void SetUp() override {
    GalleryTest::SetUp();
    ASSERT_TRUE(HaveContent()) << "the build makes the gallery content";
  }
  // Null until a test assigns it. The helpers below read through it without a check, so they may
  // be called only after that.
  GalleryController* g = nullptr;
  Gallery_Model* model() { return g->galleryModel(); }
  Menu_Gallery* menu() { return g->menuGallery(); }
  eng::Vector3 CameraPosition() { return model()->galleryCamera()->camera()->transform()->position(); }
  // Presses where the skin appears on screen and gives the camera 20 frames to arrive. A failed
  // assertion in here returns from the helper only, so the calling test goes on. The skin
  // therefore has to be on the page in view.
  void Focus(int32_t id) {
    Press(ScreenPointOf(id));
    Frames(20);
    ASSERT_EQ(g->current_skin_id(), id);
  }
  // A null component counts as inactive, so a false result does not prove that the part exists.
  // Only the object's own switch is read, not those of its parents.
  static bool Active(const eng::Component* c) { return c && c->gameObject()->activeSelf(); }
  // Keeps the standing order, lead first, and skips empty references. Comparing the result with a
  // list therefore checks the order as well as the members.
  static std::vector<int32_t> Lineup(const GalleryChest* chest) {
    std::vector<int32_t> ids;
    for (const auto& s : chest->skin_lineup())
      if (s) ids.push_back(s->master_id());
    return ids;
  }
};

TEST_F(GalleryControllerTest, OpensOnTheFirstPageWithTheSecondReady) {
  g = OpenGallery();
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(g->gameObject()->activeSelf());
  EXPECT_EQ(g->current_page(), 1);
  EXPECT_EQ(g->max_page(), 7);
  EXPECT_EQ(Lineup(model()->currentChest()), std::vector<int32_t>(std::begin(kPageOne), std::end(kPageOne)));
  // The next page is filled before anyone turns to it, so its skins are already standing when the
  // carousel moves.
  EXPECT_EQ(Lineup(model()->nextChest()), (std::vector<int32_t>{26, 30, 31, 33, 34}));
  // Pages count from 1, so the first has nothing before it, and both the previous chest and its
  // button must be off.
  EXPECT_FALSE(Active(model()->prevChest()));
  EXPECT_TRUE(Active(model()->nextChest()));
  EXPECT_TRUE(menu()->isOpen());
  EXPECT_FALSE(Active(menu()->_prevButton.get()));
  EXPECT_TRUE(Active(menu()->_nextButton.get()));
  EXPECT_FALSE(menu()->_returnButtonRoot->activeSelf());
  // Skins still to be won stand grey; the first character skin is every player's.
  GallerySkin* skin = model()->GetSkin(kCoinSkin);
  ASSERT_NE(skin->skin(), nullptr);
  EXPECT_EQ(skin->skin()->materialType(), SkinBase::eMaterialType::Gray);
  EXPECT_EQ(skin->transform()->parent(), model()->currentChest()->transform());
  // The coin counter and the confetti of a new skin draw with it.
  EXPECT_TRUE(CameraHolder::instance()->GetCamera("SystemCamera")->gameObject()->activeInHierarchy());
}

TEST_F(GalleryControllerTest, ATapFliesToTheSkinAndASecondTapWhileFocusedDoesNothing) {
  g = OpenGallery();
  // Taken before the tap, so that the return flight can be compared with where the camera really
  // began.
  const eng::Vector3 overview = CameraPosition();
  Focus(kCoinSkin);
  GallerySkin* skin = model()->GetSkin(kCoinSkin);
  const eng::Vector3 at = CameraPosition();
  // Positions are compared by distance with a small tolerance, because the camera gets here by
  // movement and need not match to the last bit.
  EXPECT_LT(eng::Vec3::Distance(at, skin->camera_point()->position()), 1e-3f);
  EXPECT_TRUE(menu()->_returnButtonRoot->activeSelf());
  EXPECT_FALSE(menu()->_homeButtonRoot->activeSelf());
  EXPECT_FALSE(menu()->_pageButtonRoot->activeSelf());
  // Only the lead and the focused skin stay on the page.
  for (int32_t id : kPageOne)
    EXPECT_EQ(model()->GetSkin(id)->gameObject()->activeSelf(), id == kLead || id == kCoinSkin) << id;

  // The lead is still in view; tapping it changes nothing.
  Press(ScreenPointOf(kLead));
  Frames(20);
  EXPECT_EQ(g->current_skin_id(), kCoinSkin);
  EXPECT_LT(eng::Vec3::Distance(CameraPosition(), at), 1e-4f);

  // OnBack gives a routine that does nothing until it is driven to its end. The extra frames then
  // let anything started by it settle.
  ASSERT_TRUE(RunToEnd(g->OnBack()));
  Frames(20);
  // The value -1 means that no skin is focused.
  EXPECT_EQ(g->current_skin_id(), -1);
  EXPECT_LT(eng::Vec3::Distance(CameraPosition(), overview), 1e-3f);
  for (int32_t id : kPageOne) EXPECT_TRUE(model()->GetSkin(id)->gameObject()->activeSelf()) << id;
  EXPECT_FALSE(menu()->_returnButtonRoot->activeSelf());
  EXPECT_TRUE(menu()->_homeButtonRoot->activeSelf());
}

TEST_F(GalleryControllerTest, ATapOnNothingOrWhileInputIsBlockedFocusesNothing) {
  g = OpenGallery();
  // This point near the corner of the screen has no skin under it.
  Press({5, 5});
  Frames(10);
  EXPECT_EQ(g->current_skin_id(), -1);
  model()->SetBlockInput(true);
  // The same press focuses this skin in the other tests, so here only the input block can be what
  // stops it.
  Press(ScreenPointOf(kCoinSkin));
  Frames(10);
  EXPECT_EQ(g->current_skin_id(), -1);
}

TEST_F(GalleryControllerTest, PagingToTheEndHidesNextAndComingBackKeepsEveryPageInView) {
  g = OpenGallery();
  const auto* lineup = MasterDataManager::Table<MasterData_GalleryLineup>();
  // Looks the page up in the lineup table, so the expected skins follow the data. An unknown page
  // gives an empty list.
  auto page_ids = [&](int32_t page) {
    for (const auto& row : lineup->galleryLineup)
      if (row.page_num == page) return row.array_skin_master_id;
    return std::vector<int32_t>{};
  };
  for (int32_t page = 2; page <= 7; ++page) {
    SCOPED_TRACE(testing::Message() << "to page " << page);
    ASSERT_TRUE(RunToEnd(g->OnNextPage()));
    EXPECT_EQ(g->current_page(), page);
    EXPECT_EQ(Lineup(model()->currentChest()), page_ids(page));
    EXPECT_TRUE(Active(model()->currentChest()));
    // An exact comparison: a turned page must land on the room's own x with no drift, or the error
    // would grow with each further page.
    EXPECT_EQ(model()->currentChest()->transform()->position().x, g->transform()->position().x)
        << "the page stands in front of the camera";
    EXPECT_EQ(Active(menu()->_nextButton.get()), page < 7);
    EXPECT_TRUE(Active(menu()->_prevButton.get()));
  }
  // One step beyond the end must complete and leave both the page number and the hidden button as
  // they were.
  ASSERT_TRUE(RunToEnd(g->OnNextPage()));
  EXPECT_EQ(g->current_page(), 7) << "no page after the last";
  EXPECT_FALSE(Active(menu()->_nextButton.get()));
  // Going back starts from 6 because the room still stands on 7. At page 1 the expected state of
  // the previous button flips to hidden.
  for (int32_t page = 6; page >= 1; --page) {
    SCOPED_TRACE(testing::Message() << "back to page " << page);
    ASSERT_TRUE(RunToEnd(g->OnPrevPage()));
    EXPECT_EQ(Lineup(model()->currentChest()), page_ids(page));
    EXPECT_TRUE(Active(model()->currentChest())) << "a page that was hidden at the end comes back";
    EXPECT_EQ(Active(menu()->_prevButton.get()), page > 1);
  }
  EXPECT_FALSE(Active(model()->prevChest()));
}

TEST_F(GalleryControllerTest, ReopeningAfterPagingStartsAgainOnPageOne) {
  g = OpenGallery();
  // Two pages on, the three chests have changed roles, so reopening can't assume that page one
  // still stands where it first stood.
  ASSERT_TRUE(RunToEnd(g->OnNextPage()));
  ASSERT_TRUE(RunToEnd(g->OnNextPage()));
  ASSERT_TRUE(RunToEnd(g->Close()));
  EXPECT_FALSE(g->gameObject()->activeSelf());
  ASSERT_TRUE(RunToEnd(g->Open()));
  Frames(10);
  EXPECT_EQ(g->current_page(), 1);
  EXPECT_EQ(Lineup(model()->currentChest()), std::vector<int32_t>(std::begin(kPageOne), std::end(kPageOne)));
  // Each skin stands on one page only.
  for (const auto* chest : {model()->prevChest(), model()->nextChest()})
    for (int32_t id : Lineup(chest))
      for (int32_t mine : kPageOne) EXPECT_NE(id, mine);
  for (int32_t id : kPageOne)
    EXPECT_EQ(model()->GetSkin(id)->transform()->parent(), model()->currentChest()->transform()) << id;
}

TEST_F(GalleryControllerTest, BuyingWithTooFewCoinsDoesNothingAndWithEnoughGainsTheSkin) {
  g = OpenGallery();
  // The skin costs 500, so 499 is one short. The purchase routine must still run to its end and
  // leave both the coins and the skin untouched.
  data().coinNum(499);
  Focus(kCoinSkin);
  ASSERT_TRUE(RunToEnd(g->OnBuySkinForCoin()));
  EXPECT_EQ(data().coinNum(), 499);
  EXPECT_FALSE(data().PeekSkin(kCoinSkin)->isOpen);
  auto* confetti = pack->Rent<Menu_Confetti>("Canvas_Confetti");
  EXPECT_FALSE(Co::IsRun(confetti->burst()));

  data().coinNum(500);
  // The coins were changed directly in the data, so the menu's buttons are refreshed by hand
  // before the purchase.
  menu()->UpdateMainButton(kCoinSkin, false);
  ASSERT_TRUE(RunToEnd(g->OnBuySkinForCoin()));
  // Exactly the price is enough, and it leaves nothing over.
  EXPECT_EQ(data().coinNum(), 0);
  EXPECT_TRUE(data().PeekSkin(kCoinSkin)->isOpen);
  EXPECT_EQ(data().GetSkinId(eSkinType::Character), kCoinSkin) << "a gained skin is worn";
  EXPECT_EQ(ads.setUpSkins, std::vector<eSkinType>{eSkinType::Character});
  EXPECT_EQ(model()->GetSkin(kCoinSkin)->skin()->materialType(), SkinBase::eMaterialType::Default);
  EXPECT_TRUE(Co::IsRun(confetti->burst()));
  EXPECT_FALSE(Active(menu()->_unlockCoinButton.get()));
  EXPECT_TRUE(Active(menu()->_upgradeButton.get()));
  // The live data has already changed at this point. Reading the saved copy shows that both the
  // skin and the payment were written out together.
  const SystemSaveData saved = Saved();
  ASSERT_NE(saved.PeekSkin(kCoinSkin), nullptr);
  EXPECT_TRUE(saved.PeekSkin(kCoinSkin)->isOpen);
  EXPECT_EQ(saved.coinNum(), 0);

  // The button is gone; a stale press does not buy the skin twice.
  data().coinNum(800);
  ASSERT_TRUE(RunToEnd(g->OnBuySkinForCoin()));
  // The 800 coins would cover the price again, so an unchanged balance shows that owning the skin
  // is what prevents the sale.
  EXPECT_EQ(data().coinNum(), 800);
}

TEST_F(GalleryControllerTest, ANegativePriceInTheTableNeitherSellsTheSkinNorPaysForIt) {
  // The test changes a copy of the table and sets it before the gallery opens, so the menu is
  // built with the altered price.
  auto table = std::make_unique<MasterData_Skin>();
  table->skin = MasterDataManager::Table<MasterData_Skin>()->skin;
  table->Find(kCoinSkin)->release_count = -300;
  MasterDataManager::instance()->Set(std::move(table));
  g = OpenGallery();
  data().coinNum(100);
  Focus(kCoinSkin);
  EXPECT_FALSE(Active(menu()->_unlockCoinButton.get()));
  // A check of the balance alone would let this through, since 100 is more than -300. Subtracting
  // the price would then raise the coins to 100 + 300 = 400.
  ASSERT_TRUE(RunToEnd(g->OnBuySkinForCoin()));
  EXPECT_EQ(data().coinNum(), 100);
  EXPECT_FALSE(data().PeekSkin(kCoinSkin)->isOpen);
}

TEST_F(GalleryControllerTest, ASecondInitialisationWiresNothingTwice) {
  g = Gallery();
  ASSERT_TRUE(RunToEnd(g->Initialize()));
  // A handler added twice would run the purchase twice for one press, so each list must still hold
  // exactly one.
  EXPECT_EQ(menu()->onUnlockForCoin.size(), 1u);
  EXPECT_EQ(menu()->onNextPage.size(), 1u);
  EXPECT_EQ(model()->skin_list().size(), 35u) << "one stand per lineup entry";
}

TEST_F(GalleryControllerTest, AnAdvertWithoutRewardLeavesTheLeadLockedAndUnblocksInput) {
  // These skins are granted before the room opens, so the lead's lock is already cracked when its
  // pedestal is first shown.
  for (int32_t id : kPageOne)
    if (id != kLead) Own(id);
  g = OpenGallery();
  Pedestal* pedestal = model()->GetSkin(kLead)->pedestal();
  // The lock has two separate states. Shown means the lead is not owned yet, and broken means the
  // rest of the page is complete, so the lead can be unlocked.
  EXPECT_TRUE(pedestal->isLockShown());
  EXPECT_TRUE(pedestal->isLockBroken()) << "every other skin of the page is owned";
  Focus(kLead);
  EXPECT_TRUE(Active(menu()->_unlockAdsButton.get()));

  // The advert is shown but gives no reward. Nothing may be granted, and both the room and the
  // menu must accept input again, or the player would be stuck.
  ads.reward = false;
  ASSERT_TRUE(RunToEnd(g->OnBuySkinForAds()));
  EXPECT_EQ(ads.shown, 1);
  EXPECT_FALSE(data().PeekSkin(kLead)->isOpen);
  EXPECT_TRUE(pedestal->isLockShown());
  EXPECT_TRUE(ads.events.empty());
  EXPECT_FALSE(model()->is_block_input());
  EXPECT_FALSE(menu()->IsBlockInput());

  // The second try runs on the same open gallery, which shows that the failed one left it usable.
  ads.reward = true;
  ASSERT_TRUE(RunToEnd(g->OnBuySkinForAds()));
  EXPECT_TRUE(data().PeekSkin(kLead)->isOpen);
  EXPECT_EQ(ads.events, std::vector<ProgressionServices::eReward>{ProgressionServices::eReward::SkinGain});
  EXPECT_FALSE(pedestal->isLockShown()) << "the lock opens once the lead is owned";
  EXPECT_FALSE(model()->is_block_input());
}

TEST_F(GalleryControllerTest, ALeadStaysLockedUntilItsPageIsCollected) {
  g = OpenGallery();
  Pedestal* pedestal = model()->GetSkin(kLead)->pedestal();
  EXPECT_TRUE(pedestal->isLockShown());
  EXPECT_FALSE(pedestal->isLockBroken());
  EXPECT_TRUE(model()->IsLock(kLead));
  Focus(kLead);
  // While the page is incomplete the menu shows the lock text in place of either way to unlock.
  EXPECT_TRUE(menu()->_topLockText->activeSelf());
  EXPECT_FALSE(Active(menu()->_unlockAdsButton.get()));
  EXPECT_FALSE(Active(menu()->_unlockCoinButton.get()));
  // Buying the last of the others cracks the lead's lock at once.
  ASSERT_TRUE(RunToEnd(g->OnBack()));
  for (int32_t id : kPageOne)
    if (id != kLead && id != kCoinSkin) Own(id);
  // The other skins were granted in the data alone. This purchase, at exactly its price, is the
  // one that completes the page and has to refresh the lead's pedestal.
  data().coinNum(500);
  Focus(kCoinSkin);
  ASSERT_TRUE(RunToEnd(g->OnBuySkinForCoin()));
  EXPECT_TRUE(pedestal->isLockBroken());
  // Cracked is not open: the lock stays visible until the lead itself is owned, though IsLock no
  // longer holds it back.
  EXPECT_TRUE(pedestal->isLockShown());
  EXPECT_FALSE(model()->IsLock(kLead));
}

TEST_F(GalleryControllerTest, AnUpgradedSkinSwitchesBetweenGoldAndRegular) {
  Own(kCoinSkin);
  g = OpenGallery();
  Focus(kCoinSkin);
  ASSERT_TRUE(Active(menu()->_upgradeButton.get()));
  ASSERT_TRUE(RunToEnd(g->UpgradeSkin()));
  const SaveData_Skin* s = data().PeekSkin(kCoinSkin);
  // The upgrade is kept for good, while gold is only the look in use. Both are set here, and later
  // only the look is switched.
  EXPECT_TRUE(s->isUpgrade());
  EXPECT_TRUE(s->isGold());
  // A single upgrade reports two rewards, and their order is part of the check.
  EXPECT_EQ(ads.events, (std::vector<ProgressionServices::eReward>{ProgressionServices::eReward::SkinGain,
                                                                   ProgressionServices::eReward::Upgrade}));
  GallerySkin* skin = model()->GetSkin(kCoinSkin);
  EXPECT_TRUE(skin->is_gold());
  EXPECT_EQ(skin->skin()->materialType(), SkinBase::eMaterialType::Gold);
  EXPECT_FALSE(Active(menu()->_upgradeButton.get()));
  EXPECT_TRUE(Active(menu()->_changeGoldButton.get()));
  EXPECT_TRUE(Active(menu()->_changeRegularButton.get()));

  // This is a plain call with no routine to drive, so the material and the saved state must have
  // changed as soon as it returns.
  g->OnClickRegularButton();
  EXPECT_FALSE(data().PeekSkin(kCoinSkin)->isGold());
  EXPECT_EQ(skin->skin()->materialType(), SkinBase::eMaterialType::Default);
  EXPECT_FALSE(Saved().PeekSkin(kCoinSkin)->isGold());
  // Going back to gold works without another advert because the skin is still marked as upgraded.
  g->OnClickGoldButton();
  EXPECT_EQ(skin->skin()->materialType(), SkinBase::eMaterialType::Gold);
  EXPECT_TRUE(Saved().PeekSkin(kCoinSkin)->isGold());
}

TEST_F(GalleryControllerTest, AnUpgradeAdvertWithoutRewardChangesNothing) {
  Own(kCoinSkin);
  g = OpenGallery();
  Focus(kCoinSkin);
  ads.reward = false;
  ASSERT_TRUE(RunToEnd(g->UpgradeSkin()));
  EXPECT_FALSE(data().PeekSkin(kCoinSkin)->isUpgrade());
  // The offer stays on screen after the failed advert, so the player can try again.
  EXPECT_TRUE(Active(menu()->_upgradeButton.get()));
  // No gold look for a skin that was never upgraded.
  g->OnClickGoldButton();
  EXPECT_FALSE(data().PeekSkin(kCoinSkin)->isGold());
}

TEST_F(GalleryControllerTest, TheHomeButtonClosesTheGalleryThroughTheSubMenus) {
  g = OpenGallery();
  SubMenuController* sub = SubMenuController::instance();
  // The controller knows the menus only through these actions, and each gives back a routine for
  // it to run. Home has no screen in this test, so an empty routine takes its place. All three
  // must be registered before the first transition.
  sub->RegisterOpenAction(eSubMenuKind::Gallery, [this] { return g->Open(); });
  sub->RegisterCloseAction(eSubMenuKind::Gallery, [this] { return g->Close(); });
  sub->RegisterOpenAction(eSubMenuKind::Home, [] { return Routine(); });
  sub->Transition(eSubMenuKind::Gallery);
  // The transition needs frames to finish before the press, since a press during it could be lost.
  // The 60 frames after the press leave time for closing the gallery and arriving at Home.
  Frames(40);
  menu()->_homeButton->Press();
  Frames(60);
  EXPECT_EQ(sub->currentMenu(), eSubMenuKind::Home);
  EXPECT_FALSE(g->gameObject()->activeSelf());
  EXPECT_FALSE(menu()->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Orvane::gallerytest
