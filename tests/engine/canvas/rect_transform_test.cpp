/*
 * Checks how a rect transform turns anchors, pivot, anchored position and size delta into a local
 * position and a rect, and how canvases map those to the screen. The early tests use a bare 400 x
 * 200 parent, change fields, force an update and read the derived values. The later ones compute
 * scale factors, then lay out an overlay and a camera canvas and convert screen points back to
 * local ones. Fields are plain inputs, so an update must run between setting them and reading
 * localPosition.
 */
#include "canvas_fixture.h"

#include "engine/canvas/canvas_scaler.h"

using namespace eng;
using canvas_test::CanvasTest;
using canvas_test::Element;
using canvas_test::RT;

namespace {
// x and y are the lower left corner measured from the pivot, so they are negative or zero for a
// pivot inside the rect. The tolerance absorbs float rounding.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3f);
  EXPECT_NEAR(r.y, y, 1e-3f);
  EXPECT_NEAR(r.width, w, 1e-3f);
  EXPECT_NEAR(r.height, h, 1e-3f);
}
}  // namespace

// A parent 400 x 200 with its pivot at the centre: its rect runs -200..200, -100..100.
TEST_F(CanvasTest, AnchorsPivotAndSizeGivePlacementAndRect) {
  // Size is the parent's size times the anchor span, plus sizeDelta. The rect starts at minus
  // pivot times size, and localPosition is the anchor point, taken at the pivot's fraction between
  // the anchors, plus the anchored position. For "top left corner" the anchor is at (-200, 100),
  // so adding (10, -20) gives (-190, 80). For "stretched with margins" the width is 400 - 20 =
  // 380, starting at -190.
  struct Case {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Vector2 local;     // expected localPosition x, y
    Rect rect;         // expected rect, relative to the pivot
  } cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {0, 0}, {-50, -25, 100, 50}},
      {"top left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {-190, 80}, {0, -50, 100, 50}},
      {"bottom right, pivot there", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {30, 30}, {200, -100}, {-30, 0, 30, 30}},
      {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {0, 0}, {-190, -80, 380, 160}},
      {"stretched, pivot at left", {0, 0}, {1, 1}, {0, .5f}, {0, 0}, {0, 0}, {-200, 0}, {0, -100, 400, 200}},
      {"top strip", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 60}, {0, 100}, {-200, -60, 400, 60}},
      {"half width band", {.25f, 0}, {.75f, 1}, {.5f, .5f}, {5, 0}, {0, 0}, {5, 0}, {-100, -100, 200, 200}},
  };
  GameObject* parent = Element("parent", nullptr, {0, 0}, {400, 200});
  for (const Case& c : cases) {
    // The helper's failures all point at the same few lines, so the trace is what tells which case
    // broke.
    SCOPED_TRACE(c.what);
    GameObject* g = Element(c.what, parent, c.anchored, c.sizeDelta);
    RectTransform* rt = RT(g);
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    // Applies the anchors and pivot assigned above; localPosition is a plain field and would
    // otherwise still hold an earlier placement.
    rt->ForceUpdateRectTransforms();
    EXPECT_NEAR(rt->localPosition.x, c.local.x, 1e-3f);
    EXPECT_NEAR(rt->localPosition.y, c.local.y, 1e-3f);
    ExpectRect(rt->rect(), c.rect.x, c.rect.y, c.rect.width, c.rect.height);
  }
}

TEST_F(CanvasTest, StretchedChildFollowsParentResize) {
  GameObject* parent = Element("parent", nullptr, {0, 0}, {400, 200});
  GameObject* child = Element("child", parent, {0, 0}, {-10, -10});
  RT(child)->anchorMin = {0, 0};
  RT(child)->anchorMax = {1, 0};
  RT(child)->pivot = {0, 0};
  RT(child)->ForceUpdateRectTransforms();
  EXPECT_NEAR(RT(child)->localPosition.x, -200, 1e-3f);
  // Only the parent changes. The child spans its width, so it becomes 800 - 10 = 790 wide, and its
  // left anchor moves from -200 to -400.
  RT(parent)->sizeDelta = {800, 200};
  RT(child)->ForceUpdateRectTransforms();
  EXPECT_NEAR(RT(child)->rect().width, 790, 1e-3f);
  EXPECT_NEAR(RT(child)->localPosition.x, -400, 1e-3f);
  // A resize must alter the derived position and leave the authored offset at 0, unlike a direct
  // move of the transform.
  EXPECT_NEAR(RT(child)->anchoredPosition.x, 0, 1e-3f);
}

