#include <string>
#include <vector>

#include "canvas_fixture.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/scroll_rect.h"

using namespace eng;
using canvas_test::AddImage;
using canvas_test::CanvasTest;
using canvas_test::Element;
using canvas_test::MakeCanvas;
using canvas_test::RT;
using canvas_test::Stretched;

namespace {

// Writes every pointer event it receives as "name:event".
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  std::vector<std::string>* log = nullptr;
  void Add(const char* what) { log->push_back(gameObject()->name() + ":" + what); }
  void OnPointerEnter(PointerEventData&) override { Add("enter"); }
  void OnPointerExit(PointerEventData&) override { Add("exit"); }
  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  void OnPointerClick(PointerEventData&) override { Add("click"); }
  void OnBeginDrag(PointerEventData&) override { Add("begin"); }
  void OnDrag(PointerEventData&) override { Add("drag"); }
  void OnEndDrag(PointerEventData&) override { Add("end"); }
};

// Catches touches and draws nothing, as menus' input masks do.
class Blocker : public Graphic {
 protected:
  void OnPopulateMesh(UIVertexStream& s) override { s.clear(); }
};

struct Clicks {
  std::vector<std::string> names;
  Button* Make(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size = {300, 200}) {
    GameObject* g = Element(name, parent, pos, size);
    AddImage(g);
    auto* b = g->AddComponent<Button>();
    b->onClick.AddListener([this, name] { names.push_back(name); });
    return b;
  }
};

}  // namespace

TEST_F(CanvasTest, TopmostCanvasInDrawOrderGetsTheClick) {
  GameObject* camObj = GameObject::Create("UICamera");
  auto* ui = camObj->AddComponent<Camera>();
  ui->depth = 1;
  GameObject* sysObj = GameObject::Create("SystemCamera");
  auto* sys = sysObj->AddComponent<Camera>();
  sys->depth = 2;

  Clicks clicks;
  Canvas* low = MakeCanvas("Low", RenderMode::ScreenSpaceCamera, 10, ui);
  Canvas* high = MakeCanvas("High", RenderMode::ScreenSpaceCamera, 0, sys);
  Canvas* over = MakeCanvas("Over", RenderMode::ScreenSpaceOverlay, -5);
  clicks.Make("low", low->gameObject(), {0, 0});
  clicks.Make("high", high->gameObject(), {0, 0});
  Button* overButton = clicks.Make("over", over->gameObject(), {0, 0});

  // The point (540, 960) is the middle of the screen, inside every button.
  Tap({540, 960});
  EXPECT_EQ(clicks.names, std::vector<std::string>{"over"});  // overlays draw over every camera

  overButton->gameObject()->SetActive(false);
  Tap({540, 960});
  EXPECT_EQ(clicks.names.back(), "high");  // the later camera, whatever the sorting orders

  sys->depth = 0;
  Tap({540, 960});
  EXPECT_EQ(clicks.names.back(), "low");

  // Same camera: the sorting order decides.
  high->worldCamera = Ref<Camera>(ui);
  high->sortingOrder = 20;
  Tap({540, 960});
  EXPECT_EQ(clicks.names.back(), "high");

  // A disabled canvas takes no part.
  high->setEnabled(false);
  Tap({540, 960});
  EXPECT_EQ(clicks.names.back(), "low");
  EXPECT_EQ(clicks.names.size(), 5u);
}

TEST_F(CanvasTest, LaterSiblingsAreOnTopAndMissesReachNothing) {
  Clicks clicks;
  Canvas* c = MakeCanvas("Canvas");
  clicks.Make("first", c->gameObject(), {0, 0});
  clicks.Make("second", c->gameObject(), {100, 0});
  Tap({540 - 140, 960});  // only the first covers x = -140 .. -150
  Tap({540 + 100, 960});  // both; the second is drawn later
  Tap({10, 10});          // neither
  EXPECT_EQ(clicks.names, (std::vector<std::string>{"first", "second"}));
}

TEST_F(CanvasTest, InvisibleBlockerSwallowsTouchesUntilItsTargetFlagIsOff) {
  Clicks clicks;
  Canvas* menu = MakeCanvas("Menu");
  clicks.Make("play", menu->gameObject(), {0, 0});
  Canvas* dialog = MakeCanvas("Dialog", RenderMode::ScreenSpaceOverlay, 5);
  GameObject* mask = Stretched("Mask", dialog->gameObject());
  auto* blocker = mask->AddComponent<Blocker>();

  Tap({540, 960});
  EXPECT_TRUE(clicks.names.empty());
  // It draws nothing, yet it is hit.
  CanvasSystem::current().Rebuild();
  for (const CanvasDrawList& l : CanvasSystem::current().drawLists()) {
    if (l.canvas.get() == dialog) {
      EXPECT_TRUE(l.vertices.empty());
    }
  }

  blocker->raycastTarget = false;
  Tap({540, 960});
  EXPECT_EQ(clicks.names, std::vector<std::string>{"play"});
}

