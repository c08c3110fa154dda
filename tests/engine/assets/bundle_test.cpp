/*
 * Bundle loading is tested against a small zip that each fixture builds on disk, so entry names,
 * typed loads and lifetime are checked on a real archive. The tests open it through LoadFromFile
 * and take assets from it by name or by type. Some then unload it and look at what remains
 * reachable, both through pointers already held and through the name search of the current Assets.
 * The last two tests feed missing and corrupted archives, where a null result or a partial one is
 * accepted.
 */
#include "asset_test_util.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/prefab_asset.h"

using assettest::AssetTest;
using eng::AssetBundle;
using eng::TextAsset;

class BundleTest : public AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    file = streaming() / "Android" / "inapp" / "parameter";
    // Each entry stands for one naming case. The folder and the climbing path get no name.
    // "notes.unknownext" gets a name but no type, so four names are listed while three assets
    // load.
    assettest::WriteZip(file, {{"stage_table.bytes", "binary table"},
                               {"Kind/Bullet001.prefab.json", R"({ "name": "Bullet001" })"},
                               {"folder/", ""},
                               {"notes.unknownext", "?"},
                               {"../escape.txt", "climbing"},
                               {"Message.txt", "hello"}});
  }
  std::filesystem::path file;
};

TEST_F(BundleTest, EntriesAreFoundByNameInAnyCaseAndWithoutTheirFolders) {
  auto b = AssetBundle::LoadFromFile(file);
  ASSERT_NE(b, nullptr);
  // The list keeps the archive's order, and ".prefab.json" is removed as one extension.
  EXPECT_EQ(b->GetAllAssetNames(),
            (std::vector<std::string>{"stage_table", "Kind/Bullet001", "notes", "Message"}))
      << "folders and unusable names are skipped";
  struct Case {
    const char* name;
    bool found;
  };
  // A shortened name has to begin at a folder boundary: "Bullet001" fits "Kind/Bullet001", while
  // "ind/Bullet001" is a mere string suffix and does not. "stage" fails because the stem must
  // match to its end.
  for (Case c : {Case{"stage_table", true}, Case{"STAGE_TABLE", true}, Case{"Bullet001", true},
                 Case{"Kind/Bullet001", true}, Case{"ind/Bullet001", false}, Case{"escape", false},
                 Case{"stage", false}})
    EXPECT_EQ(b->Contains(c.name), c.found) << c.name;
  auto table = b->LoadAsset<TextAsset>("stage_table");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->bytes(), "binary table");
  // A second load gives the same object, not a new copy of the bytes.
  EXPECT_EQ(b->LoadAsset<TextAsset>("stage_table"), table);
  EXPECT_EQ(b->LoadAsset<eng::PrefabAsset>("stage_table"), nullptr) << "text is not a prefab";
}

TEST_F(BundleTest, LoadAllGivesEachEntryAsItsOwnType) {
  auto b = AssetBundle::LoadFromFile(file);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->LoadAllAssets().size(), 3u) << "the entry of no known type is left out";
  auto texts = b->LoadAllAssets<TextAsset>();
  ASSERT_EQ(texts.size(), 2u);
  // Texts come in archive order, so index 1 is Message, after stage_table.
  EXPECT_EQ(texts[1]->text(), "hello");
  EXPECT_EQ(b->LoadAllAssets<eng::PrefabAsset>().size(), 1u);
}

TEST_F(BundleTest, WhatWasTakenOutlivesTheBundle) {
  auto b = AssetBundle::LoadFromFile(file);
  ASSERT_NE(b, nullptr);
  auto table = b->LoadAsset<TextAsset>("stage_table");
  auto bullet = b->LoadAsset<eng::PrefabAsset>("Bullet001");
  eng::GameObject* bulletTemplate = bullet->Template();
  ASSERT_NE(bulletTemplate, nullptr);
  b->Unload(false);
  // With the file gone too, the checks below can pass only on data already in memory.
  std::filesystem::remove(file);

  EXPECT_FALSE(b->isLoaded());
  EXPECT_EQ(table->bytes(), "binary table");
  EXPECT_EQ(bullet->document()["name"], "Bullet001");
  EXPECT_EQ(bullet->Template(), bulletTemplate) << "the template is the world's, not the bundle's";
  EXPECT_EQ(b->LoadAsset<TextAsset>("Message"), nullptr);
  EXPECT_TRUE(eng::Assets::current().loadedBundles().empty());
  EXPECT_EQ(eng::Assets::current().Find<TextAsset>("Message"), nullptr);
}

