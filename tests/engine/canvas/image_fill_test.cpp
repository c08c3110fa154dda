/*
 * Checks the triangles that image geometry is made of by measuring them instead of comparing
 * vertex lists. Measure reduces a triangle list to its area, bounds and centroid, and the filled,
 * sliced and sprite tests compare those with values worked out by hand. Vertex order is relied on
 * in a few places only, where a test reads the first quad or the first two vertices.
 */
#include <cmath>

#include "canvas_fixture.h"
#include "engine/canvas/image_geometry.h"

using namespace eng;
using canvas_test::CanvasTest;
using canvas_test::Element;
using canvas_test::RT;

namespace {

// The bounds start inverted so that the first vertex replaces both; an empty stream leaves min
// above max.
struct Shape {
  float area = 0;
  Vector2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
  Vector2 centroid{0, 0};
};

// Sums a triangle list, three vertices at a time. Each area is half the absolute cross product of
// two edges, so winding does not matter and overlapping triangles count twice. That is why area
// and bounds are checked together: geometry that overlaps itself can have the right outline but
// too much area.
Shape Measure(const UIVertexStream& s) {
  Shape out;
  Vector2 weighted(0, 0);
  for (size_t i = 0; i + 2 < s.size(); i += 3) {
    Vector2 a(s[i].position), b(s[i + 1].position), c(s[i + 2].position);
    float area = 0.5f * std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    out.area += area;
    // Each triangle's centre counts by its area, so the result does not depend on how the shape
    // was cut into triangles.
    weighted += (a + b + c) / 3.0f * area;
  }
  for (const UIVertex& v : s) {
    out.min = glm::min(out.min, Vector2(v.position));
    out.max = glm::max(out.max, Vector2(v.position));
  }
  // With no area the centroid stays at (0, 0) instead of dividing by zero.
  if (out.area > 0) out.centroid = weighted / out.area;
  return out;
}

}  // namespace

