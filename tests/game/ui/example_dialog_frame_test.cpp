// The example dialog drawn offscreen as a player would see it: a dimmed
// screen, a rounded cream panel with its header badge, and a green button.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/render/offscreen.h"
#include "engine/render/render_system.h"
#include "game/content/assets/asset_bundle_loader.h"
#include "game/frame/routine/co.h"
#include "game/ui/menu/menu_base.h"
#include "game/ui/menu/menu_manager.h"
#include "game/ui/widgets/camera_holder.h"
#include "tests/game/ui/ui_test_util.h"

using namespace Orvane;

namespace {

bool Near(eng::Color32 a, eng::Color32 b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

TEST(ExampleDialogFrame, DrawsTheOpenDialogOverADimmedScreen) {
  std::string why;
  if (!eng::OffscreenContext::Shared(&why)) GTEST_SKIP() << "no EGL device for offscreen rendering: " << why;
  AssetBundleLoader::ResetAll();
  eng::World world;
  eng::AssetSettings s;
  s.resourcesRoot = std::filesystem::path(ORVANE_SOURCE_DIR) / "assets";
  eng::Assets::current().Configure(s);
  eng::RenderSystem& renderer = eng::RenderSystem::Install(world);
  eng::OffscreenTarget target(540, 960, 4);
  ASSERT_TRUE(target.ok());
  renderer.SetTarget(target.framebuffer(), 540, 960);

  auto* cam = eng::GameObject::Create("UICamera")->AddComponent<eng::Camera>();
  cam->clearFlags = eng::CameraClearFlags::SolidColor;
  cam->backgroundColor = {0.45f, 0.75f, 0.95f, 1};
  cam->cullingMask = 0;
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

  auto px = target.ReadPixels();
  ASSERT_TRUE(px);
  const std::string png = (std::filesystem::temp_directory_path() / "orvane_example_dialog.png").string();
  target.SavePNG(png);
  SCOPED_TRACE("frame written to " + png);

  // The canvas is laid out for 1080 × 1920, so a canvas unit is half a pixel;
  // the panel (860 × 640) is centred 40 units above the middle, so it spans
  // rows 340 to 660 (row 0 at the bottom), its header straddling the top edge
  // and its button 65 pixels above the bottom edge.
  struct Probe {
    const char* what;
    int x, y;
    eng::Color32 expect;
    int tolerance;
  } probes[] = {
      {"dimmed sky in a corner", 20, 20, {51, 82, 114}, 8},
      {"dimmed sky above the panel", 270, 800, {51, 82, 114}, 8},
      {"cream panel face", 120, 600, {255, 250, 240}, 8},
      {"orange header badge", 160, 660, {255, 143, 51}, 12},
      {"green button", 190, 405, {84, 204, 97}, 12},
  };
  for (const Probe& p : probes) {
    const eng::Color32 got = px->GetPixel32(p.x, p.y);
    EXPECT_TRUE(Near(got, p.expect, p.tolerance))
        << p.what << " at " << p.x << "," << p.y << ": " << int(got.r) << " " << int(got.g) << " " << int(got.b);
  }
  AssetBundleLoader::ResetAll();
}

}  // namespace
