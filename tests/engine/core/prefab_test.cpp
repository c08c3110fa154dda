/*
 * Loads prefabs from JSON, saves them, copies live objects and looks up named templates, checking
 * that fields and references survive each path. Most tests start from the same turret document,
 * whose Linker component has a field of each kind and refers to objects deeper in the tree.
 * References are the delicate part: loading turns paths into live objects, saving turns them back
 * into paths, and copying must redirect those that point inside the copied tree. Bad content has
 * to be logged while the rest still loads.
 */
#include <gtest/gtest.h>

#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "test_components.h"

using coretest::Linker;
using coretest::Probe;
using eng::GameObject;
using eng::Json;

namespace {
// References are written as paths from the turret: "Barrel/Muzzle" is a grandchild and the empty
// path is the turret itself. Linker comes before the children it names, so its references cannot
// be resolved while it is being read.
const char* kTurret = R"({
  "name": "Turret", "tag": "GimmickObject", "layer": 22, "active": true,
  "transform": { "localPosition": [1, 2, 3], "localRotation": [0, 90, 0] },
  "components": [
    { "$type": "coretest.Linker",
      "target": { "ref": "Barrel/Muzzle" },
      "probe": { "ref": "Barrel", "component": "coretest.Probe" },
      "many": [ { "ref": "" }, { "ref": "Barrel" }, null ],
      "stats": { "health": 7, "levels": [1, 2, 3] },
      "history": [ { "speed": 0.25 }, {} ],
      "mode": 1, "offset": [0.5, 0, -1], "tint": "#ff8000", "flag": true }
  ],
  "children": [
    { "name": "Barrel",
      "components": [ { "$type": "coretest.Probe", "label": "barrel", "$enabled": false } ],
      "children": [ { "name": "Muzzle", "active": false } ] }
  ]
})";
}  // namespace

class PrefabTest : public ::testing::Test {
 protected:
  // Probes of earlier tests wrote to the same static journal, and the wake checks compare its
  // whole content.
  void SetUp() override { Probe::journal().clear(); }
  eng::World world;
};

TEST_F(PrefabTest, LoadsEveryKindOfField) {
  GameObject* g = eng::Prefab::Load(Json::parse(kTurret), "turret.prefab.json");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->tag(), "GimmickObject");
  EXPECT_EQ(g->layer(), 22);
  auto* l = g->GetComponent<Linker>();
  ASSERT_NE(l, nullptr);
  GameObject* muzzle = g->transform()->Find("Barrel/Muzzle")->gameObject();
  EXPECT_EQ(l->target.get(), muzzle);
  EXPECT_FALSE(muzzle->activeSelf());
  EXPECT_EQ(l->probe.get(), g->transform()->Find("Barrel")->gameObject()->GetComponent<Probe>());
  EXPECT_FALSE(l->probe->enabled());
  ASSERT_EQ(l->many.size(), 3u);
  EXPECT_EQ(l->many[0].get(), g);
  // A null entry stays in the list as an empty reference, so the size is still 3 and later entries
  // keep their index.
  EXPECT_FALSE(l->many[2]);
  EXPECT_EQ(l->stats.health, 7);
  EXPECT_FLOAT_EQ(l->stats.speed, 1.5f) << "absent fields keep their default";
  EXPECT_EQ(l->stats.levels, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(l->history.size(), 2u);
  EXPECT_FLOAT_EQ(l->history[0].speed, 0.25f);
  EXPECT_EQ(l->mode, coretest::Mode::Run);
  // The tint "#ff8000" has 0x80 = 128 for green, which becomes 128 / 255, about 0.502.
  EXPECT_FLOAT_EQ(l->tint.g, 128.0f / 255.0f);
  EXPECT_TRUE(l->flag);
  // The yaw of 90 degrees in the document turns forward from +Z to +X.
  EXPECT_NEAR(g->transform()->forward().x, 1.0f, 1e-5f);
}

