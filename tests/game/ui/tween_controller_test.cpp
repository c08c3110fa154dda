// Playing tweens by group from buttons and animation events, the easing
// follower, and physics moves.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "game/ui/tween/simple_easing.h"
#include "game/ui/tween/tween_controller.h"
#include "game/ui/tween/tween_physical_position.h"
#include "tests/game/ui/ui_test_util.h"

using namespace Orvane;
using Orvane::uitest::RecordingTween;
using Action = TweenController::eOnEnabledAction;

namespace {

// The object is kept inactive while it is put together, so the controller's enable action runs
// only when a test has configured it and switches the object on. Both tweens start enabled, which
// makes a pause visible.
class TweenControllerTest : public uitest::WorldTest {
 protected:
  void SetUp() override {
    g = eng::GameObject::Create("Badge");
    g->SetActive(false);
    a = MakeTween(g, "pulse");
    b = MakeTween(g, "shine");
    a->setEnabled(true);
    b->setEnabled(true);
    c = g->AddComponent<TweenController>();
    c->_tweens = {a, b};
  }
  eng::GameObject* g = nullptr;
  RecordingTween *a = nullptr, *b = nullptr;
  TweenController* c = nullptr;
};

// What the controller is told to do when its object comes on, and which tweens should be enabled
// afterwards.
struct EnableCase {
  const char* name;
  Action action;
  std::vector<std::string> groups;
  bool aEnabled, bEnabled;
};

class OnEnableTable : public TweenControllerTest, public ::testing::WithParamInterface<EnableCase> {};

TEST_P(OnEnableTable, ComingOnSetsTheGroupsUp) {
  const EnableCase& k = GetParam();
  c->_on_enabled_action = k.action;
  c->_on_enabled_action_group_names = k.groups;
  g->SetActive(true);
  EXPECT_EQ(a->enabled(), k.aEnabled) << k.name;
  EXPECT_EQ(b->enabled(), k.bEnabled) << k.name;
}

// Since both tweens begin enabled, a false shows that the action switched one off. PlayForwardOne
// stops "shine" although it names just "pulse", whereas RandomPlayOfOne leaves the unnamed "pulse"
// running.
INSTANTIATE_TEST_SUITE_P(
    Actions, OnEnableTable,
    ::testing::Values(EnableCase{"ResetAndPauseAll", Action::ResetAndPause, {""}, false, false},
                      EnableCase{"ResetAndPauseOne", Action::ResetAndPause, {"shine"}, true, false},
                      EnableCase{"PlayForwardOne", Action::PlayForward, {"pulse"}, true, false},
                      EnableCase{"NoAction", Action::NoAction, {""}, true, true},
                      EnableCase{"RandomPlayOfOne", Action::RandomPlay, {"shine"}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenControllerTest, RandomPlayPlaysExactlyOneConfiguredGroup) {
  c->_on_enabled_action = Action::RandomPlay;
  c->_on_enabled_action_group_names = {"pulse", "shine"};
  // The choice is random, so the test does not ask which tween won, only that exactly one is
  // enabled. Switching the object off and on repeats the choice.
  for (int i = 0; i < 8; ++i) {
    g->SetActive(true);
    EXPECT_NE(a->enabled(), b->enabled());
    g->SetActive(false);
  }
}

TEST_F(TweenControllerTest, PingPongAlternatesAndStartsForwardAgainWhenReenabled) {
  // With no enable action, the directions seen below come from PlayPingPong alone.
  c->_on_enabled_action = Action::NoAction;
  g->SetActive(true);
  c->PlayPingPong("pulse");
  EXPECT_FALSE(a->_is_reverse);
  c->PlayPingPong("pulse");
  EXPECT_TRUE(a->_is_reverse);
  // The first call for "shine" runs forward although "pulse" last ran in reverse, and it does not
  // use up the next turn of "pulse".
  c->PlayPingPong("shine");
  EXPECT_FALSE(b->_is_reverse) << "each group keeps its own direction";
  c->PlayPingPong("pulse");
  EXPECT_FALSE(a->_is_reverse);
  c->PlayPingPong("pulse");
  EXPECT_TRUE(a->_is_reverse);
  g->SetActive(false);
  g->SetActive(true);
  c->PlayPingPong("pulse");
  EXPECT_FALSE(a->_is_reverse);
}

TEST_F(TweenControllerTest, ResetsWithoutEnabling) {
  c->_on_enabled_action = Action::ResetAndPause;
  g->SetActive(true);
  c->ResetReverse("pulse");
  EXPECT_FALSE(a->enabled());
  // ResetReverse applies the value 1, the far end of the tween, while leaving it disabled.
  EXPECT_EQ(a->last(), 1.0f);
  c->Resume("pulse");
  EXPECT_TRUE(a->enabled());
  EXPECT_FALSE(a->_is_reverse) << "Resume runs forward";
}

class SimpleEasingTest : public uitest::WorldTest {};

TEST_F(SimpleEasingTest, CoversAFixedShareOfTheDistanceEachFrameAndStopsNearTheTarget) {
  eng::GameObject* mover = eng::GameObject::Create("Mover");
  auto* e = eng::GameObject::Create("Easer")->AddComponent<SimpleEasing>();
  e->StartEasing(mover->transform(), {100, 0, 0});
  EXPECT_TRUE(e->isEasing());
  Frames(1, 0.5f);  // a long frame moves it no further: the approach is per frame
  // Each frame covers 15 percent of what is left: 15 of 100, then 12.75 of the remaining 85, which
  // makes 27.75. The frame lengths 0.5 and 0.01 play no part.
  EXPECT_NEAR(mover->transform()->localPosition.x, 15.0f, 1e-3);
  Frames(1, 0.01f);
  EXPECT_NEAR(mover->transform()->localPosition.x, 27.75f, 1e-3);
  // The distance left after n frames is 100 times 0.85 to the power n, about 0.34 after 35 frames,
  // so 200 are ample. The easing may stop just short of the target, hence the wide tolerance.
  Frames(200, 0.01f);
  EXPECT_FALSE(e->isEasing());
  EXPECT_FALSE(e->enabled());
  EXPECT_NEAR(mover->transform()->localPosition.x, 100.0f, 0.35f);
  // The stored target is cleared once the easing has stopped.
  EXPECT_EQ(e->_target_position, eng::Vector3(0, 0, 0));
}

TEST_F(SimpleEasingTest, PhysicalPositionMovesAKinematicBodyByPhysicsMoves) {
  eng::GameObject* g = eng::GameObject::Create("Platform");
  auto* body = g->AddComponent<eng::Rigidbody>();
  body->setIsKinematic(true);
  auto* t = g->AddComponent<Tween_PhysicalPosition>();
  t->_from = {0, 0, 0};
  t->_to = {4, 0, 0};
  // Halfway from 0 to 4 is 2, but the move is handed to the body, so the transform does not change
  // until a frame has run physics.
  t->UpdateValue(0.5f);
  EXPECT_EQ(g->transform()->position().x, 0.0f) << "reached during the next physics step";
  Frames(1, 0.05f);
  EXPECT_NEAR(g->transform()->position().x, 2.0f, 1e-4);
}

}  // namespace
