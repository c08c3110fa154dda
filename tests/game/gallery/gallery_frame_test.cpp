// A gallery page drawn offscreen as a player sees it, written to
// <build>/test-frames/gallery, and checked where its parts must show: the
// pedestals under their lights, the skins (grey while still to be won, in
// their colours or gold once owned), the page buttons and marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/core/camera.h"
#include "engine/render/texture.h"
#include "game/progression/menu_coin.h"
#include "tests/game/gallery/gallery_test_util.h"
#include "tests/support/offscreen_frame.h"

namespace Orvane::gallerytest {
namespace {

constexpr int kW = 540, kH = 960;

// How a skin reads at a pixel: a locked one grey (its channels together, not
// black or white: a figure, not a shadow or a light), an owned one coloured.
enum class Look { Grey, Colour };
struct LookProbe {
  const char* what;
  int x, y;
  Look look;
};

void ExpectLooks(const eng::Texture& px, const std::vector<LookProbe>& probes, eng::test::CallSite caller = {}) {
  for (const LookProbe& p : probes) {
    const eng::Color32 c = px.GetPixel32(p.x, p.y);
    const int hi = std::max({int(c.r), int(c.g), int(c.b)}), lo = std::min({int(c.r), int(c.g), int(c.b)});
    SCOPED_TRACE(::testing::Message() << caller.file << ":" << caller.line << ": " << p.what << " at " << p.x << ","
                                      << p.y << ": " << eng::test::Rgb(c));
    if (p.look == Look::Grey) {
      EXPECT_LE(hi - lo, 12) << "grey";
      EXPECT_GT(lo, 30) << "a figure, not a shadow";
      EXPECT_LT(hi, 235) << "a figure, not a light";
    } else {
      EXPECT_GE(hi - lo, 80) << "in colour";
    }
  }
}

// Probes are pixels from the bottom left of a 540 x 960 frame.
class GalleryFrameTest : public GalleryTest {
 protected:
  void SetUp() override {
    ORVANE_REQUIRE_GL();
    GalleryTest::SetUp();
    ASSERT_TRUE(HaveContent());
    frame.emplace(world, "gallery", kW, kH);
    ASSERT_TRUE(frame->ok());
  }
  std::shared_ptr<eng::Texture> Snap(const char* file, const std::vector<eng::test::Probe>& probes,
                                     eng::test::CallSite caller = {}) {
    world.Frame(kFrame);
    return frame->Check(file, probes, caller);
  }

  // The coin counter stays open over the gallery, as the home screen left it.
  void ShowCoins() {
    auto* coin = pack->Rent<Menu_Coin>(Menu_Coin::kCanvasName);
    ASSERT_NE(coin, nullptr);
    coin->gameObject()->SetActive(true);
    ASSERT_TRUE(RunToEnd(coin->Open(data().coinNum()), 120));
  }

