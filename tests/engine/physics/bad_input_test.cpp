// Bad sizes, numbers and forces: a message naming the object, a usable value,
// and a world that goes on simulating everything else.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "tests/engine/physics/physics_scene.h"

namespace physicstest {
namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// One bad collider setting: how to make it, which warning it must cause and how to tell that a
// usable value took its place.
struct ShapeCase {
  const char* what;
  std::function<eng::Collider*(GameObject*)> add;
  const char* message;  // part of the warning
  // Receives the collider that add returned, so each case can cast it back to the type it created.
  std::function<bool(eng::Collider*)> repaired;
};

TEST(BadInput, CollidersReportAndRepairTheirSizes) {
  const ShapeCase cases[] = {
      {"negative box size",
       [](GameObject* g) {
         auto* c = g->AddComponent<eng::BoxCollider>();
         // Only the sign is wrong, so the repair keeps the magnitude: -1 becomes 1 and the other
         // two sides stay.
         c->setSize({-1, 0.5f, 1});
         return c;
       },
       "size (-1, 0.5, 1) is not usable; using (1, 0.5, 1)",
       [](eng::Collider* c) { return static_cast<eng::BoxCollider*>(c)->size() == Vector3(1, 0.5f, 1); }},
      {"flat box",
       [](GameObject* g) {
         auto* c = g->AddComponent<eng::BoxCollider>();
         // A side of zero is raised to 0.001, so the box keeps some thickness.
         c->setSize({1, 0, 1});
         return c;
       },
       "using (1, 0.001, 1)",
       [](eng::Collider* c) { return static_cast<eng::BoxCollider*>(c)->size().y > 0; }},
      {"box size not a number",
       [](GameObject* g) {
         auto* c = g->AddComponent<eng::BoxCollider>();
         // NaN has no magnitude to keep, so that side falls back to 1.
         c->setSize({kNaN, 1, 1});
         return c;
       },
       "is not usable",
       [](eng::Collider* c) { return static_cast<eng::BoxCollider*>(c)->size() == Vector3(1, 1, 1); }},
      {"zero radius",
       [](GameObject* g) {
         auto* c = g->AddComponent<eng::SphereCollider>();
         c->setRadius(0);
         return c;
       },
       "radius 0 is too small",
       [](eng::Collider* c) { return static_cast<eng::SphereCollider*>(c)->radius() > 0; }},
      {"negative radius",
       [](GameObject* g) {
         auto* c = g->AddComponent<eng::SphereCollider>();
         c->setRadius(-0.25f);
         return c;
       },
       "radius -0.25 is negative",
       [](eng::Collider* c) { return static_cast<eng::SphereCollider*>(c)->radius() == 0.25f; }},
      {"capsule height not a number and a bad direction",
       [](GameObject* g) {
         auto* c = g->AddComponent<eng::CapsuleCollider>();
         // Two faults in one collider: the message check looks for the direction, while the repair
         // check covers both, with height back at 2 and direction at Y.
         c->setHeight(kNaN);
         c->setDirection(eng::CapsuleDirection(7));
         return c;
       },
       "direction 7",
       [](eng::Collider* c) {
         auto* k = static_cast<eng::CapsuleCollider*>(c);
         return k->height() == 2.0f && k->direction() == eng::CapsuleDirection::Y;
       }},
      {"centre not a number",
       [](GameObject* g) {
         auto* c = g->AddComponent<eng::SphereCollider>();
         c->setCenter({0, kNaN, 0});
         return c;
       },
       "center (0, nan, 0)",
       [](eng::Collider* c) { return c->center() == Vector3(0); }},
      {"hull points not numbers",
       [](GameObject* g) {
         auto* c = g->AddComponent<eng::MeshCollider>();
         // Only the fifth point is bad. The four that remain still span a tetrahedron, so a hull
         // can be built from them.
         c->SetPoints({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {kNaN, 0, 0}});
         return c;
       },
       "1 of its points are not numbers",
       [](eng::Collider* c) { return static_cast<eng::MeshCollider*>(c)->points().size() == 4; }},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.what);
    eng::World w;
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    // A healthy body beside the broken one. The floor's top is at -0.5 + 0.5 = 0, so a sphere of
    // radius 0.5 must come to rest at y = 0.5.
    GameObject* good = Sphere("Good", {5, 2, 0}, 0.5f);
    Body(good);
    // Opened before the collider is made, so a warning is caught whether the setter or a later
    // step gives it.
    eng::ScopedLogCapture log(eng::LogLevel::Warning);
    GameObject* g = GameObject::Create("Broken");
    g->transform()->setPosition({0, 2, 0});
    eng::Collider* col = c.add(g);
    Body(g);
    // Long enough for the good sphere to fall 1.5 units, which takes about 0.55 seconds, and
    // settle.
    Steps(w, 100);
    EXPECT_TRUE(log.contains("Broken (eng.")) << log.text();
    EXPECT_TRUE(log.contains(c.message)) << log.text();
    EXPECT_TRUE(c.repaired(col));
    EXPECT_GE(col->problemCount(), 1);
    // A NaN that got through to the simulation would show up here, in the position written back to
    // the transform.
    EXPECT_TRUE(eng::Vec3::IsFinite(g->transform()->position()));
    EXPECT_NEAR(good->transform()->position().y, 0.5f, 0.02f) << "the rest of the world goes on";
  }
}

// One bad call on a healthy body and a part of the warning it must cause.
struct BodyCase {
  const char* what;
  std::function<void(eng::Rigidbody*)> act;
  const char* message;
};

