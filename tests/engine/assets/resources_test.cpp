/*
 * Loading from the resources tree is tested through logical paths, which omit the root and the
 * file extension, and through short names. The fixture writes a small tree with texts, prefab
 * documents, a streaming file and a file outside the tree. The tests then check which file a path
 * or name picks, that repeated loads share one object until it is released, and how prefab assets
 * turn into templates in the world. One test adds a further root and checks how it merges with the
 * first.
 */
#include <memory>

#include "asset_test_util.h"
#include "engine/assets/prefab_asset.h"
#include "engine/core/prefab.h"
#include "engine/core/type.h"

using assettest::AssetTest;
using eng::PrefabAsset;
using eng::Resources;
using eng::TextAsset;

namespace assettest {
// A component whose fields name assets and templates, as content does.
class TableHolder : public eng::Component {
  ENG_COMPONENT(TableHolder, eng::Component)
 public:
  // The two fields take different routes: this one shares an asset, while the reference below
  // points to a template object in the world.
  std::shared_ptr<eng::TextAsset> table;
  eng::Ref<eng::GameObject> bullet;
  // The field names here are the keys that a document uses, as "table" and "bullet" do in the
  // prefab field test.
  ENG_FIELDS(TableHolder, table, bullet)
};
ENG_REGISTER(TableHolder)
}  // namespace assettest

class ResourcesTest : public AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    // Three bytes of byte order mark and six of text make the nine stored bytes checked below.
    Put("AssetBundles/InApp/Parameter/stage_table.json", "\xEF\xBB\xBF[1, 2]");
    Put("AssetBundles/InApp/Parameter/Gun.prefab.json", R"({ "name": "Gun" })");
    // The second file is written before the first, so a listing in creation order would fail the
    // path order test.
    Put("AssetBundles/InApp/Message/b.txt", "second");
    Put("AssetBundles/InApp/Message/a.txt", "first");
    Put("AssetBundles/InApp/Message/sub/c.txt", "third");
    Put("AssetBundles/InApp/Message/Menu.prefab.json", R"({ "name": "Menu" })");
    Put("AssetBundles/InApp/Part/Bullet/Kind/Bullet001.prefab.json", R"({ "name": "Bullet001" })");
    Put("StreamingAssets/Android/hidden.txt", "not a resource");
    // This file gives the climbing paths a possible target, so a null result for them is not
    // simply due to an absent file.
    assettest::WriteFile(dir.path() / "secret.txt", "outside the tree");
  }
};

TEST_F(ResourcesTest, TextByLogicalPathIsKeptAndSharedWithoutItsByteOrderMark) {
  auto a = Resources::Load<TextAsset>("AssetBundles/InApp/Parameter/stage_table");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->name(), "stage_table");
  EXPECT_EQ(a->text(), "[1, 2]");
  EXPECT_EQ(a->bytes().size(), 9u) << "the bytes stay as stored";
  // An equal pointer shows that the repeated load is served from what is already held.
  EXPECT_EQ(Resources::Load<TextAsset>("AssetBundles/InApp/Parameter/stage_table"), a);
}

// Which file, if any, a logical path names depends on the type asked for.
TEST_F(ResourcesTest, PathsNameFilesByStemAndType) {
  struct Case {
    const char* path;
    bool asPrefab;
    bool found;
  };
  // Backslashes, doubled slashes and a trailing slash are accepted as spellings of the same path.
  // A partial stem, a bare folder, an absolute path, an empty path and one that climbs out give
  // null.
  const Case cases[] = {
      {"AssetBundles/InApp/Parameter/Gun", true, true},
      {"AssetBundles/InApp/Parameter/Gun", false, false},         // a prefab is not text by its stem
      {"AssetBundles/InApp/Parameter/Gun.prefab", false, true},   // but its document is text
      {"AssetBundles/InApp/Parameter/stage_table", true, false},  // text is not a prefab
      {"AssetBundles\\InApp\\Parameter\\stage_table", false, true},
      {"AssetBundles//InApp/Parameter/stage_table/", false, true},
      {"AssetBundles/InApp/Parameter/stage", false, false},
      {"AssetBundles/InApp/Parameter", false, false},
      {"../secret", false, false},
      {"AssetBundles/../../secret", false, false},
      {"/etc/hostname", false, false},
      {"StreamingAssets/Android/hidden", false, false},
      {"", false, false},
  };
  for (const Case& c : cases) {
    // Both branches are converted to the base pointer because a conditional expression needs one
    // common type.
    std::shared_ptr<eng::Asset> a = c.asPrefab ? std::shared_ptr<eng::Asset>(Resources::Load<PrefabAsset>(c.path))
                                               : std::shared_ptr<eng::Asset>(Resources::Load<TextAsset>(c.path));
    EXPECT_EQ(a != nullptr, c.found) << c.path << (c.asPrefab ? " as prefab" : " as text");
  }
}

