/*
 * Scene files are loaded beside a running scene, at once or over several frames. The fixture
 * writes one file that mixes plain objects, a prefab entry and entries that cannot be built. The
 * tests check which roots result, where they are placed and when they wake, and how the operation
 * reports progress. A small component records during Awake whether a later object of the file
 * already exists.
 */
#include "asset_test_util.h"
#include "engine/assets/scene_loader.h"
#include "engine/core/type.h"

using assettest::AssetTest;

namespace assettest {
// On waking, notes whether an object of another entry of the same file exists yet.
class SeesOther : public eng::Component {
  ENG_COMPONENT(SeesOther, eng::Component)
 public:
  // The name comes from the document and has to be set before Awake runs, since Awake searches for
  // it.
  std::string other;
  bool sawOther = false;
  bool awake = false;
  ENG_FIELDS(SeesOther, other)
  void Awake() override {
    awake = true;
    sawOther = eng::GameObject::Find(other) != nullptr;
  }
};
ENG_REGISTER(SeesOther)
}  // namespace assettest

class SceneTest : public AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    Put("Prefabs/Pool.prefab.json", R"({ "name": "Pool", "children": [ { "name": "Item" } ] })");
    // Of five entries three can be built. The unknown prefab and the bare number are skipped
    // without stopping the rest. The entry's own name replaces the prefab's "Pool".
    Put("Scenes/resource.scene.json", R"({ "objects": [
      { "name": "First", "components": [ { "$type": "assettest.SeesOther", "other": "Last" } ] },
      { "prefab": "Pool", "name": "ObjectPool", "position": [1, 2, 3], "rotation": [0, 90, 0] },
      { "prefab": "NoSuchTemplate" },
      42,
      { "name": "Last" } ] })");
  }
};

TEST_F(SceneTest, AdditiveLoadPutsTheFileInANewSceneBesideTheRunningOne) {
  eng::GameObject* existing = eng::GameObject::Create("Existing");
  eng::Scene* main = world.activeScene();
  eng::Scene* scene = eng::SceneLoader::LoadAdditive("resource");
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->name(), "resource");
  EXPECT_EQ(world.GetSceneByName("resource"), scene);
  // The new scene does not become the active one, and objects made earlier stay where they were.
  EXPECT_EQ(world.activeScene(), main);
  EXPECT_EQ(existing->scene(), main);

  auto roots = scene->GetRootGameObjects();
  std::vector<std::string> names;
  for (auto* g : roots) names.push_back(g->name());
  EXPECT_EQ(names, (std::vector<std::string>{"First", "ObjectPool", "Last"}));
  eng::GameObject* pool = roots[1];
  EXPECT_NEAR(pool->transform()->position().y, 2.0f, 1e-5f);
  // A quarter turn about y takes forward from +z to +x, so x is 1.
  EXPECT_NEAR(pool->transform()->forward().x, 1.0f, 1e-5f);
  EXPECT_NE(pool->transform()->Find("Item"), nullptr);
  EXPECT_TRUE(pool->activeInHierarchy());

  auto* first = roots[0]->GetComponent<assettest::SeesOther>();
  EXPECT_TRUE(first->awake);
  EXPECT_TRUE(first->sawOther) << "objects wake once the whole file is built";
}

TEST_F(SceneTest, AsyncLoadReadsOneFrameAndBuildsTheNext) {
  auto op = eng::SceneLoader::LoadAdditiveAsync("resource");
  Frame();
  EXPECT_FALSE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 0.5f);
  // After the first frame the file is read but nothing is built, so the scene cannot be found by
  // name yet.
  EXPECT_EQ(world.GetSceneByName("resource"), nullptr);
  Frame();
  ASSERT_TRUE(op->isDone());
  ASSERT_NE(op->scene(), nullptr);
  EXPECT_EQ(op->scene()->GetRootGameObjects().size(), 3u);
}

TEST_F(SceneTest, AMissingSceneGivesNothing) {
  EXPECT_EQ(eng::SceneLoader::LoadAdditive("nowhere"), nullptr);
  auto op = eng::SceneLoader::LoadAdditiveAsync("nowhere");
  // A missing file ends the operation in its first frame, with no scene, so a caller waiting on
  // isDone does not hang.
  Frame();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(op->scene(), nullptr);
}
