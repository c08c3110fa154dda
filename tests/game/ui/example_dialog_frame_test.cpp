// The example dialog drawn offscreen as a player would see it: a dimmed
// screen, a rounded cream panel with its header badge, and a green button.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/assets.h"
#include "game/content/assets/asset_bundle_loader.h"
#include "game/frame/routine/co.h"
#include "game/ui/menu/menu_base.h"
#include "game/ui/menu/menu_manager.h"
#include "game/ui/widgets/camera_holder.h"
#include "tests/game/ui/ui_test_util.h"
#include "tests/support/offscreen_frame.h"

using namespace Orvane;

namespace {

TEST(ExampleDialogFrame, DrawsTheOpenDialogOverADimmedScreen) {
  ORVANE_REQUIRE_GL();
  AssetBundleLoader::ResetAll();
  eng::World world;
  eng::AssetSettings s;
  s.resourcesRoot = std::filesystem::path(ORVANE_SOURCE_DIR) / "assets";
  eng::Assets::current().Configure(s);
  eng::test::FrameCapture frame(world, "ui");
  ASSERT_TRUE(frame.ok());

  auto* cam = eng::test::AddClearingCamera("UICamera", {0.45f, 0.75f, 0.95f, 1});
  CameraHolder::instance()->Register("UICamera", cam);

  MenuManager* manager = MenuManager::instance();
  Routine load = Co::Run(manager->Load("AssetBundles/InApp/Part/Example", "Canvas_Example"));
  for (int i = 0; i < 30 && Co::IsRun(load); ++i) world.Frame(1.0f / 60.0f);
  MenuBase* menu = manager->Get<MenuBase>("Canvas_Example");
  ASSERT_NE(menu, nullptr);
  menu->gameObject()->SetActive(true);
  Co::Run(menu->Initialize());
  menu->gameObject()->SetActive(false);
  Routine open = Co::Run(menu->Open());
  for (int i = 0; i < 60 && Co::IsRun(open); ++i) world.Frame(1.0f / 60.0f);
  ASSERT_FALSE(Co::IsRun(open));
  world.Frame(1.0f / 60.0f);

  // The canvas is laid out for 1080 × 1920, so a canvas unit is half a pixel;
  // the panel (860 × 640) is centred 40 units above the middle, so it spans
  // rows 340 to 660 (row 0 at the bottom), its header straddling the top edge
  // and its button 65 pixels above the bottom edge.
  frame.Check("example_dialog.png", {
                                        {"dimmed sky in a corner", 20, 20, {51, 82, 114}, 8},
                                        {"dimmed sky above the panel", 270, 800, {51, 82, 114}, 8},
                                        {"cream panel face", 120, 600, {255, 250, 240}, 8},
                                        {"orange header badge", 160, 660, {255, 143, 51}, 12},
                                        {"green button", 190, 405, {84, 204, 97}, 12},
                                    });
  AssetBundleLoader::ResetAll();
}

}  // namespace
