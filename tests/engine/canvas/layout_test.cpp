/*
 * Checks where layout groups put their children and how large they make them. The tests build a
 * parent with children whose wishes come from LayoutElement, run a layout pass by hand and compare
 * rectangles. PlacedIn turns those rectangles into offsets from the parent's top left corner,
 * which keeps the expected numbers free of pivots and anchors. The group tests rebuild one root
 * directly without a canvas, while the size fitter test goes through the canvas update.
 */
#include "canvas_fixture.h"
#include "engine/canvas/layout_group.h"

using namespace eng;
using canvas_test::CanvasTest;
using canvas_test::Element;
using canvas_test::RT;

namespace {

// A child's rectangle as offsets from its parent's top left corner, y down.
struct Placed {
  float left, top, width, height;
};
// Rectangles are relative to their own pivot and the local position joins the two. With centred
// pivots in a 1000 wide parent, a 100 wide child at x = -440 gives -440 - 50 + 500 = 10.
Placed PlacedIn(GameObject* parent, GameObject* child) {
  Rect pr = RT(parent)->rect();
  Rect cr = RT(child)->rect();
  Vector3 lp = child->transform()->localPosition;
  return {lp.x + cr.xMin() - pr.xMin(), pr.yMax() - (lp.y + cr.yMax()), cr.width, cr.height};
}

// The starting size of 33 x 44 differs from every wish used here, so a dimension the layout leaves
// alone is easy to tell. Minimum and preferred height are equal, which leaves no room to squeeze
// the height.
GameObject* Child(GameObject* parent, const char* name, float minW, float prefW, float prefH) {
  GameObject* g = Element(name, parent, {0, 0}, {33, 44});
  auto* e = g->AddComponent<LayoutElement>();
  e->minWidth = minW;
  e->preferredWidth = prefW;
  e->preferredHeight = prefH;
  e->minHeight = prefH;
  return g;
}

}  // namespace

