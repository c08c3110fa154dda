/*
 * Checks the helpers that find, tag, clone, activate and reset objects in a scene tree, addressed
 * by name, by path or by component. The fixture builds one small tree for each test, with repeated
 * names and inactive branches, so that a wrong search order shows up as a different object.
 * Searches by name walk the tree in depth, while searches by path follow exact steps from the
 * root. Bad input, such as a null root, an empty path or an unknown layer, is expected to give
 * null or change nothing.
 */
#include "game/frame/util/extend_method_scene_object.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/frame/util/transform_utility.h"

namespace utiltest {
class Slot : public eng::Component {
  ENG_COMPONENT(Slot, eng::Component)
};
ENG_REGISTER(Slot)
class Marker : public eng::Component {
  ENG_COMPONENT(Marker, eng::Component)
};
ENG_REGISTER(Marker)
}  // namespace utiltest

namespace {

using eng::GameObject;
using eng::Transform;
using utiltest::Slot;
namespace X = Orvane::ExtendMethodSceneObject;
namespace TU = Orvane::TransformUtility;

// Passing false to SetParent keeps the local placement instead of the world one. Children are
// added in call order, and the depth-first expectations rest on that order.
GameObject* Child(GameObject* parent, const char* name, bool active = true) {
  GameObject* g = GameObject::Create(name);
  g->transform()->SetParent(parent->transform(), false);
  g->SetActive(active);
  return g;
}

// A tree where the same name sits at several depths, some inactive:
//   root
//   ├─ A
//   │  ├─ Target        (inactive)        "A/Target"
//   │  └─ B
//   │     └─ Target                       "A/B/Target"
//   ├─ Hidden         (inactive)
//   │  └─ Deep                            active itself, inactive in the hierarchy
//   └─ Target                             "Target"
class SceneTreeTest : public ::testing::Test {
 public:
  // A is added before the root's own Target, so a depth-first search must meet both targets below
  // A before that one. Swapping these calls would change the expected results.
  void SetUp() override {
    root = GameObject::Create("root");
    GameObject* a = Child(root, "A");
    aTarget = Child(a, "Target", false);
    GameObject* b = Child(a, "B");
    abTarget = Child(b, "Target");
    GameObject* hidden = Child(root, "Hidden", false);
    deep = Child(hidden, "Deep");
    target = Child(root, "Target");
  }
  // The world is a member, so it exists before SetUp creates the first object and lasts until the
  // test is over.
  eng::World world;
  GameObject* root = nullptr;
  GameObject* aTarget = nullptr;
  GameObject* abTarget = nullptr;
  GameObject* deep = nullptr;
  GameObject* target = nullptr;
};

TEST_F(SceneTreeTest, FindChildObjectIsDepthFirstWithOrWithoutInactive) {
  struct Case {
    const char* name;
    bool includeInactive;
    GameObject* SceneTreeTest::*expected;  // nullptr member: nothing found
  };
  // With inactive objects the search enters A and stops at its first child. Without them it skips
  // that child, goes on into B and still finds a Target before the root's own. Deep fails the
  // active search although its own switch is on, because Hidden above it is off. The row for
  // "root" shows that the search includes the object it starts from.
  const Case cases[] = {
      {"Target", true, &SceneTreeTest::aTarget},
      {"Target", false, &SceneTreeTest::abTarget},
      {"Deep", true, &SceneTreeTest::deep},
      {"Deep", false, nullptr},
      {"root", false, &SceneTreeTest::root},
      {"Nothing", true, nullptr},
      {"", true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.includeInactive ? " with inactive" : " active only"));
    // A null member pointer must not be applied to an object, so rows that expect nothing are
    // turned into a plain null first.
    GameObject* expected = c.expected ? this->*c.expected : nullptr;
    EXPECT_EQ(X::FindChildObject(root, c.name, c.includeInactive), expected);
  }
  EXPECT_EQ(X::FindChildObject(nullptr, "Target", true), nullptr);
  EXPECT_EQ(X::FindChildObject(root->transform(), "Target", false), abTarget) << "a component as the root";
}

TEST_F(SceneTreeTest, FindChildRecursiveSearchesInsideEachChildBeforeTheNext) {
  EXPECT_EQ(TU::FindChildRecursive(root->transform(), "Target"), aTarget->transform());
  EXPECT_EQ(TU::FindChildRecursive(root->transform(), "Deep"), deep->transform()) << "inactive ones count";
  EXPECT_EQ(TU::FindChildRecursive(root->transform(), "root"), nullptr) << "descendants only";
  EXPECT_EQ(TU::FindChildRecursive(root->transform(), ""), nullptr);
  EXPECT_EQ(TU::FindChildRecursive(nullptr, "Target"), nullptr);
}

