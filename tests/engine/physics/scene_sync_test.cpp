// Scene changes the physics world follows: reparenting under a body, colliders
// removed from a moving body, children moving inside a body, and hooks that
// change the scene while contacts are being delivered.
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_scene.h"

namespace physicstest {
namespace {

using eng::Ray;
using eng::RaycastHit;

TEST(SceneSync, ReparentingUnderABodyJoinsIt) {
  eng::World w;
  GameObject* carrier = Sphere("Carrier", {0, 0, 0}, 0.5f);
  eng::Rigidbody* rb = Body(carrier, 1, false);
  GameObject* hat = Box("Hat", {0, 2, 0});
  Steps(w, 1);
  EXPECT_EQ(hat->GetComponent<eng::Collider>()->attachedRigidbody(), nullptr);
  hat->transform()->SetParent(carrier->transform());
  EXPECT_EQ(hat->GetComponent<eng::Collider>()->attachedRigidbody(), rb);
  rb->setVelocity({1, 0, 0});
  Steps(w, 10);
  EXPECT_NEAR(hat->transform()->position().x, carrier->transform()->position().x, 1e-4f);
  RaycastHit hit;
  ASSERT_TRUE(eng::Physics::Raycast(Ray{{carrier->transform()->position().x, 10, 0}, {0, -1, 0}}, hit));
  EXPECT_EQ(hit.collider->gameObject(), hat);
  EXPECT_EQ(hit.rigidbody(), rb);
  // Back out on its own: static again, left where it is.
  hat->transform()->SetParent(nullptr);
  float x = hat->transform()->position().x;
  Steps(w, 10);
  EXPECT_EQ(hat->GetComponent<eng::Collider>()->attachedRigidbody(), nullptr);
  EXPECT_EQ(hat->transform()->position().x, x);
}

TEST(SceneSync, RemovingAColliderFromAMovingBody) {
  eng::World w;
  GameObject* g = Box("Cart", {0, 0, 0});
  auto* extra = g->AddComponent<eng::SphereCollider>();
  extra->setCenter({0, 2, 0});
  eng::Rigidbody* rb = Body(g, 1, false);
  rb->setVelocity({0, 0, 1});
  Steps(w, 5);
  // Both colliders take part, and a sphere cast finds each once.
  auto hits = eng::Physics::SphereCastAll(Ray{{-5, 1, g->transform()->position().z}, {1, 0, 0}}, 1.2f, 10);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_NE(hits[0].collider, hits[1].collider);
  eng::Destroy(extra);
  Steps(w, 1);
  Steps(w, 5);
  EXPECT_NEAR(rb->velocity().z, 1.0f, 1e-4f) << "the body moves on";
  hits = eng::Physics::SphereCastAll(Ray{{-5, 1, g->transform()->position().z}, {1, 0, 0}}, 1.2f, 10);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].collider, g->GetComponent<eng::BoxCollider>());
  // The last collider goes too: the body still moves, touching nothing.
  eng::Destroy(g->GetComponent<eng::BoxCollider>());
  Steps(w, 5);
  EXPECT_NEAR(rb->velocity().z, 1.0f, 1e-4f);
  EXPECT_TRUE(eng::Physics::SphereCastAll(Ray{{-5, 1, g->transform()->position().z}, {1, 0, 0}}, 1.2f, 10).empty());
}

TEST(SceneSync, ChildColliderMovingInsideABody) {
  eng::World w;
  GameObject* boss = Box("Boss", {0, 0, 0});
  Body(boss, 1, false, true);
  GameObject* arm = Sphere("Arm", {0, 0, 0}, 0.25f);
  arm->transform()->SetParent(boss->transform(), false);
  arm->transform()->localPosition = {2, 0, 0};
  Steps(w, 1);
  RaycastHit hit;
  ASSERT_TRUE(eng::Physics::Raycast(Ray{{2, 10, 0}, {0, -1, 0}}, hit));
  EXPECT_EQ(hit.collider->gameObject(), arm);
  // An animation swings the arm round: the body's shape follows at the next step.
  arm->transform()->localPosition = {0, 0, 2};
  Steps(w, 1);
  EXPECT_FALSE(eng::Physics::Raycast(Ray{{2, 10, 0}, {0, -1, 0}}, hit));
  ASSERT_TRUE(eng::Physics::Raycast(Ray{{0, 10, 2}, {0, -1, 0}}, hit));
  EXPECT_EQ(hit.collider->gameObject(), arm);
}

// Destroys what it touches and, the first time, grows a wider trigger, from inside the hooks.
class Wrecker : public eng::Component {
  ENG_COMPONENT(Wrecker, eng::Component)
 public:
  int enters = 0;
  void OnTriggerEnter(eng::Collider* other) override {
    if (++enters > 1) return eng::Destroy(other->gameObject());
    eng::Destroy(other->gameObject());
    auto* c = gameObject()->AddComponent<eng::SphereCollider>();
    c->setIsTrigger(true);
    c->setRadius(3);
  }
};
ENG_REGISTER(Wrecker)

TEST(SceneSync, HooksThatChangeTheSceneDuringDelivery) {
  eng::World w;
  GameObject* wrecker = Box("Wrecker", {0, 0, 0}, {1, 1, 1}, 0, true);
  auto* wr = wrecker->AddComponent<Wrecker>();
  std::vector<GameObject*> victims;
  for (int i = 0; i < 3; ++i) {
    GameObject* v = Sphere("Victim", {0.2f * float(i), 0, 0}, 0.3f);
    Body(v, 1, false, true);
    victims.push_back(v);
  }
  GameObject* bystander = Sphere("Bystander", {2.5f, 0, 0}, 0.3f);
  Body(bystander, 1, false, true);
  Log(bystander);
  eng::Ref<GameObject> bystanderRef(bystander);
  TriggerLog::journal().clear();
  Steps(w, 1);
  EXPECT_EQ(wr->enters, 3);
  EXPECT_TRUE(TriggerLog::journal().empty());
  // Victims destroyed at the end of the frame; the wider trigger is in.
  EXPECT_EQ(eng::PhysicsWorld::Get().colliderCount(), 1 + 1 + 1);
  Steps(w, 1);
  EXPECT_EQ(wr->enters, 4);
  EXPECT_EQ(TriggerLog::journal(), std::vector<std::string>{"Bystander:Enter:Wrecker"})
      << "the new trigger reached the bystander at the next step";
  EXPECT_FALSE(bystanderRef) << "and the wrecker destroyed it";
  EXPECT_EQ(eng::PhysicsWorld::Get().colliderCount(), 2);
  Steps(w, 2);
  EXPECT_EQ(wr->enters, 4);
}

}  // namespace
}  // namespace physicstest