TEST_F(ResourcesTest, LoadAllTakesEveryDepthInPathOrderAndOnlyItsOwnType) {
  auto all = Resources::LoadAll<TextAsset>("AssetBundles/InApp/Message");
  std::vector<std::string> texts;
  for (auto& t : all) texts.emplace_back(t->text());
  EXPECT_EQ(texts, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(Resources::LoadAll<PrefabAsset>("AssetBundles/InApp/Message").size(), 1u);
  // Asking for the base type gives the three texts and the Menu prefab, four in total.
  EXPECT_EQ(Resources::LoadAll<eng::Asset>("AssetBundles/InApp/Message").size(), 4u);
  EXPECT_TRUE(Resources::LoadAll<TextAsset>("AssetBundles/InApp/Nothing").empty());
  // A path that climbs out gives an empty list, the same as a folder that does not exist.
  EXPECT_TRUE(Resources::LoadAll<TextAsset>("../").empty());
}

TEST_F(ResourcesTest, NamesFindTheOnePathEndingInThem) {
  eng::Assets& assets = eng::Assets::current();
  auto bullet = assets.Find<PrefabAsset>("Bullet001");
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->path(), "AssetBundles/InApp/Part/Bullet/Kind/Bullet001");
  // A name may carry some of its folders, and it leads to the same shared asset.
  EXPECT_EQ(assets.Find<PrefabAsset>("Kind/Bullet001"), bullet);
  EXPECT_EQ(assets.Find<PrefabAsset>("llet001"), nullptr) << "whole components only";

  // "Alpha" sorts before "InApp", so this file wins. It is added after the name was already looked
  // up, so an answer remembered from the first search would be stale.
  Put("AssetBundles/Alpha/Bullet001.prefab.json", R"({ "name": "Other" })");
  EXPECT_EQ(assets.Find<PrefabAsset>("Bullet001")->document()["name"], "Other")
      << "with two candidates the first in path order wins";
}

TEST_F(ResourcesTest, UnusedAssetsAreReleasedAndHeldOnesKept) {
  auto held = Resources::Load<TextAsset>("AssetBundles/InApp/Message/a");
  // A weak pointer watches the asset without holding it. The check that follows proves that
  // something else keeps it alive until the release.
  std::weak_ptr<TextAsset> dropped = Resources::Load<TextAsset>("AssetBundles/InApp/Message/b");
  ASSERT_FALSE(dropped.expired());
  eng::AssetLocator::ReleaseUnused();
  EXPECT_TRUE(dropped.expired());
  // The held asset stays registered after the release: loading its path again gives the same
  // object, not a second copy.
  EXPECT_EQ(Resources::Load<TextAsset>("AssetBundles/InApp/Message/a"), held);
}

TEST_F(ResourcesTest, PrefabFieldsFindAssetsAndTemplatesByName) {
  // The type name includes the namespace. Both fields give bare names, found at the end of longer
  // paths: "Bullet001" lies four folders below InApp.
  eng::Json doc = eng::Json::parse(R"({
    "name": "Holder",
    "components": [ { "$type": "assettest.TableHolder", "table": "stage_table", "bullet": { "prefab": "Bullet001" } } ]
  })");
  eng::GameObject* g = eng::Prefab::Load(doc, "holder");
  auto* h = g->GetComponent<assettest::TableHolder>();
  ASSERT_NE(h->table, nullptr);
  EXPECT_EQ(h->table->text(), "[1, 2]");
  ASSERT_TRUE(h->bullet);
  EXPECT_EQ(h->bullet->name(), "Bullet001");
  EXPECT_FALSE(h->bullet->activeInHierarchy()) << "templates sleep";
}

TEST_F(ResourcesTest, PrefabAssetTemplateIsMadeOnceAndCopied) {
  auto gun = Resources::Load<PrefabAsset>("AssetBundles/InApp/Parameter/Gun");
  ASSERT_NE(gun, nullptr);
  eng::GameObject* t = gun->Template();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(gun->Template(), t);
  // The loader by path and the asset itself share one template, so two ways of asking do not build
  // two objects.
  EXPECT_EQ(eng::Assets::current().LoadPrefab("AssetBundles/InApp/Parameter/Gun"), t);
  eng::GameObject* copy = eng::Instantiate(t);
  EXPECT_EQ(copy->name(), "Gun(Clone)");
  // Templates are inactive but their copies are active, so the copying step has to wake the new
  // object.
  EXPECT_TRUE(copy->activeInHierarchy());
}

TEST_F(ResourcesTest, ABrokenDocumentIsReportedWithItsFileAndGivesNothing) {
  Put("Broken.prefab.json", "{ not json");
  eng::ScopedLogCapture log;
  EXPECT_EQ(Resources::Load<PrefabAsset>("Broken"), nullptr);
  // The log must name the file with its full extension, although the caller passed just "Broken".
  EXPECT_TRUE(log.contains("Broken.prefab.json")) << log.text();
}

TEST_F(ResourcesTest, FurtherRootsCompleteTheTreeAndTheFirstWins) {
  auto generated = dir.path() / "generated";
  assettest::WriteFile(generated / "AssetBundles/InApp/Sound/SE_0001.txt", "generated");
  assettest::WriteFile(generated / "AssetBundles/InApp/Message/a.txt", "shadowed");
  // Starting from the current settings keeps the main root in place; just the list of further
  // roots changes.
  eng::AssetSettings s = eng::Assets::current().settings();
  s.extraResourceRoots = {generated};
  eng::Assets::current().Configure(s);
  EXPECT_EQ(Resources::Load<TextAsset>("AssetBundles/InApp/Sound/SE_0001")->text(), "generated");
  // The same logical path exists in both roots, and the fixture's own file is taken before the
  // generated one.
  EXPECT_EQ(Resources::Load<TextAsset>("AssetBundles/InApp/Message/a")->text(), "first");
  // A path present in both roots counts once: a, b and sub/c give three, not four.
  EXPECT_EQ(Resources::LoadAll<TextAsset>("AssetBundles/InApp/Message").size(), 3u);
  EXPECT_EQ(eng::Assets::current().Find<TextAsset>("SE_0001")->text(), "generated");
}
