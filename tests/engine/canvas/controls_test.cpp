/*
 * Drives the event type and the button, toggle and slider controls the way a user would, then
 * checks their state, their look and the callbacks they raise. The control tests build a canvas on
 * the fixture's 1080 x 1920 screen and feed it one pointer sample per frame, so a press is a down
 * frame and the release a later up frame. Canvas centre is screen point (540, 960), and pointer
 * positions are written as offsets from it or from a control's left edge. Most state carries over
 * from step to step within a test, so the order of the steps matters.
 */
#include "canvas_fixture.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/event.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/toggle.h"

using namespace eng;
using canvas_test::AddImage;
using canvas_test::CanvasTest;
using canvas_test::Element;
using canvas_test::RT;

TEST(Event, ListenersMayRemoveThemselvesAndOthersDuringAnInvocation) {
  Event<int> e;
  std::vector<std::string> calls;
  // Captured by reference because the first listener is added before this id exists; it is read
  // when the event is invoked, after the second AddListener has filled it in.
  int second = 0;
  int first = e.AddListener([&](int v) {
    calls.push_back("first " + std::to_string(v));
    e.RemoveListener(second);
  });
  second = e.AddListener([&](int) { calls.push_back("second"); });
  e.AddListener([&](int) {
    calls.push_back("third");
    // A listener added during an invocation waits for the next one: Invoke(1) does not log "late",
    // Invoke(2) logs it once, although "third" has by then added another.
    e.AddListener([&](int) { calls.push_back("late"); });
  });
  e.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "third"}));
  EXPECT_TRUE(e.RemoveListener(first));
  EXPECT_FALSE(e.RemoveListener(first));
  calls.clear();
  e.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"third", "late"}));
  EXPECT_EQ(e.AddListener(nullptr), 0);
}

TEST_F(CanvasTest, ButtonTintsAndBouncesWhilePressed) {
  Canvas* c = canvas_test::MakeCanvas("Canvas");
  GameObject* g = Element("buy", c->gameObject(), {0, 0}, {300, 120});
  auto* img = AddImage(g);
  auto* b = g->AddComponent<Button>();
  Frame(false, {540, 960});
  EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Highlighted);

  Frame(true, {540, 960});
  EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Pressed);
  // Twenty frames at 1/60 s give the tint and the scale a third of a second to settle, hence the
  // loose 0.01 tolerance.
  for (int i = 0; i < 20; ++i) Frame(true, {540, 960});
  EXPECT_NEAR(RT(g)->drawScale.x, b->pressScale, 0.01f);
  EXPECT_NEAR(img->stateTint().r, b->colors.pressedColor.r, 0.01f);
  // What the pointer hits keeps its size while the drawing shrinks.
  EXPECT_NEAR(RT(g)->rect().width, 300, 1e-4f);

  Frame(false, {540, 960});
  float peak = 0;
  // The release is sampled over a full second: the peak has to be caught on the way, and the last
  // frame must be back at rest.
  for (int i = 0; i < 60; ++i) {
    Frame(false, {540, 960});
    peak = std::max(peak, RT(g)->drawScale.x);
  }
  EXPECT_GT(peak, 1.0f);  // springs past its size once
  EXPECT_NEAR(RT(g)->drawScale.x, 1.0f, 1e-3f);

  b->interactable = false;
  Frame(false, {540, 960});
  EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Disabled);
  Frame(true, {540, 960});
  for (int i = 0; i < 10; ++i) Frame(true, {540, 960});
  EXPECT_NEAR(RT(g)->drawScale.x, 1.0f, 1e-3f);  // no bounce when it cannot be pressed
}

TEST_F(CanvasTest, TogglesOfAGroupAreExclusive) {
  Canvas* c = canvas_test::MakeCanvas("Canvas");
  // The tabs are children of the canvas, not of this holder; their group reference alone makes
  // them exclusive.
  GameObject* holder = Element("tabs", c->gameObject(), {0, 0}, {10, 10});
  auto* group = holder->AddComponent<ToggleGroup>();
  std::vector<Toggle*> tabs;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    GameObject* g = Element("tab" + std::to_string(i), c->gameObject(), {-300.0f + 300 * i, 0}, {200, 200});
    AddImage(g);
    GameObject* check = Element("check", g, {0, 0}, {50, 50});
    auto* t = g->AddComponent<Toggle>();
    t->graphic = Ref<Graphic>(AddImage(check));
    t->group = Ref<ToggleGroup>(group);
    t->SetIsOnWithoutNotify(i == 0);
    t->onValueChanged.AddListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    tabs.push_back(t);
  }
  Frame(false, {0, 0});
  Tap({540 + 300, 960});  // the third tab
  EXPECT_TRUE(tabs[2]->isOn());
  EXPECT_FALSE(tabs[0]->isOn());
  // The old tab reports its change before the new one, so a listener sees "0-" and then "2+".
  EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
  EXPECT_FALSE(tabs[0]->graphic->enabled());
  EXPECT_TRUE(tabs[2]->graphic->enabled());
  // The tab that is on stays on when tapped again.
  Tap({540 + 300, 960});
  EXPECT_TRUE(tabs[2]->isOn());
  // Without this flag the group keeps its last toggle on; with it, the same tap leaves none on.
  group->allowSwitchOff = true;
  Tap({540 + 300, 960});
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(CanvasTest, SliderFollowsThePointerAndClampsItsValue) {
  Canvas* c = canvas_test::MakeCanvas("Canvas");
  // 1000 wide about x = 540, so the slider runs from screen x = 40 to 1040 and 100 pixels are
  // worth 1 once the maximum is 10.
  GameObject* g = Element("gauge", c->gameObject(), {0, 0}, {1000, 60});
  AddImage(g);
  auto* s = g->AddComponent<Slider>();
  GameObject* area = canvas_test::Stretched("FillArea", g);
  GameObject* fill = canvas_test::Stretched("Fill", area);
  s->fillRect = Ref<RectTransform>(RT(fill));
  s->maxValue = 10;
  std::vector<float> seen;
  s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

  s->setValue(25);
  EXPECT_EQ(s->value(), 10.0f);
  EXPECT_EQ(RT(fill)->anchorMax.x, 1.0f);
  s->setValue(2.5f);
  EXPECT_NEAR(RT(fill)->anchorMax.x, 0.25f, 1e-5f);
  // Changes the value but must not reach the listener, so seen holds just the clamped 10 and the
  // 2.5.
  s->SetValueWithoutNotify(3);
  EXPECT_EQ(seen, (std::vector<float>{10, 2.5f}));

  // Pressing at three quarters of its length and dragging to the end.
  Frame(true, {40 + 750, 960});
  EXPECT_NEAR(s->value(), 7.5f, 0.01f);
  // x = 1240 lies 200 past the right end, so the drag continues outside the slider and the value
  // clamps to 10.
  Frame(true, {40 + 1200, 960});
  EXPECT_EQ(s->value(), 10.0f);
  Frame(false, {40 + 1200, 960});

  s->wholeNumbers = true;
  // 0.44 of 0 to 10 is 4.4, which rounds to 4.
  s->setNormalizedValue(0.44f);
  EXPECT_EQ(s->value(), 4.0f);

  // A group that is not interactable freezes it.
  g->AddComponent<CanvasGroup>()->interactable = false;
  Frame(true, {40 + 100, 960});
  Frame(false, {40 + 100, 960});
  EXPECT_EQ(s->value(), 4.0f);
}