TEST(BadInput, BodiesIgnoreBadCallsAndSaySo) {
  const BodyCase cases[] = {
      {"mass of zero", [](eng::Rigidbody* rb) { rb->setMass(0); }, "Broken (eng.Rigidbody): mass 0 is not a positive number; keeping 1"},
      {"negative mass", [](eng::Rigidbody* rb) { rb->setMass(-2); }, "mass -2"},
      {"force not a number", [](eng::Rigidbody* rb) { rb->AddForce({kNaN, 0, 0}, eng::ForceMode::Impulse); }, "force (nan, 0, 0) is not a number; ignored"},
      {"torque not a number", [](eng::Rigidbody* rb) { rb->AddTorque({0, kNaN, 0}); }, "torque"},
      {"velocity not a number", [](eng::Rigidbody* rb) { rb->setVelocity({0, 0, INFINITY}); }, "velocity (0, 0, inf)"},
      {"explosion not a number", [](eng::Rigidbody* rb) { rb->AddExplosionForce(kNaN, {0, 0, 0}, 1); }, "explosion of force nan"},
      {"negative drag", [](eng::Rigidbody* rb) { rb->setDrag(-1); }, "drag -1"},
      {"move rotation of nothing", [](eng::Rigidbody* rb) { rb->MoveRotation(eng::Quaternion(0, 0, 0, 0)); }, "is not a rotation"},
  };
  for (const BodyCase& c : cases) {
    SCOPED_TRACE(c.what);
    eng::World w;
    GameObject* g = Sphere("Broken", {0, 0, 0});
    eng::Rigidbody* rb = Body(g, 1, false);
    eng::ScopedLogCapture log(eng::LogLevel::Warning);
    c.act(rb);
    EXPECT_TRUE(log.contains(c.message)) << log.text();
    Steps(w, 5);
    // Exact equality is right here: if the call was ignored, nothing acts on the body, and five
    // steps leave it precisely where it started.
    EXPECT_EQ(g->transform()->position(), Vector3(0)) << "nothing moved it";
    // Holds for each case: the two bad masses must be refused, and the other calls must not touch
    // the mass.
    EXPECT_EQ(rb->mass(), 1.0f);
  }
}

TEST(BadInput, BodyPlacedAtNaNKeepsItsPlace) {
  eng::World w;
  GameObject* other = Sphere("Other", {3, 0, 0});
  eng::Rigidbody* otherBody = Body(other, 1, false);
  otherBody->setVelocity({1, 0, 0});
  GameObject* g = Sphere("Lost", {0, 0, 0});
  // The upward speed lets the final height tell how many steps the body really made.
  Body(g, 1, false)->setVelocity({0, 1, 0});
  Steps(w, 5);
  eng::ScopedLogCapture log(eng::LogLevel::Warning);
  // Written to the transform after five good steps, when the body is at y = 0.1.
  g->transform()->setPosition({kNaN, 0, 0});
  Steps(w, 5);
  EXPECT_TRUE(log.contains("Lost (eng.Rigidbody): position or rotation is not a number")) << log.text();
  // The body went on from its last good place and wrote that back.
  EXPECT_TRUE(eng::Vec3::IsFinite(g->transform()->position()));
  // Ten steps of 0.02 at speed 1 give 0.2, so the body neither started over nor lost a step to the
  // bad position.
  EXPECT_NEAR(g->transform()->position().y, 0.2f, 1e-3f);
  // The neighbour moved for the same ten steps, from 3 to 3.2, undisturbed.
  EXPECT_NEAR(other->transform()->position().x, 3.2f, 1e-3f);
}

TEST(BadInput, OverflowingBodyIsPutBackAtRest) {
  eng::World w;
  GameObject* other = Sphere("Other", {3, 0, 0});
  Body(other, 1, false)->setVelocity({1, 0, 0});
  GameObject* g = Sphere("Rocket", {0, 0, 0});
  eng::Rigidbody* rb = Body(g, 1, false);
  eng::ScopedLogCapture log(eng::LogLevel::Warning);
  // Each push is finite and passes as a valid number, since a float reaches about 3.4e38. Only the
  // sum of both, 6e38, overflows, so the fault first appears inside the simulation.
  rb->AddForce({3e38f, 0, 0}, eng::ForceMode::VelocityChange);
  rb->AddForce({3e38f, 0, 0}, eng::ForceMode::VelocityChange);
  Steps(w, 2);
  EXPECT_TRUE(log.contains("Rocket (eng.Rigidbody): the simulation lost this body's state")) << log.text();
  EXPECT_TRUE(eng::Vec3::IsFinite(g->transform()->position()));
  // The lost velocity is replaced by zero, so the body does not fly off again.
  EXPECT_EQ(rb->velocity(), Vector3(0));
  // Two steps of 0.02 at speed 1 take the other body from 3 to 3.04.
  EXPECT_NEAR(other->transform()->position().x, 3.04f, 1e-3f);
}

TEST(BadInput, WorldSettings) {
  eng::World w;
  eng::ScopedLogCapture log(eng::LogLevel::Warning);
  eng::Physics::setGravity({0, kNaN, 0});
  // The bad vector is refused as a whole and the former gravity stays in force.
  EXPECT_EQ(eng::Physics::gravity(), Vector3(0, -9.81f, 0));
  eng::Physics::IgnoreLayerCollision(3, 40);
  // The pair with layer 40 is refused, so asking for it afterwards reports no ignored collision.
  EXPECT_FALSE(eng::Physics::GetIgnoreLayerCollision(3, 40));
  EXPECT_TRUE(log.contains("gravity (0, nan, 0)"));
  EXPECT_TRUE(log.contains("layers 3 and 40"));
}

}  // namespace
}  // namespace physicstest
