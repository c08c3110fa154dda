#include <filesystem>

#include "canvas_fixture.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/text.h"
#include "engine/render/offscreen.h"
#include "engine/render/render_system.h"

using namespace eng;
using canvas_test::AddImage;
using canvas_test::Element;
using canvas_test::RT;

namespace {

GameObject* Corner(GameObject* parent, const char* name, Vector2 anchor, Vector2 size, Color color) {
  GameObject* g = Element(name, parent, {0, 0}, size);
  RT(g)->anchorMin = RT(g)->anchorMax = RT(g)->pivot = anchor;
  AddImage(g, color);
  return g;
}

bool Near(Color32 a, Color32 b, int tolerance = 6) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace

// Pixels are read with row 0 at the bottom; the screen is 540 x 960 and the
// canvases are laid out for 1080 x 1920, so every canvas unit is half a pixel.
TEST(CanvasFrame, CanvasesDrawWhereTheirRectanglesAre) {
  std::string why;
  if (!OffscreenContext::Shared(&why)) GTEST_SKIP() << "no EGL device for offscreen rendering: " << why;
  World world;
  RenderSystem& renderer = RenderSystem::Install(world);
  OffscreenTarget target(540, 960, 1);
  ASSERT_TRUE(target.ok());
  renderer.SetTarget(target.framebuffer(), 540, 960);

  GameObject* camObj = GameObject::Create("UICamera");
  auto* cam = camObj->AddComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color(0, 0, 0, 1);
  cam->cullingMask = 0;
  Canvas* menu = canvas_test::MakeCanvas("Canvas_Menu", RenderMode::ScreenSpaceCamera, 0, cam);
  menu->planeDistance = 1;
  menu->gameObject()->AddComponent<CanvasScaler>();
  Corner(menu->gameObject(), "red", {0, 1}, {200, 200}, {1, 0, 0, 1});
  GameObject* gauge = Corner(menu->gameObject(), "gauge", {1, 0}, {400, 100}, {0, 1, 0, 1});
  auto* fill = gauge->GetComponent<Image>();
  fill->imageType = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  fill->fillAmount = 0.5f;
  GameObject* window = Corner(menu->gameObject(), "window", {0, 0}, {200, 200}, {0, 0, 0, 0});
  window->AddComponent<RectMask2D>();
  Corner(window, "big", {0, 0}, {600, 600}, {1, 1, 0, 1});
  GameObject* label = Element("label", menu->gameObject(), {0, 300}, {1000, 300});
  auto* text = label->AddComponent<Text>();
  text->text = "漢字 ABC";
  text->fontSize = 160;
  text->alignment = TextAnchor::MiddleCenter;

  Canvas* over = canvas_test::MakeCanvas("Canvas_Fade");
  over->gameObject()->AddComponent<CanvasScaler>();
  Corner(over->gameObject(), "blue", {0.5f, 0.5f}, {100, 100}, {0, 0, 1, 1});

  world.Frame(1.0f / 60.0f);
  auto px = target.ReadPixels();
  ASSERT_TRUE(px);
  std::string png = (std::filesystem::temp_directory_path() / "orvane_canvas_frame.png").string();
  target.SavePNG(png);
  SCOPED_TRACE("frame written to " + png);

  const Color32 black(0, 0, 0), red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), yellow(255, 255, 0);
  struct Probe {
    const char* what;
    int x, y;
    Color32 expect;
  } probes[] = {
      {"red square, top left", 10, 950, red},          {"inside its far corner", 95, 865, red},
      {"just past it", 105, 950, black},               {"gauge fill, left half", 350, 10, green},
      {"gauge, unfilled half", 500, 10, black},        {"blue overlay at the centre", 270, 480, blue},
      {"around it", 270, 510, black},                  {"masked child inside the window", 50, 50, yellow},
      {"masked child outside the window", 150, 50, black}, {"above the window", 50, 150, black},
  };
  for (const Probe& p : probes)
    EXPECT_TRUE(Near(px->GetPixel32(p.x, p.y), p.expect))
        << p.what << " at " << p.x << "," << p.y << ": " << int(px->GetPixel32(p.x, p.y).r) << " "
        << int(px->GetPixel32(p.x, p.y).g) << " " << int(px->GetPixel32(p.x, p.y).b);

  // The label is one line 150 px above the centre: white ink on its left
  // (the kanji) and on its right (the letters), nothing above it.
  auto ink = [&](int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += px->GetPixel32(x, y).r > 200 && px->GetPixel32(x, y).b > 200;
    return n;
  };
  EXPECT_GT(ink(40, 270, 590, 670), 800);
  EXPECT_GT(ink(330, 500, 590, 670), 500);
  EXPECT_EQ(ink(0, 540, 700, 850), 0);
}