TEST(ImageFill, FilledGeometryCoversTheRightPart) {
  using M = ImageFillMethod;
  // Half of the square cut along a diagonal has its centroid at the mean of its corners: (0, 0),
  // (0, 100) and (100, 100) give (33.3, 66.7).
  const float third = 100.0f / 3.0f;
  // A 30 degree sweep from the top of a square, about its centre, leaves the
  // top edge 50 * tan(30) = 28.87 right of the middle.
  const float sweep30 = 0.5f * 50 * 50 * std::tan(30 * Mathf::Deg2Rad);
  // The fill lists method, origin, amount and clockwise. The origin number depends on the method:
  // 1 is the right side for Radial360 but the left side for Radial180. Expected centroids follow
  // from the parts: three quarters clockwise from the top lacks the top left quarter, so x is (50
  // * 10000 - 25 * 2500) / 7500 = 58.33.
  struct Case {
    const char* what;
    ImageFill fill;
    float area;
    Vector2 min, max;
    Vector2 centroid;
  } cases[] = {
      {"horizontal from left", {M::Horizontal, 0, 0.25f, true}, 2500, {0, 0}, {25, 100}, {12.5f, 50}},
      {"horizontal from right", {M::Horizontal, 1, 0.25f, true}, 2500, {75, 0}, {100, 100}, {87.5f, 50}},
      {"vertical from bottom", {M::Vertical, 0, 0.5f, true}, 5000, {0, 0}, {100, 50}, {50, 25}},
      {"vertical from top", {M::Vertical, 1, 0.3f, true}, 3000, {0, 70}, {100, 100}, {50, 85}},
      {"360 from top, clockwise, quarter", {M::Radial360, 2, 0.25f, true}, 2500, {50, 50}, {100, 100}, {75, 75}},
      {"360 from top, counter-clockwise", {M::Radial360, 2, 0.25f, false}, 2500, {0, 50}, {50, 100}, {25, 75}},
      {"360 from bottom, clockwise", {M::Radial360, 0, 0.25f, true}, 2500, {0, 0}, {50, 50}, {25, 25}},
      {"360 from right, clockwise, half", {M::Radial360, 1, 0.5f, true}, 5000, {0, 0}, {100, 50}, {50, 25}},
      {"360 from left, eighth", {M::Radial360, 3, 0.125f, true}, 1250, {0, 50}, {50, 100}, {third / 2, 2 * third}},
      {"360 from top, 30 degrees", {M::Radial360, 2, 1.0f / 12, true}, sweep30, {50, 50}, {78.87f, 100},
       {(50 + 50 + 78.87f) / 3, (50 + 100 + 100) / 3.0f}},
      {"360 three quarters", {M::Radial360, 2, 0.75f, true}, 7500, {0, 0}, {100, 100}, {50 + 50.0f / 6, 50 - 50.0f / 6}},
      {"90 about bottom left, clockwise", {M::Radial90, 0, 0.5f, true}, 5000, {0, 0}, {100, 100}, {third, 2 * third}},
      {"90 about bottom left, counter", {M::Radial90, 0, 0.5f, false}, 5000, {0, 0}, {100, 100}, {2 * third, third}},
      {"90 about top right, clockwise", {M::Radial90, 2, 0.5f, true}, 5000, {0, 0}, {100, 100}, {2 * third, third}},
      {"180 about bottom, clockwise", {M::Radial180, 0, 0.5f, true}, 5000, {0, 0}, {50, 100}, {25, 50}},
      {"180 about left, clockwise", {M::Radial180, 1, 0.5f, true}, 5000, {0, 50}, {100, 100}, {50, 75}},
      {"180 about top, counter", {M::Radial180, 2, 0.5f, false}, 5000, {0, 0}, {50, 100}, {25, 50}},
      {"full", {M::Radial360, 0, 1.0f, true}, 10000, {0, 0}, {100, 100}, {50, 50}},
      {"more than full", {M::Horizontal, 0, 1.5f, true}, 10000, {0, 0}, {100, 100}, {50, 50}},
  };
  Rect rect(0, 0, 100, 100);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UIVertexStream s;
    AddFilledGeometry(s, rect, {0, 0}, {1, 1}, Color32(), c.fill);
    // Measure drops an incomplete last triangle, so the count is checked first; a failure here
    // ends the whole test, not just this case.
    ASSERT_EQ(s.size() % 3, 0u);
    Shape m = Measure(s);
    EXPECT_NEAR(m.area, c.area, 0.5f);
    EXPECT_NEAR(m.min.x, c.min.x, 0.01f);
    EXPECT_NEAR(m.min.y, c.min.y, 0.01f);
    EXPECT_NEAR(m.max.x, c.max.x, 0.01f);
    EXPECT_NEAR(m.max.y, c.max.y, 0.01f);
    EXPECT_NEAR(m.centroid.x, c.centroid.x, 0.05f);
    EXPECT_NEAR(m.centroid.y, c.centroid.y, 0.05f);
    // Texture coordinates follow the position across the whole rectangle.
    for (const UIVertex& v : s) {
      EXPECT_NEAR(v.uv0.x, v.position.x / 100, 1e-4f);
      EXPECT_NEAR(v.uv0.y, v.position.y / 100, 1e-4f);
    }
  }
}

TEST(ImageFill, EmptyFillsDrawNothing) {
  // NaN compares false with everything, so a plain "amount <= 0" test would let it through; it has
  // to be caught as well.
  for (float amount : {0.0f, -0.5f, std::nanf("")}) {
    for (ImageFillMethod m : {ImageFillMethod::Horizontal, ImageFillMethod::Radial90, ImageFillMethod::Radial360}) {
      UIVertexStream s;
      AddFilledGeometry(s, Rect(0, 0, 100, 100), {0, 0}, {1, 1}, Color32(), {m, 0, amount, true});
      EXPECT_TRUE(s.empty()) << int(m) << " " << amount;
    }
  }
}

TEST(ImageFill, RadialFillGrowsSteadilyOnAWideRectangle) {
  // Area only ever grows with the amount, and the full sweep covers the rectangle.
  float previous = 0;
  // Forty steps of 1/40; the last is exactly 1, so previous ends as the area of the full sweep,
  // 200 * 50 = 10000.
  for (int i = 1; i <= 40; ++i) {
    UIVertexStream s;
    AddFilledGeometry(s, Rect(-100, -25, 200, 50), {0, 0}, {1, 1}, Color32(),
                      {ImageFillMethod::Radial360, 2, float(i) / 40, true});
    float area = TriangleListArea(s);
    // The small allowance covers float rounding between neighbouring steps.
    EXPECT_GE(area + 1e-2f, previous) << i;
    previous = area;
  }
  EXPECT_NEAR(previous, 200 * 50, 0.5f);
}

