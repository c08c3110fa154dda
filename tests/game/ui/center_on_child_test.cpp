// Snapping a paged scroll view to a child, by call and after a drag.
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/scroll_rect.h"
#include "game/ui/widgets/ugui_center_on_child.h"
#include "tests/game/ui/ui_test_util.h"

using namespace Orvane;

namespace {

// A horizontal carousel: a 300 × 200 view over five 300 × 200 pages, with a
// left padding of 10.
class CenterOnChildTest : public uitest::WorldTest {
 protected:
  // The order matters: the pages are laid out before the scroll view and the centring widget are
  // given the content and its layout group.
  void SetUp() override {
    eng::GameObject* canvas = Ui("Canvas", nullptr);
    canvas->AddComponent<eng::Canvas>();
    eng::GameObject* view = Ui("View", canvas->transform());
    Rect(view)->sizeDelta = {300, 200};
    scroll = view->AddComponent<eng::ScrollRect>();
    scroll->vertical = false;
    // The scroll view does not pull the content back by itself, so a position such as 150 or -2000
    // stays until the widget moves it.
    scroll->movementType = eng::ScrollRect::MovementType::Unrestricted;
    eng::GameObject* content = Ui("Content", view->transform());
    // With anchors and pivot at the top left, anchoredPosition.x is the distance from the view's
    // left edge to the content's: 0 at the start, -600 when page 2 is shown.
    Rect(content)->anchorMin = Rect(content)->anchorMax = {0, 1};
    Rect(content)->pivot = {0, 1};
    // 10 of padding and five pages of 300 make 1510.
    Rect(content)->sizeDelta = {1510, 200};
    auto* row = content->AddComponent<eng::HorizontalLayoutGroup>();
    row->padding.left = 10;
    // The group only places the pages; their own width of 300 is kept, and the expected positions
    // count on it.
    row->childForceExpandWidth = false;
    row->childControlWidth = false;
    row->childControlHeight = false;
    for (int i = 0; i < 5; ++i) {
      eng::GameObject* page = Ui(("Page" + std::to_string(i)).c_str(), content->transform());
      Rect(page)->sizeDelta = {300, 200};
      pages.push_back(page);
    }
    // Tests ask for page positions before any frame has run, so the layout cannot wait for the
    // next one.
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(content));
    scroll->content = Rect(content);
    view->AddComponent<SimpleEasing>();
    center = view->AddComponent<UGUICenterOnChild>();
    center->_layout_group = row;
  }
  eng::GameObject* Ui(const char* name, eng::Transform* parent) {
    eng::GameObject* g = world.CreateObject(name, nullptr, &eng::RectTransform::StaticType());
    if (parent) g->transform()->SetParent(parent, false);
    return g;
  }
  static eng::RectTransform* Rect(eng::GameObject* g) { return dynamic_cast<eng::RectTransform*>(g->transform()); }
  eng::RectTransform* content() { return scroll->content.get(); }
  // Frames until the easing has stopped (at most two seconds' worth).
  void Settle() {
    // Reaching the limit is not reported here; a caller that needs the easing to have ended checks
    // isEasing itself.
    for (int i = 0; i < 120 && center->easing()->isEasing(); ++i) world.Frame(1.0f / 60.0f);
  }

  eng::ScrollRect* scroll = nullptr;
  UGUICenterOnChild* center = nullptr;
  std::vector<eng::GameObject*> pages;
};

TEST_F(CenterOnChildTest, SetCenterPutsTheChildAtTheStartOfTheView) {
  // Page i starts 10 + 300 i from the content's left edge; the view shows it
  // when the content sits 300 i to the left.
  for (int i = 0; i < 5; ++i)
    EXPECT_NEAR(center->CenterTarget(Rect(pages[size_t(i)])).x, -300.0f * float(i), 1e-3) << "page " << i;
  center->setCenter(pages[2], true);
  EXPECT_NEAR(content()->anchoredPosition.x, -600.0f, 1e-3);
  EXPECT_EQ(center->centeredObject(), pages[2]);
  // Unlike the jump above, which is checked without a frame, this only starts a move that later
  // frames carry out.
  center->setCenter(pages[1], false);
  EXPECT_TRUE(center->easing()->isEasing());
  Settle();
  EXPECT_NEAR(content()->anchoredPosition.x, -300.0f, 0.35f);
}

struct DragCase {
  const char* name;
  float contentX;   // where the drag left the content
  float velocityX;  // the fling
  int page;         // the page the view must end on
};

// The plain tests use the same fixture without a parameter, so the parameter is mixed in here and
// not in the base.
class RecenterTable : public CenterOnChildTest, public ::testing::WithParamInterface<DragCase> {};

// The expected pages agree with the position plus a quarter of the velocity. From -620 a fling of
// -800 points to -820, nearer page 3 at -900 than page 2 at -600; a fling of 800 points to -420,
// nearer page 1 at -300.
TEST_P(RecenterTable, ContentEndsOnTheChosenChild) {
  const DragCase& k = GetParam();
  center->_velocity_coefficient = 0.25f;
  content()->anchoredPosition = {k.contentX, 0};
  // Brings the rectangles up to date with the position just written, before Recenter measures
  // them.
  content()->ForceUpdateRectTransforms();
  scroll->velocity = {k.velocityX, 0};
  center->Recenter();
  EXPECT_EQ(center->centeredObject(), pages[size_t(k.page)]) << k.name;
  // A velocity left over would keep moving the content while the easing runs.
  EXPECT_EQ(scroll->velocity, eng::Vector2(0, 0)) << "the scroll view's own glide stops";
  Settle();
  EXPECT_FALSE(center->easing()->isEasing());
  EXPECT_NEAR(content()->anchoredPosition.x, -300.0f * float(k.page), 0.35f) << k.name;
}

INSTANTIATE_TEST_SUITE_P(
    Drags, RecenterTable,
    ::testing::Values(DragCase{"AtRest", -600, 0, 2}, DragCase{"SlightlyShortOfAPage", -590, 0, 2},
                      DragCase{"SlightlyPastAPage", -610, 0, 2}, DragCase{"MostlyTheNextPage", -860, 0, 3},
                      DragCase{"FlungOnward", -620, -800, 3}, DragCase{"FlungBack", -620, 800, 1},
                      DragCase{"BeforeTheFirst", 150, 0, 0}, DragCase{"PastTheLast", -2000, 0, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// With every page inactive there is nothing to snap to, so the end of the drag must drop page 3 as
// the choice and start no new easing.
TEST_F(CenterOnChildTest, DragStartStopsTheEasingAndAnEmptyContentClearsTheChoice) {
  center->setCenter(pages[3], false);
  eng::PointerEventData e;
  center->OnBeginDrag(e);
  EXPECT_FALSE(center->easing()->isEasing());
  for (eng::GameObject* p : pages) p->SetActive(false);
  center->OnEndDrag(e);
  EXPECT_EQ(center->centeredObject(), nullptr);
  EXPECT_FALSE(center->easing()->isEasing());
}

}  // namespace