TEST_F(CanvasTest, CanvasGroupsLetTouchesThroughOrMakeButtonsDeaf) {
  Clicks clicks;
  Canvas* back = MakeCanvas("Back");
  clicks.Make("back", back->gameObject(), {0, 0});
  Canvas* front = MakeCanvas("Front", RenderMode::ScreenSpaceOverlay, 1);
  GameObject* panel = Stretched("Panel", front->gameObject());
  auto* outer = panel->AddComponent<CanvasGroup>();
  GameObject* inner = Stretched("Inner", panel);
  auto* innerGroup = inner->AddComponent<CanvasGroup>();
  clicks.Make("front", inner, {0, 0});

  Tap({540, 960});
  EXPECT_EQ(clicks.names.back(), "front");

  // Not interactable: the front button still covers the back one but does not react.
  outer->interactable = false;
  Tap({540, 960});
  EXPECT_EQ(clicks.names.size(), 1u);

  // Not blocking, on the outer group: the whole subtree lets the touch through.
  outer->interactable = true;
  outer->blocksRaycasts = false;
  Tap({540, 960});
  EXPECT_EQ(clicks.names.back(), "back");

  // A group that ignores its parents blocks again.
  innerGroup->ignoreParentGroups = true;
  Tap({540, 960});
  EXPECT_EQ(clicks.names.back(), "front");

  // A disabled group has no say.
  innerGroup->setEnabled(false);
  Tap({540, 960});
  EXPECT_EQ(clicks.names.back(), "back");
  EXPECT_EQ(clicks.names.size(), 4u);
}

TEST_F(CanvasTest, PressSequenceEnterDownUpClickExit) {
  std::vector<std::string> log;
  Canvas* c = MakeCanvas("Canvas");
  GameObject* panel = Element("panel", c->gameObject(), {0, 0}, {600, 600});
  AddImage(panel);
  panel->AddComponent<Recorder>()->log = &log;
  GameObject* icon = Element("icon", panel, {0, 0}, {100, 100});
  AddImage(icon);
  icon->AddComponent<Recorder>()->log = &log;

  Frame(false, {540, 960});
  EXPECT_EQ(log, (std::vector<std::string>{"icon:enter", "panel:enter"}));
  log.clear();
  Frame(true, {540, 960});
  Frame(false, {540, 960});
  EXPECT_EQ(log, (std::vector<std::string>{"icon:down", "icon:up", "icon:click"}));
  log.clear();
  // Off the icon but still on the panel: only the icon is left.
  Frame(false, {540 + 200, 960});
  EXPECT_EQ(log, std::vector<std::string>{"icon:exit"});
  log.clear();
  // Released elsewhere: up, but no click.
  Frame(true, {540 + 200, 960});
  Frame(false, {10, 10});
  EXPECT_EQ(log, (std::vector<std::string>{"panel:down", "panel:exit", "panel:up"}));
}

TEST_F(CanvasTest, DraggingAScrollViewCancelsTheButtonPressedUnderIt) {
  Clicks clicks;
  Canvas* c = MakeCanvas("Canvas");
  GameObject* view = Element("View", c->gameObject(), {0, 0}, {800, 800});
  AddImage(view);
  view->AddComponent<RectMask2D>();
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->vertical = false;
  GameObject* content = Element("Content", view, {0, 0}, {2400, 800});
  scroll->content = Ref<RectTransform>(RT(content));
  clicks.Make("item", content, {0, 0});

  Tap({540, 960});
  EXPECT_EQ(clicks.names.size(), 1u);

  Frame(true, {540, 960});
  Frame(true, {500, 960});  // past the drag threshold
  Frame(true, {400, 960});
  Frame(false, {400, 960});
  EXPECT_EQ(clicks.names.size(), 1u);
  EXPECT_LT(RT(content)->anchoredPosition.x, -100.0f);

  // Moved so that the item lies right of the view (which ends at x = 940):
  // the mask clips it away, on screen or not, until the mask goes.
  scroll->StopMovement();
  scroll->movementType = ScrollRect::MovementType::Unrestricted;
  RT(content)->anchoredPosition = {560, 0};  // the item spans x = 950 .. 1250
  Tap({1000, 960});
  EXPECT_EQ(clicks.names.size(), 1u);
  view->GetComponent<RectMask2D>()->setEnabled(false);
  Tap({1000, 960});
  EXPECT_EQ(clicks.names.size(), 2u);
}

TEST_F(CanvasTest, HandlersMayCloseTheirOwnCanvas) {
  Canvas* c = MakeCanvas("Canvas");
  GameObject* g = Element("close", c->gameObject(), {0, 0}, {300, 300});
  AddImage(g);
  auto* b = g->AddComponent<Button>();
  int clicks = 0;
  b->onClick.AddListener([&] {
    ++clicks;
    c->gameObject()->SetActive(false);
  });
  Tap({540, 960});
  Tap({540, 960});
  EXPECT_EQ(clicks, 1);
  c->gameObject()->SetActive(true);
  Frame(false, {540, 960});
  Destroy(c->gameObject());
  Frame(true, {540, 960});
  Frame(false, {540, 960});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject());
}