TEST(ImageFill, SlicedKeepsBordersAndShrinksThemWhenTooSmall) {
  UIVertexStream s;
  // Borders are given as left, bottom, right, top. Nine quads of two triangles make 54 vertices,
  // and together they tile the 200 x 100 rectangle without overlap.
  AddSlicedGeometry(s, Rect(0, 0, 200, 100), {10, 20, 30, 40}, {0, 0}, {1, 1}, {0.1f, 0.1f, 0.1f, 0.1f}, Color32(),
                    true);
  EXPECT_EQ(s.size(), 9u * 6);
  EXPECT_NEAR(TriangleListArea(s), 200 * 100, 0.01f);
  // The first quad is the bottom left corner, border sized.
  Shape corner = Measure(UIVertexStream(s.begin(), s.begin() + 6));
  EXPECT_NEAR(corner.max.x, 10, 1e-4f);
  EXPECT_NEAR(corner.max.y, 20, 1e-4f);

  UIVertexStream hollow;
  AddSlicedGeometry(hollow, Rect(0, 0, 200, 100), {10, 20, 30, 40}, {0, 0}, {1, 1}, {0.1f, 0.1f, 0.1f, 0.1f},
                    Color32(), false);
  // The last argument leaves out the middle quad, so eight remain.
  EXPECT_EQ(hollow.size(), 8u * 6);

  // 40 + 40 of border in a 20 wide rectangle: both halve... to a quarter.
  UIVertexStream small;
  // 80 units of border must fit into 20, so each is scaled by 20 / 80 and 40 becomes 10; the two
  // sides then meet in the middle.
  AddSlicedGeometry(small, Rect(0, 0, 20, 100), {40, 0, 40, 0}, {0, 0}, {1, 1}, {0.2f, 0, 0.2f, 0}, Color32(), true);
  Shape m = Measure(small);
  EXPECT_NEAR(m.area, 20 * 100, 0.01f);
  EXPECT_NEAR(Measure(UIVertexStream(small.begin(), small.begin() + 6)).max.x, 10, 1e-4f);
}

TEST_F(CanvasTest, ImageWithSpritePreservesAspectAndTakesNativeSize) {
  auto tex = Texture::Create("atlas", 256, 256);
  // A 2:1 sprite. Kept in proportion inside the 100 x 100 element it becomes 100 x 50 about the
  // centre, so y runs from -25 to 25.
  auto sprite = Sprite::Create("wide", tex, Rect(0, 128, 200, 100));
  Canvas* c = canvas_test::MakeCanvas("Canvas");
  GameObject* g = Element("icon", c->gameObject(), {0, 0}, {100, 100});
  auto* img = canvas_test::AddImage(g);
  img->sprite = sprite;
  img->preserveAspect = true;
  UIVertexStream s;
  img->BuildMesh(s);
  Shape m = Measure(s);
  EXPECT_NEAR(m.min.y, -25, 1e-3f);
  EXPECT_NEAR(m.max.y, 25, 1e-3f);
  EXPECT_NEAR(m.min.x, -50, 1e-3f);
  // Texture coordinates are the sprite's rectangle of the atlas.
  EXPECT_NEAR(s[0].uv0.y, 228.0f / 256, 1e-5f);
  // The first vertex carries the sprite's upper edge, 128 + 100 = 228, and the second its right
  // edge, 200.
  EXPECT_NEAR(s[1].uv0.x, 200.0f / 256, 1e-5f);

  img->SetNativeSize();
  EXPECT_EQ(RT(g)->sizeDelta, Vector2(200, 100));

  // Filled: a filled image's fill amount follows from the same rectangle.
  img->preserveAspect = false;
  img->imageType = Image::Type::Filled;
  img->fillMethod = Image::FillMethod::Horizontal;
  img->fillAmount = 0.5f;
  // The stream still holds the previous mesh, which reached x = 50; a right edge at 0 shows that
  // BuildMesh replaces the contents instead of appending.
  img->BuildMesh(s);
  EXPECT_NEAR(Measure(s).max.x, 0, 1e-3f);
  // Half of the sprite's 200 texels, so the texture is cut off at the fill edge and not squeezed
  // into it.
  EXPECT_NEAR(s[1].uv0.x, 100.0f / 256, 1e-5f);
}