TEST_F(PrefabTest, ComponentsWakeOnlyOnceTheWholeTreeIsRead) {
  // The barrel's probe is disabled; its Awake still runs, after references are set.
  eng::Prefab::Load(Json::parse(kTurret), "turret");
  // The label "barrel" instead of "probe" shows that fields were filled before Awake ran. No
  // OnEnable follows, as the component is disabled.
  EXPECT_EQ(Probe::journal(), (std::vector<std::string>{"barrel.Awake"}));
}

TEST_F(PrefabTest, SaveLoadSaveIsStable) {
  GameObject* g = eng::Prefab::Load(Json::parse(kTurret), "turret");
  Json first = eng::Prefab::Save(g);
  GameObject* again = eng::Prefab::Load(first, "again");
  Json second = eng::Prefab::Save(again);
  // Compares the two saves with each other and not with the source text, which leaves out fields
  // that have defaults.
  EXPECT_EQ(first.dump(2), second.dump(2));
  EXPECT_EQ(first["components"][0]["target"]["ref"], "Barrel/Muzzle");
}

TEST_F(PrefabTest, DuplicateSiblingNamesGetDistinctPaths) {
  GameObject* root = GameObject::Create("root");
  GameObject* first = GameObject::Create("Door");
  GameObject* second = GameObject::Create("Door");
  first->transform()->SetParent(root->transform());
  second->transform()->SetParent(root->transform());
  auto* l = root->AddComponent<Linker>();
  // Points at the second "Door" on purpose: a path made of names alone would lead the copy to the
  // first one.
  l->target = second;
  GameObject* copy = eng::Instantiate(root);
  EXPECT_EQ(copy->GetComponent<Linker>()->target.get(), copy->transform()->GetChild(1)->gameObject());
}

TEST_F(PrefabTest, BadContentIsReportedAndLoadingGoesOn) {
  // Mixes an unknown key, an unknown component type, a number where text belongs, an unknown
  // field, a path to nothing and a number too large for an int.
  const char* doc = R"({
    "name": "Broken", "colour": "red",
    "components": [
      { "$type": "Nope.Missing", "x": 1 },
      { "$type": "coretest.Probe", "label": 5, "hits": 2, "speed": 3 },
      { "$type": "coretest.Linker", "target": { "ref": "Nowhere" }, "stats": { "health": 1e20 } }
    ]
  })";
  eng::ScopedLogCapture log(eng::LogLevel::Warning);
  GameObject* g = eng::Prefab::Load(Json::parse(doc), "broken.prefab.json");
  ASSERT_NE(g, nullptr);
  auto* p = g->GetComponent<Probe>();
  ASSERT_NE(p, nullptr);
  // The rejected value leaves the default in place, and the next field, hits, is still read.
  EXPECT_EQ(p->label, "probe");
  EXPECT_EQ(p->hits, 2);
  auto* l = g->GetComponent<Linker>();
  ASSERT_NE(l, nullptr);
  EXPECT_FALSE(l->target);
  // 1e20 does not fit into an int, so health keeps its default of 3.
  EXPECT_EQ(l->stats.health, 3);
  for (const char* expected : {"broken.prefab.json", "colour", "Nope.Missing", "label", "speed", "Nowhere",
                               "stats.health"})
    EXPECT_TRUE(log.contains(expected)) << expected << " not in:\n" << log.text();
}

TEST_F(PrefabTest, CopyRemapsInsideReferencesAndKeepsOutsideOnes) {
  GameObject* outside = GameObject::Create("outside");
  GameObject* g = eng::Prefab::Load(Json::parse(kTurret), "turret");
  auto* l = g->GetComponent<Linker>();
  // This object is not part of the turret's tree, so the copy has no counterpart for it and must
  // refer to the same one.
  l->many.push_back(outside);
  // Changed after loading, so a copy made from the document would show 0.5, 0, -1 instead.
  l->offset = {9, 9, 9};

  GameObject* copy = eng::Instantiate(g);
  EXPECT_EQ(copy->name(), "Turret(Clone)");
  auto* lc = copy->GetComponent<Linker>();
  EXPECT_EQ(lc->target.get(), copy->transform()->Find("Barrel/Muzzle")->gameObject());
  EXPECT_NE(lc->target.get(), l->target.get());
  EXPECT_EQ(lc->many[0].get(), copy);
  EXPECT_EQ(lc->many.back().get(), outside);
  EXPECT_EQ(lc->offset, eng::Vector3(9, 9, 9)) << "live values are copied, not the document's";
  // The suffix is added to the current name each time, so a copy of a copy carries it twice.
  EXPECT_EQ(eng::Instantiate(copy)->name(), "Turret(Clone)(Clone)");
}

