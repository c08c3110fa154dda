/*
 * Renders one real frame offscreen and reads pixels back, to show that layout, canvas scaling,
 * filling, masking and text agree on where things land. One canvas is drawn through a camera and
 * one as an overlay, both scaled, and small coloured shapes sit at known corners. Shapes must be
 * in place before the single world.Frame call, since the checks read what that frame drew.
 */
#include "canvas_fixture.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/text.h"
#include "tests/support/offscreen_frame.h"

using namespace eng;
using canvas_test::AddImage;
using canvas_test::Element;
using canvas_test::RT;

namespace {

GameObject* Corner(GameObject* parent, const char* name, Vector2 anchor, Vector2 size, Color color) {
  GameObject* g = Element(name, parent, {0, 0}, size);
  // Anchor and pivot share one point, so with a zero offset the element sits flush in that corner
  // of its parent; {0.5, 0.5} centres it.
  RT(g)->anchorMin = RT(g)->anchorMax = RT(g)->pivot = anchor;
  AddImage(g, color);
  return g;
}

}  // namespace

// Pixels are read with row 0 at the bottom; the screen is 540 x 960 and the
// canvases are laid out for 1080 x 1920, so every canvas unit is half a pixel.
TEST(CanvasFrame, CanvasesDrawWhereTheirRectanglesAre) {
  ORVANE_REQUIRE_GL();
  World world;
  eng::test::FrameCapture frame(world, "canvas", 540, 960, 1);
  ASSERT_TRUE(frame.ok());

  // Clears to black, so a black reading means that nothing visible was drawn there.
  Camera* cam = eng::test::AddClearingCamera("UICamera", Color(0, 0, 0, 1));
  Canvas* menu = canvas_test::MakeCanvas("Canvas_Menu", RenderMode::ScreenSpaceCamera, 0, cam);
  menu->planeDistance = 1;
  menu->gameObject()->AddComponent<CanvasScaler>();
  Corner(menu->gameObject(), "red", {0, 1}, {200, 200}, {1, 0, 0, 1});
  GameObject* gauge = Corner(menu->gameObject(), "gauge", {1, 0}, {400, 100}, {0, 1, 0, 1});
  auto* fill = gauge->GetComponent<Image>();
  fill->imageType = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  // The gauge covers pixels x = 340 to 540 and y = 0 to 50; half filled, green ends at x = 440,
  // between the points read at 350 and 500.
  fill->fillAmount = 0.5f;
  // Fully transparent, so yellow here can only come from the child. The mask cuts the child's 300
  // pixels down to the window's 100.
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
  // 50 pixels wide about (270, 480), so it ends at y = 505, just below the black point at 510.
  Corner(over->gameObject(), "blue", {0.5f, 0.5f}, {100, 100}, {0, 0, 1, 1});

  world.Frame(1.0f / 60.0f);
  const Color32 black(0, 0, 0), red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), yellow(255, 255, 0);
  const int tolerance = 6;
  auto px = frame.Check("canvas_frame.png", {
                                                {"red square, top left", 10, 950, red, tolerance},
                                                {"inside its far corner", 95, 865, red, tolerance},
                                                {"just past it", 105, 950, black, tolerance},
                                                {"gauge fill, left half", 350, 10, green, tolerance},
                                                {"gauge, unfilled half", 500, 10, black, tolerance},
                                                {"blue overlay at the centre", 270, 480, blue, tolerance},
                                                {"around it", 270, 510, black, tolerance},
                                                {"masked child inside the window", 50, 50, yellow, tolerance},
                                                {"masked child outside the window", 150, 50, black, tolerance},
                                                {"above the window", 50, 150, black, tolerance},
                                            });

  // The label is one line 150 px above the centre: white ink on its left
  // (the kanji) and on its right (the letters), nothing above it.
  auto ink = [&](eng::test::Region r) {
    // Needs both red and blue to be high: white passes, while the red, green, blue and yellow
    // shapes each lack at least one of them.
    return eng::test::Count(*px, r, [](Color32 c) { return c.r > 200 && c.b > 200; });
  };
  // Regions are given by two opposite corners. The thresholds are far below the region sizes, 230
  // x 80 here, so they prove that glyphs were drawn without depending on their exact shapes.
  EXPECT_GT(ink({40, 590, 270, 670}), 800);
  EXPECT_GT(ink({330, 590, 500, 670}), 500);
  EXPECT_EQ(ink({0, 700, 540, 850}), 0);
}