TEST_F(CanvasTest, MovingTheTransformDirectlyMovesTheAnchoredPosition) {
  GameObject* parent = Element("parent", nullptr, {0, 0}, {400, 200});
  GameObject* child = Element("child", parent, {0, 0}, {50, 50});
  RT(child)->anchorMin = RT(child)->anchorMax = {1, 1};
  RT(child)->ForceUpdateRectTransforms();
  EXPECT_NEAR(child->transform()->localPosition.x, 200, 1e-3f);

  // The anchor is the parent's top right corner at (200, 100), so this position reads back as an
  // offset of (150 - 200, 60 - 100) = (-50, -40). Depth has no anchored counterpart and passes
  // through.
  child->transform()->localPosition = {150, 60, 7};
  RT(child)->ForceUpdateRectTransforms();
  EXPECT_NEAR(RT(child)->anchoredPosition.x, -50, 1e-3f);
  EXPECT_NEAR(RT(child)->anchoredPosition.y, -40, 1e-3f);
  EXPECT_NEAR(child->transform()->localPosition.z, 7, 1e-6f);

  // Setting both at once: the anchored position wins.
  child->transform()->localPosition = {0, 0, 0};
  // The result is (200 - 10, 100 - 10). Had the position won, the child would have stayed at 0, 0
  // with an offset of (-200, -100).
  RT(child)->anchoredPosition = {-10, -10};
  RT(child)->ForceUpdateRectTransforms();
  EXPECT_NEAR(child->transform()->localPosition.x, 190, 1e-3f);
  EXPECT_NEAR(child->transform()->localPosition.y, 90, 1e-3f);
}

TEST_F(CanvasTest, InsetFromParentEdge) {
  GameObject* parent = Element("parent", nullptr, {0, 0}, {400, 200});
  GameObject* child = Element("child", parent, {0, 0}, {10, 10});
  RectTransform* rt = RT(child);
  // Each call settles one axis, so it takes two to place the child. Corner 0 is the lower left and
  // corner 2 the upper right; vertically the child runs from 100 - 5 = 95 down to 65.
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 20, 100);
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 30);
  Vector3 c[4];
  rt->GetWorldCorners(c);
  EXPECT_NEAR(c[2].x, 180, 1e-3f);  // 20 in from the right edge at 200
  EXPECT_NEAR(c[0].x, 80, 1e-3f);
  EXPECT_NEAR(c[2].y, 95, 1e-3f);
  EXPECT_NEAR(c[0].y, 65, 1e-3f);
}

// The scaler's default reference is 1080 x 1920. A 540 x 1920 screen gives ratios of 0.5 for width
// and 1 for height: match 0 takes the first, match 1 the second, Expand the smaller and Shrink the
// larger. At match 0.5 the average of the base 2 logs is -0.5, and 2 to that power is about
// 0.7071.
TEST_F(CanvasTest, ScalerKeepsWidthHeightOrABlend) {
  struct Case {
    Vector2 screen;
    CanvasScaler::ScreenMatchMode mode;
    float match;
    float expected;
  } cases[] = {
      {{1080, 1920}, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 1},
      {{540, 960}, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 0.5f},
      {{540, 1920}, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 0.5f},
      {{540, 1920}, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, 1},
      // Half the width and the full height, blended halfway in log space.
      {{540, 1920}, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 0.70710678f},
      {{540, 1920}, CanvasScaler::ScreenMatchMode::Expand, 0, 0.5f},
      {{540, 1920}, CanvasScaler::ScreenMatchMode::Shrink, 0, 1},
  };
  // No canvas is needed, because the screen size is passed in as an argument.
  GameObject* g = world.CreateObject("scaler", nullptr, &RectTransform::StaticType());
  auto* s = g->AddComponent<CanvasScaler>();
  for (const Case& c : cases) {
    s->screenMatchMode = c.mode;
    s->matchWidthOrHeight = c.match;
    EXPECT_NEAR(s->ComputeScaleFactor(c.screen), c.expected, 1e-4f) << c.screen.x << "x" << c.screen.y;
  }
}

