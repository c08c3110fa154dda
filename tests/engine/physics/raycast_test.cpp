// Ray and sphere casts against a small scene: masks, distances, triggers,
// inactive objects, bodies with colliders on children, and a camera's ray.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/camera.h"
#include "tests/engine/physics/physics_scene.h"

namespace physicstest {
namespace {

using eng::QueryTriggerInteraction;
using eng::RaycastHit;
using eng::Ray;
// Masks hold one bit per layer: bit n admits layer n.
constexpr int kCut = 1 << 22;
constexpr int kDefault = 1 << 0;
constexpr float kInf = eng::PhysicsWorld::kInfinity;

// Floor, a cut object and a far one on layer 22, a trigger sphere, an inactive
// object and a disabled collider in the line of fire, an object on the
// ignore-raycast layer, a body whose child sphere is on another layer, a
// capsule along X and a convex hull.
class CastScene : public ::testing::Test {
 protected:
  void SetUp() override {
    // Centre -0.5 with height 1 puts the top face at y = 0, so unit boxes centred at y = 0.5 stand
    // on it, and rays at that height pass above the floor.
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    // The near face is at z = 4.5, so a ray from z = -2 reaches it after 6.5.
    Box("Cut", {0, 0.5f, 5}, {1, 1, 1}, 22);
    Sphere("Trigger", {0, 1, 10}, 1.0f, 0, true);
    // Hidden and Off stand between Cut and Far on the same layer. If either were admitted by
    // mistake, it would be hit before Far.
    Box("Hidden", {0, 0.5f, 15}, {1, 1, 1}, 22)->SetActive(false);
    Box("Off", {0, 0.5f, 20}, {1, 1, 1}, 22)->GetComponent<eng::Collider>()->setEnabled(false);
    Box("Far", {0, 0.5f, 30}, {1, 1, 1}, 22);
    Box("Ignore", {0, 0.5f, -5}, {1, 1, 1}, eng::PhysicsWorld::kIgnoreRaycastLayer);

    GameObject* piece = Box("Piece", {5, 0.5f, 0}, {1, 1, 1}, 22);
    // Gravity is off so that the piece keeps its place in tests that step the world.
    Body(piece, 1, false);
    GameObject* child = Sphere("PieceChild", {0, 0, 0}, 0.5f, 0);
    child->transform()->SetParent(piece->transform(), false);
    // Relative to the piece at (5, 0.5, 0) this puts the child at (5, 0.5, 2), so one body carries
    // colliders on layers 22 and 0.
    child->transform()->localPosition = {0, 0, 2};

    GameObject* cap = GameObject::Create("Capsule");
    cap->transform()->setPosition({-5, 1, 0});
    auto* cc = cap->AddComponent<eng::CapsuleCollider>();
    cc->setDirection(eng::CapsuleDirection::X);
    cc->setRadius(0.5f);
    // Height 3 around x = -5 spans -6.5 to -3.5 with the caps included. The straight part ends at
    // x = -4.
    cc->setHeight(3);

    GameObject* hull = GameObject::Create("Hull");
    hull->transform()->setPosition({-5, 0.5f, 5});
    std::vector<Vector3> cube;
    // Bits 0, 1 and 2 of i pick the sign of x, y and z, so i = 5 gives (0.5, -0.5, 0.5) and the
    // eight values give the corners of a unit cube.
    for (int i = 0; i < 8; ++i) cube.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    hull->AddComponent<eng::MeshCollider>()->SetPoints(cube);
  }

