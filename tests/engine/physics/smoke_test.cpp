/*
 * Drops a default box onto a static slab through the whole frame loop and checks that it settles
 * on top.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

TEST(PhysicsSmoke, BoxFallsOnFloor) {
  eng::World world;
  auto* floor = eng::GameObject::Create("Floor");
  floor->AddComponent<eng::BoxCollider>()->setSize({20, 1, 20});
  floor->transform()->setPosition({0, -0.5f, 0});
  auto* box = eng::GameObject::Create("Box");
  box->transform()->setPosition({0, 3, 0});
  box->AddComponent<eng::BoxCollider>();
  box->AddComponent<eng::Rigidbody>();
  for (int i = 0; i < 150; ++i) world.Frame(0.02f);
  // The slab's top is at -0.5 + 0.5 = 0, hence half a box above it.
  EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.05f);
}