  std::optional<eng::test::FrameCapture> frame;
};

TEST_F(GalleryFrameTest, TheFirstPageOfPrizes) {
  // Two skins of the page owned, one of them upgraded to gold.
  Own(25);
  Own(27, true);
  data().FindSkin(27)->ChangeGold();
  data().coinNum(1200);
  ShowCoins();
  OpenGallery();
  Frames(40);
  auto px = Snap("gallery_page_1.png", {
                                           {"the red carpet up to the lead", 270, 260, {238, 43, 83}, 30},
                                           {"the lead's whole white lock", 262, 540, {219, 220, 242}, 30},
                                           {"the front left plinth, white under its light", 110, 215, {255, 255, 255}, 20},
                                           {"the first page mark selected", 185, 75, {255, 204, 64}, 20},
                                           {"the next page button", 503, 510, {63, 57, 56}, 25},
                                           {"the gold skin, gold", 130, 490, {255, 191, 57}, 30},
                                       });
  ExpectLooks(*px, {
                       {"the locked lead's head", 270, 680, Look::Grey},
                       {"the locked front right skin's shirt", 415, 400, Look::Grey},
                       {"the locked front left skin's hat", 90, 380, Look::Grey},
                       {"the owned skin's red shirt", 395, 555, Look::Colour},
                   });
}

TEST_F(GalleryFrameTest, AFocusedSkinWithItsButtons) {
  data().coinNum(1200);
  ShowCoins();
  GalleryController* g = OpenGallery();
  Press(ScreenPointOf(28));
  Frames(40);
  ASSERT_EQ(g->current_skin_id(), 28);
  // 1500 coins asked, 1200 saved: the coin button is grey.
  auto px = Snap("gallery_focus_coin_skin.png", {
                                                    {"the grey coin button", 330, 115, {101, 101, 113}, 25},
                                                    {"the coin counter's coin, top right", 337, 900, {255, 240, 160}, 40},
                                                });
  ExpectLooks(*px, {{"its shirt", 265, 490, Look::Grey}, {"its face", 240, 560, Look::Grey}});

  // Bought, it stands in its own colours where it stood grey.
  data().coinNum(1500);
  g->menuGallery()->UpdateMainButton(28, false);
  ASSERT_TRUE(RunToEnd(g->OnBuySkinForCoin()));
  ASSERT_TRUE(data().PeekSkin(28)->isOpen);
  Frames(40);
  px = Snap("gallery_focus_coin_skin_bought.png", {});
  ExpectLooks(*px, {{"its shirt", 265, 490, Look::Colour}});
}

TEST_F(GalleryFrameTest, AWeaponPage) {
  Own(52);
  Own(53, true);
  data().FindSkin(53)->ChangeGold();
  GalleryController* g = OpenGallery();
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(RunToEnd(g->OnNextPage()));
  ASSERT_EQ(g->current_page(), 5);
  Frames(40);
  Snap("gallery_page_5_weapons.png", {});
}

TEST_F(GalleryFrameTest, ACollectedPageWithItsLeadInGoldAndACrackedLockNext) {
  for (int32_t id : {26, 30, 31, 33, 34}) Own(id);
  Own(26, true);
  data().FindSkin(26)->ChangeGold();
  // Page 3 is collected but its lead is still to be bought: its lock is cracked.
  for (int32_t id : {35, 36, 37, 38}) Own(id);
  GalleryController* g = OpenGallery();
  ASSERT_TRUE(RunToEnd(g->OnNextPage()));
  Frames(40);
  Snap("gallery_page_2_collected.png", {
                                           {"the gold lead", 270, 640, {255, 242, 74}, 40},
                                           {"its gold legs where the lock was", 262, 540, {255, 234, 67}, 45},
                                           {"the second page mark selected", 213, 75, {255, 204, 64}, 20},
                                       });
  ASSERT_TRUE(RunToEnd(g->OnNextPage()));
  Frames(40);
  Snap("gallery_page_3_cracked_lock.png", {
                                              {"the cracked, glowing lock", 262, 540, {255, 175, 85}, 35},
                                          });
}

TEST_F(GalleryFrameTest, TheLockedLeadFocusedWithItsHint) {
  GalleryController* g = OpenGallery();
  Press(ScreenPointOf(23));
  Frames(40);
  ASSERT_EQ(g->current_skin_id(), 23);
  Snap("gallery_focus_locked_lead.png", {
                                           {"the hint's panel", 120, 90, {52, 39, 95}, 20},
                                           {"the whole white lock", 300, 330, {219, 220, 242}, 30},
                                       });
}

TEST_F(GalleryFrameTest, AnOwnedWeaponFocusedWithItsUpgrade) {
  Own(54);
  GalleryController* g = OpenGallery();
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(RunToEnd(g->OnNextPage()));
  Frames(10);
  Press(ScreenPointOf(54));
  Frames(40);
  ASSERT_EQ(g->current_skin_id(), 54);
  Snap("gallery_focus_weapon.png", {
                                      {"the orange upgrade button", 380, 115, {255, 153, 38}, 25},
                                  });
}

}  // namespace
}  // namespace Orvane::gallerytest