  eng::World world;
};

struct RayCase {
  const char* what;
  Vector3 origin, direction;
  float maxDistance;
  int mask;
  QueryTriggerInteraction triggers;
  const char* expected;  // nullptr: no hit
  float distance;
  // A zero vector means that the normal is not checked, as on curved surfaces.
  Vector3 normal;
};

TEST_F(CastScene, RaycastFindsTheNearestAdmittedCollider) {
  const auto use = QueryTriggerInteraction::UseGlobal, ignore = QueryTriggerInteraction::Ignore,
             collide = QueryTriggerInteraction::Collide;
  // The half chord is sqrt(1 - 0.25) = 0.866, so the ray enters at 12 - 0.866 = 11.134.
  const float sphereEntry = 12.0f - std::sqrt(0.75f);  // 0.5 below the centre of the trigger at z = 10, from z = -2
  // Distances follow from the scene. Far's near face is at z = 29.5, giving 23.5 from z = 6 and
  // 24.5 from inside Cut at z = 5. The capsule ray at x = -3.7 falls 0.3 past the straight part,
  // where the cap is sqrt(0.25 - 0.09) = 0.4 above the axis, so it stops at y = 1.4 after 3.6. The
  // Piece case passes through the child first, which the mask leaves out.
  const RayCase cases[] = {
      {"default layers", {0, 0.5f, -2}, {0, 0, 1}, kInf, eng::Physics::DefaultRaycastLayers, use, "Cut", 6.5f, {0, 0, -1}},
      {"cut layer only", {0, 0.5f, -2}, {0, 0, 1}, kInf, kCut, use, "Cut", 6.5f, {0, 0, -1}},
      {"direction need not be unit", {0, 0.5f, -2}, {0, 0, 7}, kInf, kCut, use, "Cut", 6.5f, {0, 0, -1}},
      {"short of the target", {0, 0.5f, -2}, {0, 0, 1}, 6.0f, kCut, use, nullptr, 0, {}},
      {"just reaching it", {0, 0.5f, -2}, {0, 0, 1}, 6.6f, kCut, use, "Cut", 6.5f, {0, 0, -1}},
      {"default layer hits the trigger", {0, 0.5f, -2}, {0, 0, 1}, kInf, kDefault, use, "Trigger", sphereEntry, {}},
      {"triggers ignored", {0, 0.5f, -2}, {0, 0, 1}, kInf, kDefault, ignore, nullptr, 0, {}},
      {"triggers asked for", {0, 0.5f, -2}, {0, 0, 1}, kInf, kDefault, collide, "Trigger", sphereEntry, {}},
      {"inactive and disabled skipped", {0, 0.5f, 6}, {0, 0, 1}, kInf, kCut, use, "Far", 23.5f, {0, 0, -1}},
      {"ray from inside skips that collider", {0, 0.5f, 5}, {0, 0, 1}, kInf, kCut, use, "Far", 24.5f, {0, 0, -1}},
      {"down onto the floor", {0, 5, 0}, {0, -1, 0}, kInf, eng::Physics::AllLayers, use, "Floor", 5.0f, {0, 1, 0}},
      {"ignore-raycast layer left out by default", {0, 0.5f, -2}, {0, 0, -1}, kInf, eng::Physics::DefaultRaycastLayers, use, nullptr, 0, {}},
      {"ignore-raycast layer when asked", {0, 0.5f, -2}, {0, 0, -1}, kInf, eng::Physics::AllLayers, use, "Ignore", 2.5f, {0, 0, 1}},
      {"body child on another layer", {5, 0.5f, 5}, {0, 0, -1}, kInf, kCut, use, "Piece", 4.5f, {0, 0, 1}},
      {"body child on its own layer", {5, 0.5f, 5}, {0, 0, -1}, kInf, kDefault, use, "PieceChild", 2.5f, {0, 0, 1}},
      {"capsule cap along X", {-3.7f, 5, 0}, {0, -1, 0}, kInf, kDefault, use, "Capsule", 3.6f, {}},
      {"convex hull top", {-5, 5, 5}, {0, -1, 0}, kInf, kDefault, use, "Hull", 4.0f, {0, 1, 0}},
      {"zero length", {0, 0.5f, -2}, {0, 0, 1}, 0.0f, kCut, use, nullptr, 0, {}},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.what);
    RaycastHit hit;
    bool got = eng::Physics::Raycast(Ray{c.origin, c.direction}, hit, c.maxDistance, c.mask, c.triggers);
    if (!c.expected) {
      // The guard reads the collider's name only if something was hit by mistake.
      EXPECT_FALSE(got) << (got ? hit.collider->gameObject()->name() : "");
      continue;
    }
    ASSERT_TRUE(got);
    EXPECT_EQ(hit.collider->gameObject()->name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 0.02f);
    // Distance is in world units, whatever the length of the direction: the case with length 7
    // still expects 6.5. The direction must therefore be normalised before the hit point is
    // rebuilt from it.
    Vector3 dir = glm::normalize(c.direction);
    EXPECT_NEAR(glm::length(hit.point - (c.origin + dir * hit.distance)), 0.0f, 1e-3f);
    if (c.normal != Vector3(0)) {
      EXPECT_NEAR(glm::dot(hit.normal, c.normal), 1.0f, 1e-3f);
    }
  }
}

struct AllCase {
  const char* what;
  int mask;
  QueryTriggerInteraction triggers;
  std::vector<std::string> names;
};

// The ray starts at z = -10 and runs along the whole row at y = 0.5. It meets Ignore, Cut, Trigger
// and Far in that order, while Hidden and Off must be absent under each mask.
TEST_F(CastScene, RaycastAllGivesEachColliderOnceNearestFirst) {
  const AllCase cases[] = {
      {"everything", eng::Physics::AllLayers, QueryTriggerInteraction::Collide, {"Ignore", "Cut", "Trigger", "Far"}},
      {"no triggers", eng::Physics::AllLayers, QueryTriggerInteraction::Ignore, {"Ignore", "Cut", "Far"}},
      {"cut layer", kCut, QueryTriggerInteraction::Collide, {"Cut", "Far"}},
      {"nothing on the mask", 1 << 5, QueryTriggerInteraction::Collide, {}},
  };
  for (const AllCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> names;
    // Starting below zero lets a first hit at distance 0 pass, and equal distances are accepted
    // too.
    float last = -1;
    for (const RaycastHit& h : eng::Physics::RaycastAll(Ray{{0, 0.5f, -10}, {0, 0, 1}}, kInf, c.mask, c.triggers)) {
      names.push_back(h.collider->gameObject()->name());
      EXPECT_GE(h.distance, last);
      last = h.distance;
    }
    // Comparing whole lists catches a missing collider, a duplicate and a wrong order at once.
    EXPECT_EQ(names, c.names);
  }
}

struct SphereCase {
  const char* what;
  Vector3 origin;
  float radius, maxDistance;
  int mask;
  QueryTriggerInteraction triggers;
  std::vector<std::string> names;  // all hits, nearest first
  float firstDistance;
  // Left empty, the contact point is not checked. If firstDistance is 0 as well, the distance is
  // not checked either.
  std::optional<Vector3> firstPoint;
};

// Unlike a ray, which skips a collider it starts in, a sphere that overlaps one at the start
// reports it at distance 0.
TEST_F(CastScene, SphereCastsAlongZ) {
  const auto ignore = QueryTriggerInteraction::Ignore, collide = QueryTriggerInteraction::Collide;
  // A sphere touches when its surface does, so radius 0.5 from z = -2 meets the face at 4.5 after
  // 6.0, not 6.5. At y = 2 a radius of 0.5 clears the box top at y = 1, but 1.2 reaches down to
  // 0.8 and catches the edge. Against the trigger the centres are 1 + 0.3 apart at contact, so the
  // cast from z = 6 ends at 8.7 after 2.7.
  const SphereCase cases[] = {
      {"touches the face", {0, 0.5f, -2}, 0.5f, kInf, kCut, ignore, {"Cut", "Far"}, 6.0f, Vector3{0, 0.5f, 4.5f}},
      {"passes above", {0, 2.0f, -2}, 0.5f, kInf, kCut, ignore, {}, 0, {}},
      {"wide enough to graze the edge", {0, 2.0f, -2}, 1.2f, kInf, kCut, ignore, {"Cut", "Far"}, 0, {}},
      {"starts inside", {0, 0.5f, 5.2f}, 0.5f, kInf, kCut, ignore, {"Cut", "Far"}, 0.0f, Vector3{0, 0.5f, 5.2f}},
      {"starts overlapping the face", {0, 0.5f, 3.8f}, 0.8f, kInf, kCut, ignore, {"Cut", "Far"}, 0.0f, Vector3{0, 0.5f, 4.5f}},
      {"stops short", {0, 0.5f, -2}, 0.5f, 5.0f, kCut, ignore, {}, 0, {}},
      {"trigger ignored", {0, 1.0f, 6}, 0.3f, kInf, kDefault, ignore, {}, 0, {}},
      {"trigger asked for", {0, 1.0f, 6}, 0.3f, kInf, kDefault, collide, {"Trigger"}, 2.7f, Vector3{0, 1, 9}},
  };
  for (const SphereCase& c : cases) {
    SCOPED_TRACE(c.what);
    Ray ray{c.origin, {0, 0, 1}};
    std::vector<std::string> names;
    auto all = eng::Physics::SphereCastAll(ray, c.radius, c.maxDistance, c.mask, c.triggers);
    for (const RaycastHit& h : all) names.push_back(h.collider->gameObject()->name());
    EXPECT_EQ(names, c.names);
    RaycastHit hit;
    bool got = eng::Physics::SphereCast(ray, c.radius, hit, c.maxDistance, c.mask, c.triggers);
    // The single cast must agree with the full list on whether there is a hit, and below it must
    // name the first entry of that list.
    ASSERT_EQ(got, !c.names.empty());
    if (!got) continue;
    EXPECT_EQ(hit.collider->gameObject()->name(), c.names.front());
    // A distance of 0 is checked only when a contact point is given. This keeps the overlap cases
    // strict and leaves the grazing case, which has neither value, unchecked.
    if (c.firstDistance > 0 || c.firstPoint) {
      EXPECT_NEAR(hit.distance, c.firstDistance, 0.02f);
    }
    if (c.firstPoint) {
      EXPECT_NEAR(glm::length(hit.point - *c.firstPoint), 0.0f, 0.02f);
    }
    // With an overlap at the start, the expected normal is the reverse of the cast direction, here
    // -z.
    if (hit.distance == 0) {
      EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
    }
  }
}

// Projecting a target to the screen and casting back through that point must give a ray through
// the target, so the two camera conversions are tested as inverses of each other.
TEST_F(CastScene, RayFromTheCameraThroughAScreenPoint) {
  GameObject* camObject = GameObject::Create("Camera");
  camObject->setTag("MainCamera");
  camObject->transform()->setPosition({0, 0.5f, -10});
  auto* cam = camObject->AddComponent<eng::Camera>();

  struct Aim {
    Vector3 target;
    int mask;
    const char* expected;
  };
  // Camera and targets share the height 0.5, so the rays stay level and cannot meet the floor,
  // which is on the default layer with PieceChild. No object is on layer 5.
  const Aim aims[] = {
      {{0, 0.5f, 5}, kCut, "Cut"},
      {{5, 0.5f, 0}, kCut, "Piece"},
      {{5, 0.5f, 2}, kDefault, "PieceChild"},
      {{0, 0.5f, 5}, 1 << 5, nullptr},
  };
  for (const Aim& a : aims) {
    SCOPED_TRACE(a.expected ? a.expected : "none");
    Vector3 screen = cam->WorldToScreenPoint(a.target);
    Ray ray = cam->ScreenPointToRay(screen);
    RaycastHit hit;
    bool got = eng::Physics::Raycast(ray, hit, 100, a.mask);
    ASSERT_EQ(got, a.expected != nullptr);
    if (got) {
      EXPECT_EQ(hit.collider->gameObject()->name(), a.expected);
    }
  }
}

TEST_F(CastScene, MovedStaticColliderIsHitWhereItNowIs) {
  GameObject* cut = GameObject::Find("Cut");
  RaycastHit hit;
  ASSERT_TRUE(eng::Physics::Raycast(Ray{{0, 0.5f, -2}, {0, 0, 1}}, hit, kInf, kCut));
  // With the centre at z = 8 the near face is at 7.5, so the distance becomes 9.5. A stale answer
  // would still be 6.5.
  cut->transform()->setPosition({0, 0.5f, 8});
  // Queries see a move after the next step, or at once after SyncTransforms.
  eng::Physics::SyncTransforms();
  ASSERT_TRUE(eng::Physics::Raycast(Ray{{0, 0.5f, -2}, {0, 0, 1}}, hit, kInf, kCut));
  EXPECT_NEAR(hit.distance, 9.5f, 0.01f);
  // This move is picked up by a step instead: the near face at z = 2.5 is 4.5 from the origin of
  // the ray.
  cut->transform()->setPosition({0, 0.5f, 3});
  Steps(world, 1);
  ASSERT_TRUE(eng::Physics::Raycast(Ray{{0, 0.5f, -2}, {0, 0, 1}}, hit, kInf, kCut));
  EXPECT_NEAR(hit.distance, 4.5f, 0.01f);
}

TEST_F(CastScene, BadCastsHitNothingAndSaySo) {
  eng::ScopedLogCapture log(eng::LogLevel::Warning);
  RaycastHit hit;
  // Ordered comparisons with NaN are false, so a plain range check can let it through. It is tried
  // both as an origin and as a maximum distance.
  const float nan = std::nanf("");
  EXPECT_FALSE(eng::Physics::Raycast(Ray{{nan, 0, 0}, {0, 0, 1}}, hit));
  EXPECT_FALSE(eng::Physics::Raycast(Ray{{0, 0.5f, -2}, {0, 0, 0}}, hit));
  EXPECT_FALSE(eng::Physics::Raycast(Ray{{0, 0.5f, -2}, {0, 0, 1}}, hit, nan));
  EXPECT_TRUE(eng::Physics::SphereCastAll(Ray{{0, 0.5f, -2}, {0, 0, 1}}, -1.0f).empty());
  EXPECT_TRUE(log.contains("not a number"));
  EXPECT_TRUE(log.contains("no direction"));
  EXPECT_TRUE(log.contains("radius -1"));
  // The world still answers.
  EXPECT_TRUE(eng::Physics::Raycast(Ray{{0, 0.5f, -2}, {0, 0, 1}}, hit, kInf, kCut));
}

}  // namespace
}  // namespace physicstest