TEST_F(BundleTest, AnOpenFileIsSharedAndOpensAgainAfterUnload) {
  auto a = AssetBundle::LoadFromFile(file);
  // The "." spells the same file differently, so sharing cannot rest on comparing raw path
  // strings.
  auto b = AssetBundle::LoadFromFile(streaming() / "Android" / "inapp" / "." / "parameter");
  EXPECT_EQ(a, b);
  a->Unload(true);
  auto c = AssetBundle::LoadFromFile(file);
  ASSERT_NE(c, nullptr);
  // The first bundle is still held here, so a new one cannot reuse its address and the comparison
  // means something.
  EXPECT_NE(c, a);
  EXPECT_TRUE(c->isLoaded());
}

TEST_F(BundleTest, NamesLookInOpenBundlesBeforeTheResourcesTree) {
  Put("Message.txt", "from the tree");
  eng::Assets& assets = eng::Assets::current();
  EXPECT_EQ(assets.Find<TextAsset>("Message")->text(), "from the tree");
  auto b = AssetBundle::LoadFromFile(file);
  EXPECT_EQ(assets.Find<TextAsset>("Message")->text(), "hello");
  EXPECT_EQ(eng::AssetLocator::Get<TextAsset>("Message")->text(), "hello");
  b->Unload(false);
  // The answer must change back after the unload: a result remembered from the bundle would still
  // say "hello".
  EXPECT_EQ(assets.Find<TextAsset>("Message")->text(), "from the tree");
}

TEST_F(BundleTest, MissingAndDamagedFilesGiveNothing) {
  assettest::WriteFile(streaming() / "Android" / "inapp" / "broken", "PK\x03\x04 this is not an archive");
  // Resetting here limits the count to the two loads below, neither of which may log an error.
  eng::Log::ResetCounts();
  EXPECT_EQ(AssetBundle::LoadFromFile(streaming() / "Android" / "inapp" / "none"), nullptr);
  EXPECT_EQ(AssetBundle::LoadFromFile(streaming() / "Android" / "inapp" / "broken"), nullptr);
  EXPECT_EQ(eng::Log::errorCount(), 0);
}

// A damaged bundle gives nothing or what it can still read, never a crash.
TEST_F(BundleTest, DamagedArchivesAreSurvived) {
  const std::string good = assettest::ReadFile(file);
  auto damaged = streaming() / "Android" / "inapp" / "damaged";
  uint32_t seed = 99;
  for (int i = 0; i < 60; ++i) {
    std::string bytes = good;
    if (i % 2 == 0) {
      // Even rounds cut the file to i/60 of its length: round 0 leaves it empty, round 30 leaves
      // half.
      bytes.resize(good.size() * size_t(i) / 60);
    } else {
      for (int k = 0; k < 4; ++k) {
        // The fixed seed and wrapping unsigned arithmetic give the same damage on each run, so a
        // failure can be repeated.
        seed = seed * 1664525u + 1013904223u;
        bytes[(seed >> 8) % bytes.size()] = char(seed >> 24);
      }
    }
    assettest::WriteFile(damaged, bytes);
    if (auto b = AssetBundle::LoadFromFile(damaged)) {
      for (const auto& a : b->LoadAllAssets()) EXPECT_NE(a, nullptr);
      // An open file is shared, so without this unload the next round could get this bundle back
      // instead of reading the new bytes.
      b->Unload(false);
    }
  }
}