TEST_F(SceneTreeTest, GetChildObjectByPath) {
  struct Case {
    const char* path;
    GameObject* SceneTreeTest::*expected;
  };
  // The path "Target" gives the root's direct child, where the search by name gave one deeper in
  // A. A path also reaches through the inactive Hidden. An empty path or a lone slash gives null,
  // not the root itself.
  const Case cases[] = {
      {"A/B/Target", &SceneTreeTest::abTarget}, {"Target", &SceneTreeTest::target},
      {"Hidden/Deep", &SceneTreeTest::deep},    {"A/Missing", nullptr},
      {"", nullptr},                            {"/", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(X::GetChildObject(root, c.path), c.expected ? this->*c.expected : nullptr);
  }
  EXPECT_EQ(X::GetChildObject(nullptr, "A"), nullptr);
}

TEST_F(SceneTreeTest, ChildComponentsByPath) {
  // The object at this path exists but has no Slot yet, so null here means a missing component and
  // not a missing child.
  EXPECT_EQ(X::GetChildComponent<Slot>(root, "A/B"), nullptr);
  Slot* s = X::AddChildComponent<Slot>(root, "A/B");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->gameObject()->name(), "B");
  EXPECT_EQ(X::GetChildComponent<Slot>(root, "A/B"), s);
  EXPECT_EQ(X::AddChildComponent<Slot>(root, "A/Missing"), nullptr);
  EXPECT_EQ(X::AddChildComponent<Slot>(nullptr, "A"), nullptr);
  EXPECT_EQ(X::AddChildComponent<Slot>(root, ""), nullptr) << "an empty path adds nothing to the root";
  EXPECT_EQ(root->GetComponent<Slot>(), nullptr);
}

TEST(SceneTree, GetChildComponentsStopsAtTheFirstMissingNumber) {
  struct Case {
    const char* what;
    std::vector<int> numbers;   // children Item<n> with a Slot
    std::vector<int> bare;      // children Item<n> without one
    size_t expected;
  };
  // For 0, 1 and 3 the run breaks at the missing 2, which leaves two. In the fourth row Item1
  // exists without a Slot and ends the run just as a gap would, leaving only Item0. The last row
  // makes 101 children but expects 100, because the numbering is followed no further than 99.
  const Case cases[] = {
      {"0, 1, 3", {0, 1, 3}, {}, 2},
      {"none", {}, {}, 0},
      {"starts at 1", {1, 2}, {}, 0},
      {"a child without the component ends the run", {0, 2}, {1}, 1},
      {"0 to 99 and beyond", [] { std::vector<int> v; for (int i = 0; i <= 100; ++i) v.push_back(i); return v; }(), {}, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::World world;
    GameObject* root = GameObject::Create("root");
    GameObject* panel = Child(root, "Panel");
    // Slots are stored under their own number, and 200 places leave room for the highest, 100.
    // Since a run starts at 0 and has no gaps, got[i] can be compared with made[i] directly.
    std::vector<Slot*> made(200, nullptr);
    for (int n : c.numbers) made[n] = Child(panel, ("Item" + std::to_string(n)).c_str())->AddComponent<Slot>();
    for (int n : c.bare) Child(panel, ("Item" + std::to_string(n)).c_str());
    std::vector<Slot*> got = X::GetChildComponents<Slot>(root, "Panel/Item");
    ASSERT_EQ(got.size(), c.expected);
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], made[i]) << "in number order";
  }
}

