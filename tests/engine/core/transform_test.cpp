/*
 * Checks the rotation convention and the placement of transforms in a hierarchy: Euler angles,
 * changing parents, sibling order and LookAt. Results are compared within a small tolerance, since
 * they pass through float rotations and scales.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"

using eng::GameObject;
namespace Quat = eng::Quat;
using eng::Vector3;

namespace {
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Transform, EulerAnglesFollowYawPitchRoll) {
  struct Case {
    Vector3 euler;
    Vector3 forward;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 1}},
      {{0, 90, 0}, {1, 0, 0}},   // yaw turns forward to the right
      {{-90, 0, 0}, {0, 1, 0}},  // negative pitch looks up
      {{0, 180, 0}, {0, 0, -1}},
  };
  // Rotates the forward axis instead of comparing quaternions, which ties each angle to a visible
  // direction.
  for (const Case& c : cases) ExpectNear(Quat::Euler(c.euler) * eng::Vec3::forward, c.forward);
}

TEST(Transform, EulerAnglesRoundTrip) {
  Vector3 cases[] = {{10, 20, 30}, {350, 45, 0}, {0, 270, 15}, {80, 10, 300}};
  for (const Vector3& e : cases) {
    eng::Quaternion q = Quat::Euler(e);
    eng::Quaternion back = Quat::Euler(Quat::EulerAngles(q));
    // Compares rotations, not angles, because different angles can describe the same one: 350
    // degrees may come back as -10. The absolute value is needed because q and -q are the same
    // rotation.
    EXPECT_GT(std::fabs(glm::dot(q, back)), 0.9999f) << e.x << "," << e.y << "," << e.z;
  }
}

TEST(Transform, ParentingKeepsWorldOrLocalPlacement) {
  eng::World world;
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->localPosition = {10, 0, 0};
  parent->transform()->setLocalEulerAngles({0, 90, 0});
  parent->transform()->localScale = {2, 2, 2};

  GameObject* kept = GameObject::Create("kept");
  kept->transform()->localPosition = {1, 2, 3};
  // With true the world placement stays, so the local values must make up for the parent's offset,
  // turn and doubled scale.
  kept->transform()->SetParent(parent->transform(), true);
  ExpectNear(kept->transform()->position(), {1, 2, 3});
  ExpectNear(kept->transform()->lossyScale(), {1, 1, 1});

  GameObject* local = GameObject::Create("local");
  local->transform()->localPosition = {1, 0, 0};
  // With false the local numbers stay and the object moves in the world.
  local->transform()->SetParent(parent->transform(), false);
  ExpectNear(local->transform()->localPosition, {1, 0, 0});
  // Local +X of a parent turned 90 degrees is world -Z, doubled by the scale.
  ExpectNear(local->transform()->position(), {10, 0, -2});

  // Takes world coordinates, so they must be converted through the turned and scaled parent to
  // read back the same.
  local->transform()->setPosition({0, 5, 0});
  ExpectNear(local->transform()->position(), {0, 5, 0});
}

TEST(Transform, ChildOrderAndCycles) {
  eng::World world;
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  a->transform()->SetParent(root->transform());
  b->transform()->SetParent(root->transform());
  // Moves "a" behind "b", so "b" slides down to index 0.
  a->transform()->SetAsLastSibling();
  EXPECT_EQ(root->transform()->GetChild(0), b->transform());
  EXPECT_EQ(root->transform()->GetChild(1), a->transform());
  EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);

  eng::ScopedLogCapture log;
  root->transform()->SetParent(a->transform());  // would make a loop
  // The refused call leaves the root without a parent.
  EXPECT_EQ(root->transform()->parent(), nullptr);
  EXPECT_TRUE(log.contains("descendant"));
}

TEST(Transform, LookAtFacesTheTarget) {
  eng::World world;
  GameObject* g = GameObject::Create("eye");
  g->transform()->setPosition({0, 0, 0});
  g->transform()->LookAt({5, 0, 5});
  ExpectNear(g->transform()->forward(), glm::normalize(Vector3(1, 0, 1)));
}