TEST_F(PrefabTest, CopiesOfAComponentAndUnderAParent) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->localPosition = {100, 0, 0};
  GameObject* g = eng::Prefab::Load(Json::parse(kTurret), "turret");
  // Passing a component copies its whole object and returns the matching component of the copy.
  // The local position is kept, so under a parent at x = 100 the world x is 101.
  Linker* copy = eng::Instantiate(g->GetComponent<Linker>(), parent->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform()->parent(), parent->transform());
  EXPECT_EQ(copy->transform()->localPosition, eng::Vector3(1, 2, 3));
  EXPECT_EQ(copy->transform()->position(), eng::Vector3(101, 2, 3));
}

TEST_F(PrefabTest, TemplatesAreNamedSleepAndAreCopiedAwake) {
  auto& lib = eng::PrefabLibrary::current();
  // The document has no name, so the object takes the last part of its key, "Spark".
  lib.Add("Effects/Spark", Json::parse(R"({"components":[{"$type":"coretest.Probe","label":"spark"}]})"));
  lib.Add("Gun", Json::parse(R"({"name":"Gun","components":[{"$type":"coretest.Linker",
                               "templateRef":{"prefab":"Effects/Spark"}}]})"));
  GameObject* gun = lib.Get("Gun");
  ASSERT_NE(gun, nullptr);
  // Templates stay inactive, which keeps them from waking and from being found by name.
  EXPECT_FALSE(gun->activeInHierarchy());
  EXPECT_EQ(GameObject::Find("Gun"), nullptr);
  EXPECT_TRUE(Probe::journal().empty()) << "templates never wake";
  GameObject* spark = lib.Get("Effects/Spark");
  EXPECT_EQ(spark->name(), "Spark");
  EXPECT_EQ(gun->GetComponent<Linker>()->templateRef.get(), spark);

  GameObject* live = eng::Instantiate(gun);
  EXPECT_TRUE(live->activeInHierarchy());
  // The reference leads to another template, outside the copied tree, so the copy shares it and a
  // save can write it as a prefab name again.
  EXPECT_EQ(live->GetComponent<Linker>()->templateRef.get(), spark);
  EXPECT_EQ(eng::Prefab::Save(live)["components"][0]["templateRef"]["prefab"], "Effects/Spark");
  EXPECT_EQ(lib.Get("Missing"), nullptr);
}

// The test gives its three fields the same object reference. The arm and probe fields receive that
// object's Transform and Probe; missing stays empty because the object has no Linker.
class TransformHolder : public eng::Component {
  ENG_COMPONENT(TransformHolder, eng::Component)
 public:
  eng::Ref<eng::Transform> arm;
  eng::Ref<Probe> probe;
  eng::Ref<Linker> missing;
  ENG_FIELDS(TransformHolder, arm, probe, missing)
};
ENG_REGISTER(TransformHolder)

TEST_F(PrefabTest, AnObjectReferenceFillsAComponentFieldWithItsComponent) {
  const char* doc = R"({"components": [{"$type": "TransformHolder", "arm": {"ref": "Arm"},
                        "probe": {"ref": "Arm"}, "missing": {"ref": "Arm"}}],
                        "children": [{"name": "Arm", "components": [{"$type": "coretest.Probe"}]}]})";
  eng::ScopedLogCapture log(eng::LogLevel::Warning);
  GameObject* g = eng::Prefab::Load(Json::parse(doc), "holder");
  auto* h = g->GetComponent<TransformHolder>();
  GameObject* arm = g->transform()->Find("Arm")->gameObject();
  EXPECT_EQ(h->arm.get(), arm->transform());
  EXPECT_EQ(h->probe.get(), arm->GetComponent<Probe>());
  EXPECT_FALSE(h->missing);
  EXPECT_TRUE(log.contains("another type")) << "an object without the component is still reported";
}