TEST_F(SceneTreeTest, SetLayerByNumberAndByName) {
  // This name resolves to layer 22. The list below includes aTarget and deep, so inactive objects
  // and those under an inactive parent must be reached too.
  X::SetLayerWithChildren(root, "CutObject");
  for (GameObject* g : {root, aTarget, abTarget, deep, target}) EXPECT_EQ(g->layer(), 22) << g->name();

  struct Case {
    const char* what;
    std::function<void()> act;
  };
  // The tree is already on layer 22, so a wrong write to another layer would show on the root or
  // on Deep. The first name differs from the real one only in the case of a letter, which is
  // enough to make it unknown. The numbers lie just outside the valid range of 0 to 31.
  const Case untouched[] = {
      {"unknown layer name", [&] { X::SetLayerWithChildren(root, "Cutobject"); }},
      {"empty layer name", [&] { X::SetLayerWithChildren(root, ""); }},
      {"negative layer", [&] { X::SetLayerchildren(root, -1); }},
      {"layer past 31", [&] { TU::SetLayerRecursive(root->transform(), 32); }},
      {"missing root", [&] { X::SetLayerWithChildren(nullptr, "UI"); }},
  };
  for (const Case& c : untouched) {
    SCOPED_TRACE(c.what);
    c.act();
    EXPECT_EQ(root->layer(), 22);
    EXPECT_EQ(deep->layer(), 22);
  }

  TU::SetLayerRecursive(aTarget->transform(), 5);
  EXPECT_EQ(aTarget->layer(), 5);
  EXPECT_EQ(abTarget->layer(), 22) << "a sibling's subtree is left alone";
  // Zero is the lowest valid layer and must not be taken for "no layer".
  X::SetLayerchildren(root, 0);
  EXPECT_EQ(deep->layer(), 0);
}

TEST_F(SceneTreeTest, AddObjectsUnderTheRootOrAPath) {
  GameObject* tmpl = GameObject::Create("Coin");
  tmpl->transform()->localPosition = {1, 2, 3};
  // Moving the root separates local from world placement. A clone that kept the template's world
  // position would end up with a shifted local x instead of 1.
  root->transform()->localPosition = {10, 0, 0};

  GameObject* c = X::AddChildObject(root, "A/B", tmpl);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->name(), "Coin(Clone)");
  // The fixture keeps no pointer to B, so B is reached as the parent of abTarget.
  EXPECT_EQ(c->transform()->parent(), abTarget->transform()->parent());
  EXPECT_EQ(c->transform()->localPosition, eng::Vector3(1, 2, 3)) << "the template's local placement";

  GameObject* d = X::AddObject(root, tmpl);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->transform()->parent(), root->transform());

  EXPECT_EQ(X::AddChildObject(root, "Missing", tmpl), nullptr);
  EXPECT_EQ(X::AddChildObject(root, "", tmpl), nullptr);
  EXPECT_EQ(X::AddObject(nullptr, tmpl), nullptr);
  EXPECT_EQ(X::AddObject(root, nullptr), nullptr);

  std::vector<eng::Ref<GameObject>> templates{eng::Ref<GameObject>(tmpl), eng::Ref<GameObject>()};
  std::vector<GameObject*> many = X::AddObject(root, templates);
  ASSERT_EQ(many.size(), 2u);
  EXPECT_NE(many[0], nullptr);
  EXPECT_EQ(many[1], nullptr) << "entries line up with their templates";
  // The same template may be listed twice, and the result still has one entry for each place in
  // the list.
  std::vector<GameObject*> raw{tmpl, tmpl};
  std::vector<GameObject*> under = X::AddChildObject(root, "A", raw);
  ASSERT_EQ(under.size(), 2u);
  EXPECT_EQ(under[1]->transform()->parent()->gameObject()->name(), "A");
}

TEST_F(SceneTreeTest, RootActivationAndReset) {
  EXPECT_EQ(X::GetRoot(abTarget), root);
  EXPECT_EQ(X::GetRoot(root), root);
  EXPECT_EQ(X::GetRoot(deep->transform()), root);
  EXPECT_EQ(X::GetRoot(nullptr), nullptr);

  Slot* s = target->AddComponent<Slot>();
  // The component passed in stands for its object, so it is the object's own switch that changes.
  X::SetActive(s, false);
  EXPECT_FALSE(target->activeSelf());
  X::SetActive(s, true);
  EXPECT_TRUE(target->activeSelf());
  X::SetActive(nullptr, false);

  Transform* t = abTarget->transform();
  // Position, rotation and scale all start away from their neutral values, so a reset that missed
  // one of them would fail.
  t->localPosition = {1, 2, 3};
  t->setLocalEulerAngles({10, 20, 30});
  t->localScale = {2, 2, 2};
  X::ResetTransform(t);
  EXPECT_EQ(t->localPosition, eng::Vector3(0, 0, 0));
  EXPECT_EQ(t->localRotation, eng::Quat::identity);
  EXPECT_EQ(t->localScale, eng::Vector3(1, 1, 1));
  X::ResetTransform(nullptr);
}

}  // namespace
