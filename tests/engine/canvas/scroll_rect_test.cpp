#include <cmath>

#include "canvas_fixture.h"
#include "engine/canvas/scroll_rect.h"

using namespace eng;
using canvas_test::CanvasTest;
using canvas_test::Element;
using canvas_test::RT;

namespace {

// A 400 x 400 view with a column 1200 high hung from its top.
struct Column {
  ScrollRect* scroll;
  RectTransform* content;
};
Column MakeColumn(ScrollRect::MovementType type) {
  Canvas* c = canvas_test::MakeCanvas("Canvas");
  GameObject* view = Element("View", c->gameObject(), {0, 0}, {400, 400});
  canvas_test::AddImage(view);
  auto* s = view->AddComponent<ScrollRect>();
  s->horizontal = false;
  s->movementType = type;
  GameObject* content = Element("Content", view, {0, 0}, {400, 1200});
  RectTransform* rt = RT(content);
  rt->anchorMin = rt->anchorMax = {0.5f, 1};
  rt->pivot = {0.5f, 1};
  s->content = Ref<RectTransform>(rt);
  return {s, rt};
}

}  // namespace

TEST_F(CanvasTest, ClampedScrollStopsAtEitherEnd) {
  Column col = MakeColumn(ScrollRect::MovementType::Clamped);
  struct Case {
    float set, expect;
  } cases[] = {{0, 0}, {300, 300}, {-250, 0}, {5000, 800}, {800, 800}};
  for (const Case& c : cases) {
    col.content->anchoredPosition = {0, c.set};
    Frame(false, {0, 0});
    EXPECT_NEAR(col.content->anchoredPosition.y, c.expect, 1e-3f) << c.set;
  }
  // Dragged far beyond the end, it does not leave the view.
  Frame(true, {540, 900});
  for (int i = 1; i <= 10; ++i) Frame(true, {540, 900.0f + 300 * i});
  EXPECT_NEAR(col.content->anchoredPosition.y, 800, 1e-3f);
  Frame(false, {540, 3900});
}

TEST_F(CanvasTest, ElasticScrollSpringsBackAndResistsOverDrag) {
  Column col = MakeColumn(ScrollRect::MovementType::Elastic);
  col.content->anchoredPosition = {0, -150};  // pulled down past the top end
  for (int i = 0; i < 60; ++i) Frame(false, {0, 0});
  EXPECT_NEAR(col.content->anchoredPosition.y, 0, 0.5f);

  // A drag of 300 past the top moves the content less than 300.
  Frame(true, {540, 960});
  Frame(true, {540, 900});
  Frame(true, {540, 660});
  float y = col.content->anchoredPosition.y;
  EXPECT_LT(y, 0);
  EXPECT_GT(y, -240);
  Frame(false, {540, 660});
  for (int i = 0; i < 90; ++i) Frame(false, {0, 0});
  EXPECT_NEAR(col.content->anchoredPosition.y, 0, 0.5f);
}

TEST_F(CanvasTest, InertiaGlidesAndSlowsDown) {
  Column col = MakeColumn(ScrollRect::MovementType::Unrestricted);
  Frame(false, {0, 0});
  col.scroll->velocity = {0, 1000};
  for (int i = 0; i < 60; ++i) Frame(false, {0, 0});
  // Keeping 0.135 of its speed per second, one second covers
  // 1000 * (1 - 0.135) / ln(1 / 0.135) units.
  float expected = 1000 * (1 - 0.135f) / std::log(1 / 0.135f);
  EXPECT_NEAR(col.content->anchoredPosition.y, expected, 12.0f);
  EXPECT_NEAR(col.scroll->velocity.y, 135, 5.0f);
  // Touching it stops it.
  Frame(true, {540, 960});
  EXPECT_EQ(col.scroll->velocity, Vector2(0, 0));
}

TEST_F(CanvasTest, NormalizedPositionRunsFromBottomToTop) {
  Column col = MakeColumn(ScrollRect::MovementType::Clamped);
  Canvas::ForceUpdateCanvases();
  EXPECT_NEAR(col.scroll->verticalNormalizedPosition(), 1, 1e-4f);
  col.scroll->setVerticalNormalizedPosition(0);
  EXPECT_NEAR(col.content->anchoredPosition.y, 800, 1e-3f);
  col.scroll->setVerticalNormalizedPosition(0.25f);
  EXPECT_NEAR(col.content->anchoredPosition.y, 600, 1e-3f);
  EXPECT_NEAR(col.scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
  // Content smaller than the view has nowhere to go.
  col.content->sizeDelta = {400, 300};
  col.content->anchoredPosition = {0, 0};
  col.scroll->setVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(col.content->anchoredPosition.y, 0, 1e-3f);
}
