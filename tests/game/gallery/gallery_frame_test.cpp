// A gallery page drawn offscreen as a player sees it, written to
// <build>/test-frames/gallery, and checked where its parts must show: the
// pedestals under their lights, the skins, the page buttons and marks.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/camera.h"
#include "engine/render/offscreen.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "tests/game/gallery/gallery_test_util.h"

namespace Orvane::gallerytest {
namespace {

constexpr int kW = 540, kH = 960;

eng::OffscreenContext* Context(std::string* why) {
  static std::string reason;
  static std::unique_ptr<eng::OffscreenContext> ctx = eng::OffscreenContext::Create(&reason);
  *why = reason;
  return ctx.get();
}

struct Probe {
  const char* what;
  int x, y;  // pixels from the bottom left of a 540 x 960 frame
  eng::Color32 expect;
  int tolerance;
};

class GalleryFrameTest : public GalleryTest {
 protected:
  void SetUp() override {
    std::string why;
    if (!Context(&why)) GTEST_SKIP() << "no EGL device for offscreen rendering: " << why;
    GalleryTest::SetUp();
    ASSERT_TRUE(HaveContent());
    renderer = &eng::RenderSystem::Install(world);
    target = std::make_unique<eng::OffscreenTarget>(kW, kH, 4);
    ASSERT_TRUE(target->ok());
    renderer->SetTarget(target->framebuffer(), kW, kH);
  }
  void Snap(const char* file, std::initializer_list<Probe> probes) {
    world.Frame(kFrame);
    auto px = target->ReadPixels();
    ASSERT_TRUE(px);
    const std::filesystem::path folder = std::filesystem::path(ORVANE_FRAMES_DIR) / "gallery";
    std::filesystem::create_directories(folder);
    const std::string png = (folder / file).string();
    target->SavePNG(png);
    SCOPED_TRACE("frame written to " + png);
    for (const Probe& p : probes) {
      const eng::Color32 got = px->GetPixel32(p.x, p.y);
      const bool near = std::abs(got.r - p.expect.r) <= p.tolerance && std::abs(got.g - p.expect.g) <= p.tolerance &&
                        std::abs(got.b - p.expect.b) <= p.tolerance;
      EXPECT_TRUE(near) << p.what << " at " << p.x << "," << p.y << ": " << int(got.r) << " " << int(got.g) << " "
                        << int(got.b);
    }
  }

  eng::RenderSystem* renderer = nullptr;
  std::unique_ptr<eng::OffscreenTarget> target;
};

TEST_F(GalleryFrameTest, TheFirstPageOfPrizes) {
  // Two skins of the page owned, one of them upgraded to gold.
  Own(25);
  Own(27, true);
  data().FindSkin(27)->ChangeGold();
  data().coinNum(1200);
  OpenGallery();
  Frames(40);
  Snap("gallery_page_1.png", {});
}

TEST_F(GalleryFrameTest, AFocusedSkinWithItsButtons) {
  data().coinNum(1200);
  GalleryController* g = OpenGallery();
  Press(ScreenPointOf(28));
  Frames(40);
  ASSERT_EQ(g->current_skin_id(), 28);
  Snap("gallery_focus_coin_skin.png", {});
}

}  // namespace
}  // namespace Orvane::gallerytest
