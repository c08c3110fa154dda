// Rigid bodies: falling and resting, force modes, explosions, kinematic and
// static moves, drag, constraints, and the fixed step of the frame loop.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/engine/physics/physics_scene.h"

namespace physicstest {
namespace {

using eng::ForceMode;
using eng::Rigidbody;

// The top face is at y = 0, so a shape at rest has its lowest point there. Call this after the
// World has been opened.
GameObject* Floor() { return Box("Floor", {0, -0.5f, 0}, {40, 1, 40}); }

struct RestCase {
  const char* what;
  // Returns an object with a collider but no body; the loop adds the body afterwards.
  std::function<GameObject*()> make;
  bool rolls;  // round across: may keep rolling slowly, nothing slows that but angular drag
};

TEST(Bodies, DroppedShapesComeToRestOnTheFloor) {
  const RestCase cases[] = {
      {"box", [] { return Box("Piece", {0, 3, 0}); }, false},
      {"sphere", [] { return Sphere("Piece", {0, 3, 0}, 0.25f); }, true},
      {"small fast piece", [] { return Box("Piece", {0, 6, 0}, {0.05f, 0.05f, 0.05f}); }, false},
      {"lying capsule",
       [] {
         GameObject* g = GameObject::Create("Piece");
         g->transform()->setPosition({0, 2, 0});
         auto* c = g->AddComponent<eng::CapsuleCollider>();
         c->setDirection(eng::CapsuleDirection::Z);
         c->setRadius(0.25f);
         c->setHeight(1.5f);
         return g;
       },
       true},
      {"convex hull with offset points",
       [] {
         GameObject* g = GameObject::Create("Piece");
         g->transform()->setPosition({0, 2, 0});
         std::vector<Vector3> pts;
         // The bits of i pick the corners as in a cube, but x runs from 1.5 to 2.5, so the whole
         // shape lies to one side of the object's origin.
         for (int i = 0; i < 8; ++i) pts.push_back({i & 1 ? 2.5f : 1.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
         g->AddComponent<eng::MeshCollider>()->SetPoints(pts);
         return g;
       },
       false},
  };
  for (const RestCase& c : cases) {
    SCOPED_TRACE(c.what);
    eng::World w;
    Floor();
    GameObject* g = c.make();
    Rigidbody* rb = Body(g, 0.5f);
    // 200 steps are 4 seconds. The highest drop, from y = 6, lands after about 1.1, which leaves
    // the rest for settling.
    Steps(w, 200);
    // The lowest point of the bounds is used instead of the position because the shapes differ in
    // height and may land turned.
    Vector3 lowest = g->GetComponent<eng::Collider>()->bounds().min();
    EXPECT_NEAR(lowest.y, 0.0f, 0.02f);
    EXPECT_LT(std::fabs(rb->velocity().y), 0.05f);
    // Rolling shapes are checked only for height and vertical speed. The others must come to a
    // stop and, after 3 more seconds, be asleep.
    if (c.rolls) continue;
    EXPECT_LT(glm::length(rb->velocity()), 0.05f);
    Steps(w, 150);
    EXPECT_TRUE(rb->IsSleeping());
  }
}

struct ForceCase {
  ForceMode mode;
  float speedAfterStep;  // mass 2, push of 10 along x
};

TEST(Bodies, ForceModes) {
  // Force depends on mass and step, 10 / 2 * 0.02 = 0.1; Acceleration leaves out the mass, 0.2;
  // Impulse leaves out the step, 5; VelocityChange leaves out both, 10.
  const ForceCase cases[] = {
      {ForceMode::Force, 10.0f / 2 * 0.02f},
      {ForceMode::Acceleration, 10.0f * 0.02f},
      {ForceMode::Impulse, 10.0f / 2},
      {ForceMode::VelocityChange, 10.0f},
  };
  for (const ForceCase& c : cases) {
    SCOPED_TRACE(int(c.mode));
    eng::World w;
    GameObject* g = Sphere("Ball", {0, 0, 0});
    Rigidbody* rb = Body(g, 2, false);
    rb->AddForce({10, 0, 0}, c.mode);
    Steps(w, 1);
    EXPECT_NEAR(rb->velocity().x, c.speedAfterStep, 1e-4f);
    // The step updates velocity first and then moves by the new velocity, so Force already shifts
    // the ball by 0.1 * 0.02 = 0.002. Moving by the old velocity would leave it at 0.
    EXPECT_NEAR(g->transform()->position().x, c.speedAfterStep * 0.02f, 1e-5f);
    Steps(w, 1);
    EXPECT_NEAR(rb->velocity().x, c.speedAfterStep, 1e-4f) << "a push lasts one step";
  }
}

TEST(Bodies, RelativeForceFollowsTheBodysRotation) {
  eng::World w;
  GameObject* g = Sphere("Ball", {0, 0, 0});
  // A yaw of 90 degrees turns the local z axis to world x, so a local push along z has to show up
  // as velocity along x.
  g->transform()->setEulerAngles({0, 90, 0});
  Rigidbody* rb = Body(g, 1, false);
  rb->AddRelativeForce({0, 0, 3}, ForceMode::VelocityChange);
  EXPECT_NEAR(rb->velocity().x, 3.0f, 1e-4f);
  EXPECT_NEAR(rb->velocity().z, 0.0f, 1e-4f);
}

struct ExplosionCase {
  const char* what;
  Vector3 at;
  float force, radius, upwards;
  ForceMode mode;
  Vector3 expected;  // velocity of a unit-radius-half sphere of mass 2 at (3, 0, 0)
};

TEST(Bodies, ExplosionFallsOffWithDistanceToTheSurface) {
  // Sine and cosine of 45 degrees, for the case whose push is tilted halfway up.
  const float r2 = std::sqrt(0.5f);
  // Strength is force * (1 - d / radius), with d measured to the surface: 10 * (1 - 2.5 / 5) = 5.
  // An upward modifier of 3 aims the push as if it came from 3 below, here at 45 degrees, but d
  // still counts from the real point, so the strength stays 5. At (3.2, 0, 0) the blast is inside
  // the sphere, d is 0 and the full 10 pushes towards -x.
  const ExplosionCase cases[] = {
      // d = 3 - 0.5 = 2.5 from the surface: half strength at radius 5.
      {"half way", {0, 0, 0}, 10, 5, 0, ForceMode::VelocityChange, {5, 0, 0}},
      {"beyond the radius", {0, 0, 0}, 10, 2, 0, ForceMode::VelocityChange, {0, 0, 0}},
      {"radius zero reaches everywhere at full strength", {0, 0, 0}, 10, 0, 0, ForceMode::VelocityChange, {10, 0, 0}},
      {"upward modifier lifts the push", {0, 0, 0}, 10, 5, 3, ForceMode::VelocityChange, {5 * r2, 5 * r2, 0}},
      {"from inside the body, full strength", {3.2f, 0, 0}, 10, 5, 0, ForceMode::VelocityChange, {-10, 0, 0}},
      {"at the centre, straight up", {3, 0, 0}, 10, 5, 0, ForceMode::VelocityChange, {0, 10, 0}},
      {"impulse divides by the mass", {0, 0, 0}, 10, 5, 0, ForceMode::Impulse, {2.5f, 0, 0}},
      {"force spreads over the step", {0, 0, 0}, 10, 5, 0, ForceMode::Force, {5.0f / 2 * 0.02f, 0, 0}},
  };
  for (const ExplosionCase& c : cases) {
    SCOPED_TRACE(c.what);
    eng::World w;
    GameObject* g = Sphere("Piece", {3, 0, 0}, 0.5f);
    Rigidbody* rb = Body(g, 2, false);
    rb->AddExplosionForce(c.force, c.at, c.radius, c.upwards, c.mode);
    // Force changes the velocity only when a step runs. The other modes in the table act at once
    // and are read without a step.
    if (c.mode == ForceMode::Force) Steps(w, 1);
    Vector3 v = rb->velocity();
    EXPECT_NEAR(v.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(v.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(v.z, c.expected.z, 1e-4f);
  }
}

TEST(Bodies, ExplosionMeasuresToTheNearestCornerOfATurnedBox) {
  eng::World w;
  GameObject* g = Box("Piece", {3, 0, 0});
  g->transform()->setEulerAngles({0, 45, 0});
  Rigidbody* rb = Body(g, 1, false);
  rb->AddExplosionForce(10, {0, 0, 0}, 5, 0, ForceMode::VelocityChange);
  // Turned by 45 degrees, the unit box points an edge at the blast, half a diagonal or 0.707 from
  // its centre. So d = 2.293 and the speed is about 5.41; measuring to an unturned face would give
  // d = 2.5 and a speed of 5.
  float d = 3 - std::sqrt(0.5f);
  EXPECT_NEAR(rb->velocity().x, 10 * (1 - d / 5), 1e-3f);
}

TEST(Bodies, PiecesMadeAndPushedInOneGo) {
  // As game code does after a cut: collider, body, mass, no gravity, explosion, before any step.
  eng::World w;
  GameObject* piece = GameObject::Create("Piece");
  piece->transform()->setPosition({1, 0, 0});
  piece->AddComponent<eng::BoxCollider>()->setSize({0.2f, 0.2f, 0.2f});
  Rigidbody* rb = piece->AddComponent<Rigidbody>();
  rb->setMass(0.3f);
  rb->setUseGravity(false);
  rb->AddExplosionForce(2, {0, 0, 0}, 0.1f, 0.2f, ForceMode::VelocityChange);
  EXPECT_EQ(rb->velocity(), Vector3(0)) << "0.9 from the surface is beyond a radius of 0.1";
  // The box spans x from 0.9 to 1.1, so this blast starts inside it and left of its centre. That
  // pushes it to the right, and the upward modifier adds a lift.
  rb->AddExplosionForce(2, {0.95f, 0, 0}, 0.1f, 0.2f, ForceMode::VelocityChange);
  EXPECT_GT(rb->velocity().x, 0.0f);
  EXPECT_GT(rb->velocity().y, 0.0f);
  rb->AddTorque({0, 0, 0.01f}, ForceMode::Impulse);
  EXPECT_GT(rb->angularVelocity().z, 0.0f);
  Vector3 before = piece->transform()->position();
  Steps(w, 5);
  EXPECT_GT(piece->transform()->position().x, before.x);
}

TEST(Bodies, TorqueImpulseOnASphere) {
  eng::World w;
  Rigidbody* rb = Body(Sphere("Ball", {0, 0, 0}, 0.5f), 2, false);
  // I = 2/5 m r^2 = 0.2.
  rb->AddTorque({0, 0, 0.1f}, ForceMode::Impulse);
  // An angular impulse of 0.1 over an inertia of 0.2 gives 0.5, readable before any step.
  EXPECT_NEAR(rb->angularVelocity().z, 0.5f, 1e-4f);
  rb->setAngularVelocity({0, 1, 0});
  EXPECT_EQ(rb->angularVelocity(), Vector3(0, 1, 0));
}

TEST(Bodies, DragSlowsByTheDocumentedFactor) {
  eng::World w;
  Rigidbody* rb = Body(Sphere("Ball", {0, 0, 0}), 1, false);
  rb->setDrag(1);
  rb->setVelocity({10, 0, 0});
  Steps(w, 10);
  // Each step divides the speed by 1 + drag * step = 1.02, so ten steps leave 10 / 1.219, about
  // 8.20.
  EXPECT_NEAR(rb->velocity().x, 10.0f / std::pow(1.02f, 10.0f), 1e-3f);
}

struct FreezeCase {
  const char* what;
  eng::RigidbodyConstraints constraints;
  Vector3 push, expectedVelocity;
};

TEST(Bodies, ConstraintsFreezeWorldAxes) {
  using C = eng::RigidbodyConstraints;
  const FreezeCase cases[] = {
      {"free", C::None, {5, 5, 0}, {5, 5, 0}},
      {"x frozen", C::FreezePositionX, {5, 5, 0}, {0, 5, 0}},
      {"all positions frozen", C::FreezePosition, {5, 5, 5}, {0, 0, 0}},
  };
  for (const FreezeCase& c : cases) {
    SCOPED_TRACE(c.what);
    eng::World w;
    Rigidbody* rb = Body(Sphere("Ball", {0, 0, 0}), 1, false);
    rb->setConstraints(c.constraints);
    rb->AddForce(c.push, ForceMode::VelocityChange);
    // No step has run yet, so the frozen axes must already be dropped when the push is applied.
    EXPECT_EQ(rb->velocity(), c.expectedVelocity);
  }
  eng::World w;
  Rigidbody* rb = Body(Box("Spinner", {0, 0, 0}), 1, true);
  // Gravity is on and the torque acts about all three axes, so both constraints have something to
  // hold back.
  rb->setConstraints(C::FreezePositionY | C::FreezeRotation);
  rb->AddTorque({1, 1, 1}, ForceMode::Impulse);
  Steps(w, 10);
  EXPECT_EQ(rb->angularVelocity(), Vector3(0));
  EXPECT_NEAR(rb->transform()->position().y, 0.0f, 1e-6f) << "gravity cannot pull a frozen axis";
}

TEST(Bodies, GravityOnAndOff) {
  eng::World w;
  Rigidbody* floating = Body(Sphere("Floating", {0, 0, 0}), 1, false);
  Rigidbody* falling = Body(Sphere("Falling", {5, 0, 0}), 1, true);
  Steps(w, 50);
  EXPECT_EQ(floating->transform()->position(), Vector3(0));
  // 50 steps of 0.02 make one second, so the speed equals gravity itself.
  EXPECT_NEAR(falling->velocity().y, -9.81f, 0.01f);
  floating->setUseGravity(true);
  // The floating body has been still for a second and must now respond to both changes. Another
  // second at 1 along z gives speed 1, and nothing along y shows that the old gravity no longer
  // acts.
  eng::Physics::setGravity({0, 0, 1});
  Steps(w, 50);
  EXPECT_NEAR(floating->velocity().z, 1.0f, 0.01f);
  EXPECT_NEAR(floating->velocity().y, 0.0f, 1e-4f);
}

TEST(Bodies, KinematicMovesAndPushes) {
  eng::World w;
  GameObject* pusher = Box("Pusher", {-2, 0, 0});
  Rigidbody* k = Body(pusher, 1, false, true);
  GameObject* crate = Box("Crate", {0, 0, 0});
  Rigidbody* crateBody = Body(crate, 1, false);
  for (int i = 1; i <= 40; ++i) {
    // Each target lies 0.05 further on and is reached within one step. After 40 steps the pusher
    // is at x = 0 with its front face at 0.5, so a crate pushed ahead of it ends up near x = 1.
    k->MovePosition({-2 + 0.05f * float(i), 0, 0});
    Steps(w, 1);
    EXPECT_NEAR(pusher->transform()->position().x, -2 + 0.05f * float(i), 1e-5f);
  }
  EXPECT_GT(crate->transform()->position().x, 0.9f) << "pushed along";
  EXPECT_GT(crateBody->velocity().x, 0.0f);
  k->MoveRotation(eng::Quat::Euler(0, 30, 0));
  Steps(w, 1);
  EXPECT_NEAR(pusher->transform()->eulerAngles().y, 30.0f, 1e-3f);
  // Velocity of a kinematic body is not simulated.
  k->setVelocity({100, 0, 0});
  Steps(w, 1);
  // If the velocity were simulated, one step would carry the pusher 100 * 0.02 = 2 units.
  EXPECT_NEAR(pusher->transform()->position().x, 0.0f, 1e-5f);
}

TEST(Bodies, TransformMovesTeleportBodiesAndStatics) {
  eng::World w;
  GameObject* floor = Floor();
  GameObject* box = Box("Box", {0, 0.5f, 0});
  Rigidbody* rb = Body(box);
  Steps(w, 150);
  // The rest of the test depends on this: only a sleeping box can show that moving the floor wakes
  // it.
  ASSERT_TRUE(rb->IsSleeping());
  // Taking the floor away wakes the box resting on it.
  floor->transform()->setPosition({0, -10.5f, 0});
  // The floor's top is now at y = -10, so 0.6 seconds of free fall take the box about 1.8 down
  // from 0.5. A box still asleep would stay above 0.
  Steps(w, 30);
  EXPECT_LT(box->transform()->position().y, 0.0f);
  // A teleport keeps the velocity and continues from the new place.
  box->transform()->setPosition({20, 5, 0});
  Steps(w, 1);
  EXPECT_NEAR(box->transform()->position().x, 20.0f, 1e-4f);
  EXPECT_LT(box->transform()->position().y, 5.0f);
}

TEST(Bodies, KinematicSwitchAndDeactivation) {
  eng::World w;
  GameObject* g = Sphere("Ball", {0, 10, 0});
  Rigidbody* rb = Body(g);
  Steps(w, 10);
  rb->setIsKinematic(true);
  float y = g->transform()->position().y;
  Steps(w, 10);
  // The comparison is exact because a kinematic body with no move requested must not drift at all.
  EXPECT_EQ(g->transform()->position().y, y);
  rb->setIsKinematic(false);
  Steps(w, 10);
  EXPECT_LT(g->transform()->position().y, y);
  // Leaving the world and coming back: at rest, where it was left.
  g->SetActive(false);
  y = g->transform()->position().y;
  Steps(w, 10);
  EXPECT_EQ(g->transform()->position().y, y);
  g->SetActive(true);
  EXPECT_EQ(rb->velocity(), Vector3(0));
  Steps(w, 1);
  // One step from rest gives 9.81 * 0.02 = 0.196. Speed kept from before the deactivation would
  // make the value larger.
  EXPECT_NEAR(rb->velocity().y, -9.81f * 0.02f, 1e-4f);
}

TEST(Bodies, CentreOfMassFollowsTheColliders) {
  eng::World w;
  GameObject* g = GameObject::Create("Lever");
  auto* c = g->AddComponent<eng::BoxCollider>();
  c->setCenter({1, 0, 0});
  Rigidbody* rb = Body(g, 1, false);
  // The collider's offset moves the centre of mass to x = 1, away from the object's origin,
  // without any step.
  EXPECT_NEAR(glm::length(rb->worldCenterOfMass() - Vector3(1, 0, 0)), 0.0f, 1e-5f);
  // Spinning about the centre of mass moves the object's origin around it.
  rb->setAngularVelocity({0, eng::Mathf::PI, 0});
  // At PI radians per second, one second is half a turn. The origin starts 1 to the left of the
  // centre of mass and must end 1 to its right, at x = 2.
  Steps(w, 50);
  EXPECT_NEAR(rb->worldCenterOfMass().x, 1.0f, 1e-3f);
  EXPECT_NEAR(g->transform()->position().x, 2.0f, 0.02f);
}

TEST(Bodies, ColliderAddedToAFallingBody) {
  eng::World w;
  Floor();
  GameObject* g = GameObject::Create("Late");
  g->transform()->setPosition({0, 2, 0});
  Rigidbody* rb = Body(g);
  Steps(w, 10);
  EXPECT_LT(g->transform()->position().y, 2.0f) << "a body without colliders still falls";
  // After ten steps the object has fallen only about 0.2, so the new collider starts well above
  // the floor and comes to rest at half its height, 0.5.
  g->AddComponent<eng::BoxCollider>();
  Steps(w, 150);
  EXPECT_NEAR(g->transform()->position().y, 0.5f, 0.02f);
  EXPECT_LT(glm::length(rb->velocity()), 0.05f);
}

TEST(Bodies, FixedStepsOfTheFrameLoop) {
  eng::World w;
  Body(Sphere("Ball", {0, 0, 0}));
  auto& physics = eng::PhysicsWorld::Get();
  struct FrameCase {
    float delta, timeScale;
    int steps;
  };
  // The order of rows matters because unused time carries over: the first 0.01 runs no step and
  // the second completes one. A delta of 0.3 holds 15 steps of 0.02 but only 8 run, so a long
  // frame is capped. With time scale 0 nothing runs, not even a backlog from the capped frame.
  const FrameCase frames[] = {{0.02f, 1, 1}, {0.1f, 1, 5}, {0.01f, 1, 0}, {0.01f, 1, 1}, {0.3f, 1, 8}, {0.1f, 0, 0}};
  for (const FrameCase& f : frames) {
    w.time().timeScale = f.timeScale;
    // The counter keeps running across frames, so each row compares the difference.
    int before = physics.stepCount();
    w.Frame(f.delta);
    EXPECT_EQ(physics.stepCount() - before, f.steps) << f.delta;
  }
}

}  // namespace
}  // namespace physicstest
