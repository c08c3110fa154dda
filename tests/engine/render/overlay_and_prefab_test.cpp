// The overlay hook the canvas layer draws through, and render components
// loading from prefab documents.
#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/render/default_assets.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/particle_system.h"

namespace eng {
namespace {

// Checks how overlay triangles are batched, how per-camera callbacks are ordered, moved and
// dropped, and how render components load from a prefab document. The first tests fill an
// OverlayDrawList directly; the hook tests register callbacks with the world's Overlays and run
// them through Collect, as a camera's frame would. The prefab tests parse JSON, load it and
// compare fields, then look at shared and private materials. Quad supplies six unindexed vertices,
// two triangles that repeat two corners, so one quad adds 6 indices and 2 triangles to a list.
std::vector<OverlayVertex> Quad(float x0, float y0, float x1, float y1) {
  return {{{x0, y1, 0}}, {{x1, y1, 0}}, {{x1, y0, 0}}, {{x1, y0, 0}}, {{x0, y0, 0}}, {{x0, y1, 0}}};
}

TEST(OverlayDrawList, RunsSharingStateMergeAndStateChangesSplit) {
  OverlayDrawList d;
  Texture a(1, 1), b(1, 1);
  auto q = Quad(0, 0, 10, 10);
  d.AddTriangles(&a, q);
  d.AddTriangles(&a, q);
  ASSERT_EQ(d.commands().size(), 1u);
  EXPECT_EQ(d.commands()[0].indexCount, 12u);
  d.AddTriangles(&b, q);
  d.SetScissor(Rect(0, 0, 5, 5));
  d.AddTriangles(&b, q);
  d.SetWorldSpace(glm::translate(Matrix4x4(1.0f), Vector3(1, 2, 3)));
  d.AddTriangles(&b, q);
  // The runs are: both quads with the first texture merged, the second texture alone, the same
  // with a scissor, and the same again in world space. Five quads in all make the 10 triangles.
  ASSERT_EQ(d.commands().size(), 4u);
  EXPECT_TRUE(d.commands()[2].scissor);
  EXPECT_FALSE(d.commands()[3].pixelSpace);
  EXPECT_TRUE(d.commands()[3].scissor);  // state carries until changed
  EXPECT_EQ(d.triangleCount(), 10u);
}

TEST(OverlayDrawList, DropsPartialAndOutOfRangeTriangles) {
  OverlayDrawList d;
  auto q = Quad(0, 0, 1, 1);
  d.AddTriangles(nullptr, std::span<const OverlayVertex>(q.data(), 5));  // one whole triangle
  EXPECT_EQ(d.triangleCount(), 1u);
  // The middle triple names vertex 99 of six and is dropped by itself; its neighbours stay, taking
  // the total from 1 to 3.
  std::vector<uint32_t> idx = {0, 1, 2, 0, 1, 99, 3, 4, 5};
  d.AddIndexed(nullptr, q, idx);
  EXPECT_EQ(d.triangleCount(), 3u);
  // An offset of 3 and not 5 shows that the two leftover vertices of the partial triangle were not
  // stored.
  EXPECT_EQ(d.indices().back(), 3u + 5u);  // offset past the first batch's vertices
  std::vector<uint32_t> bad = {7, 8, 9};
  d.AddIndexed(nullptr, q, bad);
  // A batch with no usable triangle adds no command. The earlier two share texture and state, so
  // they form one.
  EXPECT_EQ(d.commands().size(), 1u);
}

class OverlayHook : public ::testing::Test {
 protected:
  Camera* MakeCamera(const char* name) { return GameObject::Create(name)->AddComponent<Camera>(); }
  World world;
};

TEST_F(OverlayHook, CallbacksRunPerCameraInOrderAndMayRemoveThemselves) {
  Camera* main = MakeCamera("Main");
  Camera* ui = MakeCamera("UI");
  Overlays& o = Overlays::Of(world);
  std::vector<std::string> calls;
  o.Add(ui, [&](Camera&, OverlayDrawList&) { calls.push_back("ui 5"); }, 5);
  // Declared ahead of Add because the callback captures it by reference and needs the id that Add
  // returns. It is filled in before any Collect runs the callback.
  int self = 0;
  self = o.Add(ui, [&](Camera&, OverlayDrawList&) {
    calls.push_back("ui -1 once");
    o.Remove(self);
  }, -1);
  o.Add(ui, [&](Camera&, OverlayDrawList& d) {
    calls.push_back("ui 5 later");
    EXPECT_TRUE(d.commands().empty() || d.commands().back().pixelSpace);
    d.SetWorldSpace(Matrix4x4(1.0f));  // does not leak into the next callback
  }, 5);
  o.Add(main, [&](Camera&, OverlayDrawList&) { calls.push_back("main"); });
  OverlayDrawList d;
  o.Collect(*ui, d);
  o.Collect(*ui, d);
  // Lower order numbers run first and equal ones in the order added. The second Collect lacks the
  // callback that removed itself, and the main camera's callback does not run for the UI camera.
  EXPECT_EQ(calls, (std::vector<std::string>{"ui -1 once", "ui 5", "ui 5 later", "ui 5", "ui 5 later"}));
  EXPECT_EQ(o.count(), 3);
}

TEST_F(OverlayHook, CallbacksOfDestroyedCamerasAreDropped) {
  Camera* cam = MakeCamera("Gone");
  Overlays& o = Overlays::Of(world);
  int calls = 0;
  int id = o.Add(cam, [&](Camera&, OverlayDrawList&) { ++calls; });
  EXPECT_NE(id, 0);
  // A null camera is refused with id 0, which is why a valid id must differ from 0.
  EXPECT_EQ(o.Add(nullptr, [&](Camera&, OverlayDrawList&) { ++calls; }), 0);
  Camera* other = MakeCamera("Other");
  // Moves the callback to another camera under the same id, so collecting for the first camera no
  // longer calls it.
  EXPECT_TRUE(o.Rebind(id, other, 0));
  OverlayDrawList d;
  o.Collect(*cam, d);
  EXPECT_EQ(calls, 0);
  o.Collect(*other, d);
  EXPECT_EQ(calls, 1);
  Destroy(other->gameObject());
  // Destruction is completed by the frame, after which the entry bound to the dead camera must be
  // gone.
  world.Frame(0.016f);
  Camera* third = MakeCamera("Third");
  o.Collect(*third, d);
  EXPECT_EQ(o.count(), 0);
}

TEST(RenderPrefabs, ComponentsLoadTheirFieldsAndAssetsByName) {
  World world;
  // Needed before loading, so that names such as RoundedCube and Default-Material in the document
  // resolve to assets.
  DefaultAssets::InstallLocators();
  Json doc = Json::parse(R"({
    "name": "Effect",
    "components": [
      {"$type": "eng.MeshFilter", "sharedMesh": "RoundedCube"},
      {"$type": "eng.MeshRenderer", "sharedMaterials": ["Default-Material"], "sortingOrder": 2},
      {"$type": "eng.ParticleSystem", "main": {"duration": 2, "loop": false, "startSize": {"min": 0.1, "max": 0.3},
         "startColor": [1, 0, 0, 1], "simulationSpace": 1},
       "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 12}]},
       "overLifetime": {"colorEnabled": true, "color": {"colorKeys": [{"color": [1, 1, 1, 1], "time": 0}],
                        "alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 0, "time": 1}]}},
       "renderMode": 4, "mesh": "Cube"}
    ],
    "children": [{"name": "Line", "components": [
      {"$type": "eng.LineRenderer", "positions": [[0, 0, 0], [1, 2, 3]], "startWidth": 0.1, "endWidth": 0.1}]}]
  })");
  // Opened before the load so that a complaint naming the document is caught; finding none means
  // every field was accepted.
  ScopedLogCapture log;
  GameObject* g = Prefab::Load(doc, "effect.prefab.json");
  ASSERT_TRUE(g);
  EXPECT_FALSE(log.contains("effect.prefab.json")) << log.text();
  EXPECT_EQ(g->GetComponent<MeshFilter>()->sharedMesh->name(), "RoundedCube");
  MeshRenderer* mr = g->GetComponent<MeshRenderer>();
  ASSERT_EQ(mr->sharedMaterials.size(), 1u);
  EXPECT_EQ(mr->sharedMaterial()->name(), "Default-Material");
  EXPECT_EQ(mr->sortingOrder, 2);
  ParticleSystem* ps = g->GetComponent<ParticleSystem>();
  EXPECT_FLOAT_EQ(ps->main.duration, 2);
  EXPECT_FALSE(ps->main.loop);
  EXPECT_FLOAT_EQ(ps->main.startSize.max, 0.3f);
  // Enumerations are stored as numbers in the document: 1 here is World, and the render mode 4
  // below is Mesh.
  EXPECT_EQ(ps->main.simulationSpace, ParticleSystemSimulationSpace::World);
  ASSERT_EQ(ps->emission.bursts.size(), 1u);
  EXPECT_EQ(ps->emission.bursts[0].count, 12);
  // The alpha keys fall from 1 at time 0 to 0 at time 1, so halfway the blend is 0.5.
  EXPECT_FLOAT_EQ(ps->overLifetime.color.Evaluate(0.5f).a, 0.5f);
  EXPECT_EQ(ps->renderMode, ParticleSystemRenderMode::Mesh);
  EXPECT_TRUE(ps->isPlaying());  // played on awake, after its fields were read
  LineRenderer* line = g->transform()->Find("Line")->gameObject()->GetComponent<LineRenderer>();
  EXPECT_EQ(line->GetPosition(1), Vector3(1, 2, 3));

  // Copies carry the same settings and asset references.
  GameObject* copy = Instantiate(g);
  // The mesh is compared by reference: a copied object points at the same asset and does not
  // duplicate it.
  EXPECT_EQ(copy->GetComponent<MeshFilter>()->sharedMesh, g->GetComponent<MeshFilter>()->sharedMesh);
  EXPECT_EQ(copy->GetComponent<ParticleSystem>()->emission.bursts[0].count, 12);
}

TEST(RenderPrefabs, MaterialInstancesLeaveTheSharedMaterialAlone) {
  World world;
  auto shared = Material::Create("Shared", "Orvane/Flat", Color(0, 1, 0));
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  for (GameObject* g : {a, b}) g->AddComponent<MeshRenderer>()->sharedMaterials = {shared};
  // The first call to material() makes a private copy for this renderer and later calls return it,
  // so tinting it leaves the shared material and the other renderer green.
  Material* own = a->GetComponent<MeshRenderer>()->material();
  own->setColor(Color(1, 0, 0));
  EXPECT_EQ(a->GetComponent<MeshRenderer>()->material(), own);  // made once
  EXPECT_EQ(own->name(), "Shared (Instance)");
  EXPECT_EQ(shared->color(), Color(0, 1, 0));
  EXPECT_EQ(b->GetComponent<MeshRenderer>()->sharedMaterial(), shared);
  // Assigning a shared material discards the private copy, even when it is the same material as
  // before.
  a->GetComponent<MeshRenderer>()->setSharedMaterial(shared);
  // A fresh copy of the new shared material, not the old tinted one.
  EXPECT_EQ(a->GetComponent<MeshRenderer>()->material()->color(), Color(0, 1, 0));
}

}  // namespace
}  // namespace eng
