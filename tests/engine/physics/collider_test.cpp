// Collider geometry (bounds, nearest points, scale) and colliders and bodies
// loaded from prefab documents and copied.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/prefab.h"
#include "tests/engine/physics/physics_scene.h"

namespace physicstest {
namespace {

// The make callback delays building until the loop has opened a World for the case, so no object
// is created while the table is being filled.
struct GeometryCase {
  const char* what;
  std::function<eng::Collider*()> make;
  Vector3 boundsCenter, boundsSize;
  Vector3 probe, nearest;  // ClosestPoint(probe)
};

TEST(Colliders, BoundsAndNearestPoints) {
  const GeometryCase cases[] = {
      {"box with centre",
       [] {
         // The object stands at (1, 0, 0) and the centre offset lifts the shape by 1, so the
         // bounds sit at (1, 1, 0). Along x they run from 0 to 2, and a probe at x = 5 lands on
         // the face at x = 2.
         auto* c = Box("B", {1, 0, 0}, {2, 1, 1})->GetComponent<eng::BoxCollider>();
         c->setCenter({0, 1, 0});
         return c;
       },
       {1, 1, 0}, {2, 1, 1}, {5, 1, 0}, {2, 1, 0}},
      {"box turned 90 degrees",
       [] {
         GameObject* g = Box("B", {0, 0, 0}, {2, 1, 1});
         // A quarter turn about Y swaps the x and z extents: size (2, 1, 1) gets bounds of (1, 1,
         // 2), and a probe at z = 5 meets the surface at z = 1.
         g->transform()->setEulerAngles({0, 90, 0});
         return g->GetComponent<eng::Collider>();
       },
       {0, 0, 0}, {1, 1, 2}, {0, 0, 5}, {0, 0, 1}},
      {"scaled sphere takes the largest axis",
       [] {
         GameObject* g = Sphere("S", {0, 0, 0}, 0.5f);
         // A sphere stays round under uneven scale. Radius 0.5 times the largest axis, 3, gives
         // 1.5, hence bounds of 3 on each side and a nearest point at y = 1.5.
         g->transform()->localScale = {1, 3, 2};
         return g->GetComponent<eng::Collider>();
       },
       {0, 0, 0}, {3, 3, 3}, {0, 10, 0}, {0, 1.5f, 0}},
      {"capsule along Z",
       [] {
         GameObject* g = GameObject::Create("C");
         auto* c = g->AddComponent<eng::CapsuleCollider>();
         c->setDirection(eng::CapsuleDirection::Z);
         c->setRadius(0.5f);
         // Height includes both caps, so the capsule spans z from -2 to 2 and its straight part
         // runs from -1.5 to 1.5. The probe at z = 1 is beside the straight part, which makes the
         // nearest point lie directly below it at y = 0.5.
         c->setHeight(4);
         return static_cast<eng::Collider*>(c);
       },
       {0, 0, 0}, {1, 1, 4}, {0, 3, 1}, {0, 0.5f, 1}},
      {"inside point is its own nearest",
       [] { return Box("B", {0, 0, 0}, {2, 2, 2})->GetComponent<eng::Collider>(); },
       {0, 0, 0}, {2, 2, 2}, {0.5f, 0.2f, -0.3f}, {0.5f, 0.2f, -0.3f}},
      {"hull of a tetrahedron",
       [] {
         GameObject* g = GameObject::Create("H");
         g->transform()->setPosition({0, 1, 0});
         auto* c = g->AddComponent<eng::MeshCollider>();
         // Points are in the object's local space. With the object at y = 1 the hull spans y from
         // 1 to 2, and the probe at (-1, 1, 0) is nearest to the corner at (0, 1, 0).
         c->SetPoints({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
         return static_cast<eng::Collider*>(c);
       },
       {0.5f, 1.5f, 0.5f}, {1, 1, 1}, {-1, 1, 0}, {0, 1, 0}},
  };
  for (const GeometryCase& c : cases) {
    SCOPED_TRACE(c.what);
    eng::World w;
    eng::Collider* col = c.make();
    eng::Bounds b = col->bounds();
    EXPECT_NEAR(glm::length(b.center - c.boundsCenter), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(b.size() - c.boundsSize), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(col->ClosestPoint(c.probe) - c.nearest), 0.0f, 1e-3f);
    // Clamping each axis to the box gives the expected point, so a probe already inside comes back
    // unchanged.
    EXPECT_EQ(col->ClosestPointOnBounds(c.probe), glm::clamp(c.probe, b.min(), b.max()));
  }
}

TEST(Colliders, BoundsStayMeaningfulWhileDisabled) {
  eng::World w;
  auto* c = Box("B", {4, 2, 0})->GetComponent<eng::Collider>();
  // The ray below runs straight down through the box, so a miss shows that disabling removed it
  // from queries, while the bounds still have to follow the object's position.
  c->setEnabled(false);
  EXPECT_EQ(c->bounds().center, Vector3(4, 2, 0));
  eng::RaycastHit hit;
  EXPECT_FALSE(eng::Physics::Raycast(eng::Ray{{4, 10, 0}, {0, -1, 0}}, hit));
}

TEST(Colliders, SizeChangesAndScaleTakeEffect) {
  eng::World w;
  GameObject* g = Box("B", {0, 0, 0});
  auto* c = g->GetComponent<eng::BoxCollider>();
  eng::RaycastHit hit;
  eng::Ray down{{0, 10, 0}, {0, -1, 0}};
  ASSERT_TRUE(eng::Physics::Raycast(down, hit));
  // The top of a unit box at the origin is at y = 0.5, so the ray from y = 10 travels 9.5.
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  // Height 4 raises the top to y = 2 and shortens the ray to 8. No step lies between the setter
  // and the query, so the new size must count at once.
  c->setSize({1, 4, 1});
  ASSERT_TRUE(eng::Physics::Raycast(down, hit));
  EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);
  // Half of height 4 leaves the top at y = 1, a distance of 9. The scale is written straight into
  // the transform, and the step after it lets physics pick the change up before the query.
  g->transform()->localScale = {1, 0.5f, 1};
  Steps(w, 1);
  ASSERT_TRUE(eng::Physics::Raycast(down, hit));
  EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
  g->setLayer(9);
  Steps(w, 1);
  // Bit 0 stands for the layer the box has left and bit 9 for the one it joined, so the first ray
  // has to miss and the second has to hit.
  EXPECT_FALSE(eng::Physics::Raycast(down, hit, 100, 1 << 0));
  EXPECT_TRUE(eng::Physics::Raycast(down, hit, 100, 1 << 9));
  EXPECT_EQ(hit.collider->layer(), 9);
}

// The test reads constraints 112 back as FreezeRotation and direction 0 as the X axis. Both
// children have colliders but no Rigidbody, so the crate's body has to serve them.
const char* kCrate = R"({
  "name": "Crate", "layer": 22, "tag": "SlowObject",
  "transform": { "$type": "eng.Transform", "localPosition": [0, 3, 0] },
  "components": [
    { "$type": "eng.BoxCollider", "size": [2, 1, 1], "center": [0, 0.5, 0] },
    { "$type": "eng.Rigidbody", "mass": 3, "drag": 0.5, "useGravity": false, "constraints": 112 }
  ],
  "children": [
    { "name": "Sense", "layer": 22,
      "components": [ { "$type": "eng.SphereCollider", "radius": 2, "isTrigger": true } ] },
    { "name": "Handle",
      "components": [ { "$type": "eng.CapsuleCollider", "radius": 0.1, "height": 1, "direction": 0 } ] }
  ]
})";

TEST(Colliders, LoadFromPrefabsAndCopy) {
  eng::World w;
  GameObject* crate = eng::Prefab::Load(eng::Json::parse(kCrate), "crate.json");
  ASSERT_NE(crate, nullptr);
  auto* box = crate->GetComponent<eng::BoxCollider>();
  auto* rb = crate->GetComponent<eng::Rigidbody>();
  ASSERT_TRUE(box && rb);
  EXPECT_EQ(box->size(), Vector3(2, 1, 1));
  EXPECT_EQ(box->center(), Vector3(0, 0.5f, 0));
  EXPECT_EQ(rb->mass(), 3.0f);
  EXPECT_EQ(rb->drag(), 0.5f);
  EXPECT_FALSE(rb->useGravity());
  EXPECT_EQ(rb->constraints(), eng::RigidbodyConstraints::FreezeRotation);
  auto* sense = crate->transform()->Find("Sense")->gameObject()->GetComponent<eng::SphereCollider>();
  ASSERT_NE(sense, nullptr);
  EXPECT_TRUE(sense->isTrigger());
  // Sense has only a collider of its own, so the body must be found on its parent.
  EXPECT_EQ(sense->attachedRigidbody(), rb);
  auto* handle = crate->transform()->Find("Handle")->gameObject()->GetComponent<eng::CapsuleCollider>();
  EXPECT_EQ(handle->direction(), eng::CapsuleDirection::X);

  // It takes part at once: the stroke rays of layer 22 find it, tagged as loaded.
  eng::RaycastHit hit;
  // Triggers have to be ignored here: Sense is on layer 22 too, and its top at y = 5 would be met
  // first. The box's top is at 3 + 0.5 + 0.5 = 4, which gives the distance of 6 checked below.
  ASSERT_TRUE(eng::Physics::Raycast(eng::Ray{{0, 10, 0}, {0, -1, 0}}, hit, 100, 1 << 22,
                                    eng::QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider, box);
  EXPECT_TRUE(hit.collider->CompareTag("SlowObject"));
  EXPECT_EQ(hit.rigidbody(), rb);
  EXPECT_NEAR(hit.distance, 10 - 4.0f, 1e-3f);

  // A copy is a body of its own with the same settings.
  GameObject* copy = eng::Instantiate(crate, Vector3{10, 3, 0}, eng::Quat::identity);
  auto* copyBody = copy->GetComponent<eng::Rigidbody>();
  EXPECT_EQ(copyBody->mass(), 3.0f);
  EXPECT_EQ(copy->GetComponent<eng::BoxCollider>()->size(), Vector3(2, 1, 1));
  // Only the copy is set moving. Ten steps of 0.02 at speed 1, slightly slowed by drag 0.5, carry
  // it about 0.19 past x = 10, while the original must stay at x = 0.
  copyBody->setVelocity({1, 0, 0});
  Steps(w, 10);
  EXPECT_NEAR(crate->transform()->position().x, 0.0f, 1e-5f);
  EXPECT_GT(copy->transform()->position().x, 10.1f);

  // Saving writes the fields back under the same names.
  eng::Json doc = eng::Prefab::Save(crate);
  std::string text = doc.dump();
  // The search is for key names, not values. The radius and direction keys belong to the colliders
  // of the children, so finding them shows that saving reaches the children as well.
  for (const char* field : {"\"size\"", "\"center\"", "\"isTrigger\"", "\"mass\"", "\"useGravity\"", "\"constraints\"",
                            "\"radius\"", "\"direction\""})
    EXPECT_NE(text.find(field), std::string::npos) << field;
}

TEST(Colliders, BadValuesInADocumentAreReportedOnce) {
  eng::World w;
  // The capture has to be open before the load, or messages logged while loading would be missed.
  eng::ScopedLogCapture log(eng::LogLevel::Warning);
  GameObject* g = eng::Prefab::Load(eng::Json::parse(R"({
    "name": "Wobbly",
    "components": [ { "$type": "eng.SphereCollider", "radius": -1 }, { "$type": "eng.Rigidbody", "mass": 0 } ]
  })"),
                                    "wobbly.json");
  // Several steps run so that a complaint repeated on each step would raise the collider's
  // problemCount above the 1 expected at the end.
  Steps(w, 3);
  EXPECT_TRUE(log.contains("Wobbly (eng.Rigidbody): mass 0 is not a positive number; using 1")) << log.text();
  EXPECT_TRUE(log.contains("Wobbly (eng.SphereCollider): radius -1 is negative; using 1")) << log.text();
  EXPECT_EQ(g->GetComponent<eng::Rigidbody>()->mass(), 1.0f);
  EXPECT_EQ(g->GetComponent<eng::SphereCollider>()->problemCount(), 1);
}

}  // namespace
}  // namespace physicstest
