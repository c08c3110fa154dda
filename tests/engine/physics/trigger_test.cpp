// Trigger contacts: which pairs report, enter / stay / exit sequences, and
// contacts ended by deactivation, destruction or a disabled collider.
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/physics/physics_scene.h"

namespace physicstest {
namespace {

using Journal = std::vector<std::string>;

// The journal is static and outlives a test, so SetUp empties it. Take drains it, so each call
// returns only what was heard since the previous one.
class Triggers : public ::testing::Test {
 protected:
  void SetUp() override { TriggerLog::journal().clear(); }
  Journal Take() {
    // A moved-from vector has no guaranteed content, so the clear that follows is what makes the
    // journal empty.
    Journal j = std::move(TriggerLog::journal());
    TriggerLog::journal().clear();
    return j;
  }
  // The two table tests step a World of their own for each case and leave this one idle.
  eng::World world;
};

// Two overlapping objects, A at the origin and B beside it.
struct Side {
  // The static kinds get no Rigidbody. BodyTrigger is a trigger collider on a kinematic body.
  enum Kind { StaticSolid, StaticTrigger, KinematicSolid, DynamicSolid, BodyTrigger } kind;
  int layer = 0;
};

// Splits the kind into two independent choices, trigger or solid and which body if any, then
// attaches a log so that either side can be counted.
GameObject* Make(const char* name, Side s, Vector3 pos) {
  bool trigger = s.kind == Side::StaticTrigger || s.kind == Side::BodyTrigger;
  GameObject* g = Box(name, pos, {1, 1, 1}, s.layer, trigger);
  if (s.kind == Side::KinematicSolid || s.kind == Side::BodyTrigger) Body(g, 1, false, true);
  if (s.kind == Side::DynamicSolid) Body(g, 1, false, false);
  Log(g);
  return g;
}

// A contact that lasts all three steps gives one enter and two stays, because the stays begin in
// the step after the enter.
struct PairCase {
  const char* what;
  Side a, b;
  bool ignoreLayers;
  int enters, stays;  // what A hears in three steps
};

TEST_F(Triggers, WhichPairsReport) {
  const PairCase cases[] = {
      {"static trigger and kinematic body", {Side::StaticTrigger}, {Side::KinematicSolid}, false, 1, 2},
      {"static trigger and dynamic body", {Side::StaticTrigger}, {Side::DynamicSolid}, false, 1, 2},
      {"static trigger and static solid", {Side::StaticTrigger}, {Side::StaticSolid}, false, 0, 0},
      {"two static triggers", {Side::StaticTrigger}, {Side::StaticTrigger}, false, 0, 0},
      {"trigger on a body and a static solid", {Side::BodyTrigger}, {Side::StaticSolid}, false, 1, 2},
      {"triggers on two bodies", {Side::BodyTrigger}, {Side::BodyTrigger}, false, 1, 2},
      {"two solids never report", {Side::DynamicSolid}, {Side::StaticSolid}, false, 0, 0},
      {"layers that do not collide", {Side::StaticTrigger, 3}, {Side::KinematicSolid, 4}, true, 0, 0},
      {"other layers still do", {Side::StaticTrigger, 3}, {Side::KinematicSolid, 5}, true, 1, 2},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(c.what);
    eng::World w;
    // Only the pair 3 and 4 is switched off. The last case runs with the same setting on layers 3
    // and 5 to show that other pairs are unaffected.
    if (c.ignoreLayers) eng::Physics::IgnoreLayerCollision(3, 4);
    GameObject* a = Make("A", c.a, {0, 0, 0});
    // Unit boxes half a unit apart overlap from the first step, so the enter falls in step one.
    GameObject* b = Make("B", c.b, {0.5f, 0, 0});
    Steps(w, 3);
    auto* la = a->GetComponent<TriggerLog>();
    auto* lb = b->GetComponent<TriggerLog>();
    EXPECT_EQ(la->enters, c.enters);
    EXPECT_EQ(la->stays, c.stays);
    EXPECT_EQ(la->exits, 0);
    // Both sides hear the same.
    EXPECT_EQ(lb->enters, c.enters);
    EXPECT_EQ(lb->stays, c.stays);
  }
}

// The extra 0.05 in the start position keeps the ball from landing exactly on the 1.5 limit, where
// rounding would decide. Step 3 ends at -1.55, still outside; step 4 at -1.05 enters; step 9 at
// 1.45 is the last inside; step 10 at 1.95 exits. That leaves five stays, steps 5 to 9.
TEST_F(Triggers, KinematicBodyPassingThroughAGate) {
  GameObject* gate = Box("Gate", {0, 0, 0}, {2, 2, 2}, 0, true);
  Log(gate);
  GameObject* ball = Sphere("Ball", {-3.05f, 0, 0}, 0.5f);
  auto* rb = Body(ball, 1, false, true);
  Log(ball);
  // The ball overlaps while |x| < 1.5; it moves 0.5 per step from -3.05.
  Journal gateHeard;
  for (int k = 1; k <= 11; ++k) {
    rb->MovePosition({-3.05f + 0.5f * float(k), 0, 0});
    Steps(world, 1);
    // Draining after every step is what lets each message be tagged with its step number. Only the
    // gate's messages are kept, with the five characters of their prefix cut off; the ball's side
    // is checked through its counters below.
    for (const std::string& s : Take())
      if (s.rfind("Gate:", 0) == 0) gateHeard.push_back(std::to_string(k) + " " + s.substr(5));
  }
  Journal expected = {"4 Enter:Ball", "5 Stay:Ball", "6 Stay:Ball", "7 Stay:Ball", "8 Stay:Ball", "9 Stay:Ball",
                      "10 Exit:Ball"};
  EXPECT_EQ(gateHeard, expected);
  EXPECT_NEAR(ball->transform()->position().x, -3.05f + 5.5f, 1e-4f);
  auto* log = ball->GetComponent<TriggerLog>();
  EXPECT_EQ(log->enters, 1);
  EXPECT_EQ(log->stays, 5);
  EXPECT_EQ(log->exits, 1);
}

// The zone spans y from -0.5 to 0.5 and the ball's radius is 0.25, so contact lasts while the
// centre is between 0.75 and -0.75. Ending below -1 proves that the ball went right through and
// that the trigger did not hold it up.
TEST_F(Triggers, DynamicBodyFallsThroughATrigger) {
  Box("Zone", {0, 0, 0}, {4, 1, 4}, 0, true);
  Log(GameObject::Find("Zone"));
  GameObject* ball = Sphere("Ball", {0, 2, 0}, 0.25f);
  Body(ball);
  Steps(world, 60);
  auto* zone = GameObject::Find("Zone")->GetComponent<TriggerLog>();
  EXPECT_EQ(zone->enters, 1);
  EXPECT_EQ(zone->exits, 1);
  EXPECT_GT(zone->stays, 0);
  EXPECT_LT(ball->transform()->position().y, -1.0f);
}

// A contact is running (two steps in); then something ends it, between frames.
struct EndCase {
  const char* what;
  // Gets both objects so that a case can change either side. It runs outside any step.
  std::function<void(GameObject* gate, GameObject* ball)> action;
  Journal atOnce;      // heard during the action itself
  Journal nextFrames;  // heard during the next two frames, sorted
};

TEST_F(Triggers, ContactsEndedMidway) {
  // When an object is deactivated, only the other side hears the exit, at once, since the inactive
  // object's own hooks stay silent. Disabling just the collider leaves both objects active, so
  // both hear it. The remaining cases say nothing during the action and report in the frames that
  // follow.
  const EndCase cases[] = {
      {"the moving object is deactivated",
       [](GameObject*, GameObject* b) { b->SetActive(false); },
       {"Gate:Exit:Ball"},
       {}},
      {"the trigger's object is deactivated",
       [](GameObject* g, GameObject*) { g->SetActive(false); },
       {"Ball:Exit:Gate"},
       {}},
      {"the moving object's collider is disabled",
       [](GameObject*, GameObject* b) { b->GetComponent<eng::Collider>()->setEnabled(false); },
       {"Ball:Exit:Gate", "Gate:Exit:Ball"},
       {}},
      {"the moving object's parent is deactivated",
       [](GameObject*, GameObject* b) { b->transform()->parent()->gameObject()->SetActive(false); },
       {"Gate:Exit:Ball"},
       {}},
      // Destruction happens at the end of the frame: its physics step still sees the ball.
      {"the moving object is destroyed",
       [](GameObject*, GameObject* b) { eng::Destroy(b); },
       {},
       {"Ball:Stay:Gate", "Gate:Exit:Ball", "Gate:Stay:Ball"}},
      // A static collider against a static trigger reports nothing: the contact ends a step later.
      {"the body is removed, leaving a static collider",
       [](GameObject*, GameObject* b) { eng::Destroy(b->GetComponent<eng::Rigidbody>()); },
       {},
       {"Ball:Exit:Gate", "Ball:Stay:Gate", "Gate:Exit:Ball", "Gate:Stay:Ball"}},
      {"the layers stop colliding",
       [](GameObject*, GameObject* b) {
         // The gate is on layer 0, so moving the ball to layer 7 and ignoring the pair 0 and 7
         // cuts exactly this contact. Both sides hear the exit at a later step, not from these
         // calls.
         b->setLayer(7);
         eng::Physics::IgnoreLayerCollision(0, 7);
       },
       {},
       {"Ball:Exit:Gate", "Gate:Exit:Ball"}},
      {"the ball moves away",
       [](GameObject*, GameObject* b) { b->transform()->setPosition({10, 0, 0}); },
       {},
       {"Ball:Exit:Gate", "Gate:Exit:Ball"}},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.what);
    eng::World w;
    GameObject* gate = Box("Gate", {0, 0, 0}, {2, 2, 2}, 0, true);
    Log(gate);
    // Needed by the case that deactivates the ball's parent; the other cases leave it alone.
    GameObject* holder = GameObject::Create("Holder");
    GameObject* ball = Sphere("Ball", {0.5f, 0, 0}, 0.5f);
    ball->transform()->SetParent(holder->transform());
    Body(ball, 1, false, true);
    Log(ball);
    Steps(w, 2);
    Journal started = Take();
    // Sorted because the order in which the two sides hear a step is not what this test checks.
    std::sort(started.begin(), started.end());
    EXPECT_EQ(started, (Journal{"Ball:Enter:Gate", "Ball:Stay:Gate", "Gate:Enter:Ball", "Gate:Stay:Ball"}));
    c.action(gate, ball);
    // Taken before any further step, so it holds only what the action itself delivered.
    Journal now = Take();
    std::sort(now.begin(), now.end());
    EXPECT_EQ(now, c.atOnce);
    Steps(w, 2);
    Journal next = Take();
    std::sort(next.begin(), next.end());
    EXPECT_EQ(next, c.nextFrames);
    // Two more steps catch an exit sent twice or a stay from a contact that should be gone.
    Steps(w, 2);
    EXPECT_EQ(Take(), Journal{}) << "nothing more once a contact has ended";
  }
}

// The ball has no log here, so the gate's messages are the only ones in the journal.
TEST_F(Triggers, ReactivatedObjectEntersAgain) {
  GameObject* gate = Box("Gate", {0, 0, 0}, {2, 2, 2}, 0, true);
  Log(gate);
  GameObject* ball = Sphere("Ball", {0.5f, 0, 0}, 0.5f);
  Body(ball, 1, false, true);
  Steps(world, 2);
  ball->SetActive(false);
  Steps(world, 2);
  // Discards the first contact and its exit, so that what follows belongs to the reactivation
  // alone.
  Take();
  ball->SetActive(true);
  EXPECT_EQ(Take(), Journal{}) << "contacts start with a step";
  // Reactivation starts a new contact: the gate hears an enter, not a stay carried on from before.
  Steps(world, 1);
  EXPECT_EQ(Take(), Journal{"Gate:Enter:Ball"});
}

// Contacts are tracked per pair of colliders, not per contact point or per pair of objects.
TEST_F(Triggers, OncePerPairPerStep) {
  GameObject* gate = Box("Gate", {0, 0, 0}, {3, 3, 3}, 0, true);
  auto* log = Log(gate);
  // A box deep inside makes several contact points: still one message.
  GameObject* box = Box("Box", {0, 0, 0}, {1, 1, 1});
  Body(box, 1, false, true);
  Steps(world, 1);
  EXPECT_EQ(Take(), Journal{"Gate:Enter:Box"});
  // A second collider on the same body is its own pair.
  auto* extra = box->AddComponent<eng::SphereCollider>();
  extra->setCenter({0.5f, 0, 0});
  // The box's pair is in its second step and gives a stay, while the new sphere's pair gives an
  // enter. Both carry the name Box, so the gate counts two enters from one object.
  Steps(world, 1);
  Journal j = Take();
  std::sort(j.begin(), j.end());
  EXPECT_EQ(j, (Journal{"Gate:Enter:Box", "Gate:Stay:Box"}));
  EXPECT_EQ(log->enters, 2);
}

// The wall's near face is at x = -0.5. The hitbox starts at -3 + 1.9 = -1.1, so its edge is at
// -0.6, a gap of 0.1. Moving the carrier by 0.5 puts that edge at -0.1, well inside the wall.
TEST_F(Triggers, BodyObjectHearsItsChildColliders) {
  GameObject* wall = Box("Wall", {0, 0, 0}, {1, 4, 4});
  (void)wall;
  GameObject* carrier = GameObject::Create("Carrier");
  carrier->transform()->setPosition({-3, 0, 0});
  auto* rb = Body(carrier, 1, false, true);
  Log(carrier);
  GameObject* hitbox = Box("Hitbox", {0, 0, 0}, {1, 1, 1}, 0, true);
  hitbox->transform()->SetParent(carrier->transform(), false);
  hitbox->transform()->localPosition = {1.9f, 0, 0};
  Log(hitbox);
  Steps(world, 1);
  EXPECT_EQ(Take(), Journal{}) << "the hitbox is a tenth short of the wall";
  rb->MovePosition({-2.5f, 0, 0});
  Steps(world, 1);
  // Left unsorted on purpose of order: the collider's own object hears first, then the object that
  // holds the body. The carrier has no collider itself and hears only through its child.
  EXPECT_EQ(Take(), (Journal{"Hitbox:Enter:Wall", "Carrier:Enter:Wall"}));
  EXPECT_NEAR(hitbox->transform()->position().x, -0.6f, 1e-5f);
}

TEST_F(Triggers, HookThatLeavesOnEnter) {
  // A one-shot sender: deactivates its object on the first contact.
  GameObject* sender = Box("Sender", {0, 0, 0}, {2, 2, 2}, 0, true);
  // The flag makes the hook deactivate its own object while contacts are still being delivered, so
  // delivery has to cope with a side that vanishes midway.
  Log(sender)->leaveOnEnter = true;
  GameObject* ball = Sphere("Ball", {0.5f, 0, 0}, 0.5f);
  Body(ball, 1, false, true);
  Log(ball);
  Steps(world, 1);
  Journal j = Take();
  // Each side hears the enter; the ball then hears the sender leave.
  EXPECT_EQ(std::count(j.begin(), j.end(), "Sender:Enter:Ball"), 1);
  EXPECT_EQ(std::count(j.begin(), j.end(), "Ball:Enter:Sender"), 1);
  // Three messages, not four: the sender is inactive by then and does not hear its own exit.
  ASSERT_EQ(j.size(), 3u);
  EXPECT_EQ(j.back(), "Ball:Exit:Sender");
  EXPECT_FALSE(sender->activeSelf());
  // The exit was already delivered during the first step, so later steps must not repeat it.
  Steps(world, 2);
  EXPECT_EQ(Take(), Journal{});
}

// The zone has no body; the ball's kinematic body is what makes this pair report.
TEST_F(Triggers, ColliderAddedAtRunTimeTakesPartFromTheNextStep) {
  GameObject* ball = Sphere("Ball", {0, 0, 0}, 0.5f);
  Body(ball, 1, false, true);
  Log(ball);
  Steps(world, 1);
  GameObject* zone = GameObject::Create("Zone");
  Log(zone);
  auto* c = zone->AddComponent<eng::BoxCollider>();
  c->setIsTrigger(true);
  c->setSize({2, 2, 2});
  // Adding an overlapping collider sends nothing by itself; contacts are found by a step.
  EXPECT_EQ(Take(), Journal{});
  Steps(world, 1);
  Journal j = Take();
  std::sort(j.begin(), j.end());
  EXPECT_EQ(j, (Journal{"Ball:Enter:Zone", "Zone:Enter:Ball"}));
}

TEST_F(Triggers, DisabledComponentsHearNothing) {
  GameObject* gate = Box("Gate", {0, 0, 0}, {2, 2, 2}, 0, true);
  auto* log = Log(gate);
  // Disables the listener only. The gate's collider stays enabled, so the contact still begins and
  // runs unheard.
  log->setEnabled(false);
  GameObject* ball = Sphere("Ball", {0.5f, 0, 0}, 0.5f);
  Body(ball, 1, false, true);
  Steps(world, 2);
  EXPECT_EQ(log->enters + log->stays, 0);
  log->setEnabled(true);
  Steps(world, 1);
  // The contact began while the log was disabled, so the first thing it hears is a stay; the
  // missed enter is not made up.
  EXPECT_EQ(log->stays, 1);
}

}  // namespace
}  // namespace physicstest
