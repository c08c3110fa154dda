// The advert menu and the cross-promotion square drawn offscreen as a player
// would see them: the video placeholder over a dark screen, its badge,
// countdown and close button, and the square over a menu. The frames are
// written under the build's test-frames/services.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/prefab.h"
#include "game/services/menu_ads.h"
#include "game/ui/widgets/camera_holder.h"
#include "tests/game/services/services_test_util.h"
#include "tests/support/offscreen_frame.h"

namespace Orvane::servicetest {
namespace {

// Probes are pixels of a 540 x 960 frame, from the bottom left.
class AdsFrameTest : public ServicesTest {
 protected:
  void SetUp() override {
    ORVANE_REQUIRE_GL();
    UseGameAssets();
    frame.emplace(*world, "services");
    ASSERT_TRUE(frame->ok());
    CameraHolder::instance()->Register("UICamera", eng::test::AddClearingCamera("UICamera", {0.45f, 0.75f, 0.95f, 1}));
  }
  std::optional<eng::test::FrameCapture> frame;
};

TEST_F(AdsFrameTest, TheVideoPlaceholderCoversTheScreen) {
  Configure(ServiceSettings::eRewarded::Play, ServiceSettings::eNetwork::Online, 2.0f);
  eng::GameObject* g = eng::Instantiate(eng::Assets::current().LoadPrefab("Canvas_Ads"));
  g->SetActive(true);
  auto* menu = g->GetComponent<Menu_Ads>();
  ASSERT_TRUE(RunToEnd(menu->Initialize()));
  g->SetActive(false);
  Co::Run(menu->Open(Menu_Ads::eAdsType::RewardedMovie));
  Frames(30);  // opened, a second into the video
  ASSERT_TRUE(menu->_video->isPlaying());
  // A canvas unit is half a pixel here; the frame is 980 x 1420 units, 30 above the middle.
  frame->Check("ads_video.png", {
                                    {"dark backdrop beside the frame", 6, 480, {8, 10, 26}, 12},
                                    {"sky of the video", 150, 700, {120, 199, 255}, 24},
                                    {"green ground of the video", 60, 200, {92, 194, 117}, 30},
                                    {"white close button", 510, 905, {255, 255, 255}, 30},
                                    {"yellow AD badge", 70, 905, {255, 199, 56}, 40},
                                });
  Frames(45);  // watched: the reward notice replaces the hint
  ASSERT_TRUE(menu->_video->isWatched());
  frame->Check("ads_reward.png", {
                                     {"cream reward notice", 270, 180, {255, 250, 237}, 12},
                                     {"gold coin on it", 135, 180, {255, 204, 51}, 30},
                                 });
  menu->_video->_close_button->Press();
  Frames(20);
  EXPECT_TRUE(menu->IsGainReward());
}

TEST_F(AdsFrameTest, TheSquareSitsWhereTheResultScreenPutsIt) {
  VantrySDK::CrossPromo().RequestSquare();
  ASSERT_NE(VantrySDK::CrossPromo().square(), nullptr);
  // As the result screen places it: the centre plus the designer offsets, scaled to the screen.
  const float w = float(eng::Screen::width()), h = float(eng::Screen::height());
  VantrySDK::CrossPromo().ShowSquare({w / 2 + w / 1080 * 510, h / 2 + h / 1920 * 770});
  Frames(2);
  // The square (260 units, 130 pixels) is pushed in to 8 pixels from the right edge: x 402 .. 532, y 800 .. 930.
  frame->Check("cp_square.png", {
                                    {"sky blue background", 100, 100, {115, 191, 242}, 12},
                                    {"white face of the square", 408, 846, {255, 255, 255}, 20},
                                    {"red gem in its picture", 467, 892, {245, 69, 107}, 45},
                                });
}

}  // namespace
}  // namespace Orvane::servicetest