TEST_F(CanvasTest, OverlayCanvasCoversTheScreenInReferenceUnits) {
  // The screen is half the reference size both ways, so the scale is 0.5 and the canvas still
  // measures 540 / 0.5 = 1080 units across.
  world.screen().width = 540;
  world.screen().height = 960;
  Canvas* canvas = canvas_test::MakeCanvas("Canvas");
  canvas->gameObject()->AddComponent<CanvasScaler>();
  GameObject* corner = Element("corner", canvas->gameObject(), {0, 0}, {100, 100});
  RT(corner)->anchorMin = RT(corner)->anchorMax = RT(corner)->pivot = {1, 1};
  Canvas::ForceUpdateCanvases();
  EXPECT_NEAR(canvas->scaleFactor, 0.5f, 1e-5f);
  EXPECT_NEAR(canvas->rectTransform()->rect().width, 1080, 1e-3f);
  Vector3 c[4];
  RT(corner)->GetWorldCorners(c);
  // An overlay's world space is screen pixels: the corner element is 50 px square at the top right.
  EXPECT_NEAR(c[2].x, 540, 1e-3f);
  EXPECT_NEAR(c[2].y, 960, 1e-3f);
  EXPECT_NEAR(c[0].x, 490, 1e-3f);
  Vector2 local;
  // An overlay has no camera, hence the null. The point is 25 pixels left of and below the pivot
  // at (540, 960), which is 50 units at a scale of 0.5.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(RT(corner), {515, 935}, nullptr, local));
  EXPECT_NEAR(local.x, -50, 1e-3f);
  EXPECT_NEAR(local.y, -50, 1e-3f);
}

TEST_F(CanvasTest, CameraCanvasFillsTheViewAndPointsMapBack) {
  GameObject* camObj = GameObject::Create("UICamera");
  auto* cam = camObj->AddComponent<Camera>();
  camObj->transform()->localPosition = {3, 4, -10};
  Canvas* canvas = canvas_test::MakeCanvas("Canvas", RenderMode::ScreenSpaceCamera, 0, cam);
  // The camera is at z -10 looking along +z, so the canvas lands at -10 + 5 = -5.
  canvas->planeDistance = 5;
  GameObject* box = Element("box", canvas->gameObject(), {200, -300}, {120, 80});
  Canvas::ForceUpdateCanvases();
  // The canvas centre is on the camera axis at the plane distance.
  Vector3 p = canvas->transform()->position();
  EXPECT_NEAR(p.x, 3, 1e-4f);
  EXPECT_NEAR(p.z, -5, 1e-4f);
  // Its corners project onto the screen's corners.
  Vector3 c[4];
  canvas->rectTransform()->GetWorldCorners(c);
  // Opposite corners are enough to show that the canvas fills the view: lower left at (0, 0) and
  // upper right at (1080, 1920).
  Vector3 s0 = cam->WorldToScreenPoint(c[0]), s2 = cam->WorldToScreenPoint(c[2]);
  EXPECT_NEAR(s0.x, 0, 0.05f);
  EXPECT_NEAR(s0.y, 0, 0.05f);
  EXPECT_NEAR(s2.x, 1080, 0.05f);
  EXPECT_NEAR(s2.y, 1920, 0.05f);
  // A screen point inside the box comes back as the matching local point.
  Vector2 screen = RectTransformUtility::WorldToScreenPoint(cam, RT(box)->TransformPoint({30, 20, 0}));
  // With no scaler one canvas unit is one pixel here, so the sum is half the screen width, the
  // box's offset and the local x.
  EXPECT_NEAR(screen.x, 540 + 200 + 30, 0.05f);
  Vector2 local;
  // The same camera must be given for both directions, since the screen point has to be carried
  // back onto the plane it was projected from.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(RT(box), screen, cam, local));
  EXPECT_NEAR(local.x, 30, 0.01f);
  EXPECT_NEAR(local.y, 20, 0.01f);
}