TEST_F(CanvasTest, HorizontalGroupPlacesChildren) {
  struct Case {
    const char* what;
    float groupWidth;
    TextAnchor align;
    bool controlWidth, expandWidth, expandHeight;
    // Padding leaves 970 of 1000 units. Expanding shares the spare 970 - 420 = 550 equally, 183.33
    // each, on top of the preferred widths. At 300 wide, 250 remain after padding and gaps,
    // against a minimum of 150 and a preferred 400; each child gets (250 - 150) / (400 - 150) =
    // 0.4 of its own range, so 50 to 200 becomes 110.
    Placed expect[3];
  } cases[] = {
      {"preferred sizes from the left", 1000, TextAnchor::UpperLeft, true, false, false,
       {{10, 5, 100, 50}, {120, 5, 200, 50}, {330, 5, 100, 50}}},
      {"expanded to fill", 1000, TextAnchor::UpperLeft, true, true, false,
       {{10, 5, 283.333f, 50}, {303.333f, 5, 383.333f, 50}, {696.667f, 5, 283.333f, 50}}},
      {"centred in both axes", 1000, TextAnchor::MiddleCenter, true, false, false,
       {{285, 70, 100, 50}, {395, 70, 200, 50}, {605, 70, 100, 50}}},
      {"heights expanded", 1000, TextAnchor::LowerRight, true, false, true,
       {{560, 5, 100, 180}, {670, 5, 200, 180}, {880, 5, 100, 180}}},
      {"sizes kept when not controlled", 1000, TextAnchor::UpperLeft, false, false, false,
       {{10, 5, 33, 50}, {53, 5, 33, 50}, {96, 5, 33, 50}}},
      {"squeezed between minimum and preferred", 300, TextAnchor::UpperLeft, true, false, false,
       {{10, 5, 70, 50}, {90, 5, 110, 50}, {210, 5, 70, 50}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* group = Element("group", nullptr, {0, 0}, {c.groupWidth, 200});
    auto* h = group->AddComponent<HorizontalLayoutGroup>();
    // Left, right, top, bottom: the uneven values reveal a mixed-up side.
    h->padding = {10, 20, 5, 15};
    h->spacing = 10;
    h->childAlignment = c.align;
    h->childControlWidth = c.controlWidth;
    h->childForceExpandWidth = c.expandWidth;
    h->childForceExpandHeight = c.expandHeight;
    GameObject* kids[3] = {Child(group, "a", 50, 100, 50), Child(group, "b", 50, 200, 50), Child(group, "c", 50, 100, 50)};
    LayoutRebuilder::ForceRebuildLayoutImmediate(RT(group));
    for (int i = 0; i < 3; ++i) {
      Placed p = PlacedIn(group, kids[i]);
      EXPECT_NEAR(p.left, c.expect[i].left, 0.01f) << i;
      EXPECT_NEAR(p.top, c.expect[i].top, 0.01f) << i;
      EXPECT_NEAR(p.width, c.expect[i].width, 0.01f) << i;
      EXPECT_NEAR(p.height, c.expect[i].height, 0.01f) << i;
    }
    // Removes the group together with its children before the next case builds its own.
    world.DestroyImmediate(group);
  }
}

TEST_F(CanvasTest, VerticalGroupStacksDownwardsSkippingHiddenAndIgnoredChildren) {
  GameObject* group = Element("column", nullptr, {0, 0}, {300, 1000});
  auto* v = group->AddComponent<VerticalLayoutGroup>();
  v->spacing = 8;
  v->padding = {4, 4, 12, 0};
  // Otherwise the column's spare height would be shared out and the children would not keep 40 and
  // 60.
  v->childForceExpandHeight = false;
  GameObject* a = Child(group, "a", 0, 100, 40);
  GameObject* hidden = Child(group, "hidden", 0, 100, 500);
  hidden->SetActive(false);
  GameObject* floating = Child(group, "floating", 0, 100, 500);
  floating->GetComponent<LayoutElement>()->ignoreLayout = true;
  GameObject* b = Child(group, "b", 0, 100, 60);
  LayoutRebuilder::ForceRebuildLayoutImmediate(RT(group));
  Placed pa = PlacedIn(group, a), pb = PlacedIn(group, b);
  EXPECT_NEAR(pa.top, 12, 1e-3f);
  EXPECT_NEAR(pa.height, 40, 1e-3f);
  EXPECT_NEAR(pa.left, 4, 1e-3f);
  EXPECT_NEAR(pa.width, 292, 1e-3f);  // expanded across the column
  // 12 of padding + 40 + one gap of 8. The hidden and the ignored child between them add neither
  // their 500 nor a gap.
  EXPECT_NEAR(pb.top, 60, 1e-3f);
  // The group's own wishes: padding, children and the gap between them.
  EXPECT_NEAR(LayoutUtility::GetPreferredSize(RT(group), 1), 12 + 40 + 8 + 60, 1e-3f);
  // The ignored child keeps its own rectangle.
  EXPECT_NEAR(RT(floating)->rect().height, 44, 1e-3f);
}

TEST_F(CanvasTest, ContentSizeFitterGrowsTheContentWithItsPages) {
  Canvas* c = canvas_test::MakeCanvas("Canvas");
  // Starts at 10 wide, far from any expected result, so the final width must come from the fitter.
  GameObject* content = Element("Content", c->gameObject(), {0, 0}, {10, 400});
  RT(content)->pivot = {0, 0.5f};
  auto* h = content->AddComponent<HorizontalLayoutGroup>();
  h->spacing = 20;
  h->childForceExpandWidth = false;
  content->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 4; ++i) Child(content, "page", 0, 900, 400);
  Canvas::ForceUpdateCanvases();
  EXPECT_NEAR(RT(content)->rect().width, 4 * 900 + 3 * 20, 1e-3f);
  // Nothing is marked for rebuilding by hand; adding the child must be enough for the next update
  // to widen the content by 900 + 20.
  Child(content, "page", 0, 900, 400);
  Canvas::ForceUpdateCanvases();
  EXPECT_NEAR(RT(content)->rect().width, 5 * 900 + 4 * 20, 1e-3f);
}
