/*
 * Exercises a loader that serves a folder's assets from an archive under the streaming path, or
 * from the resources folder when no archive can be used. Loaders are registered statically by
 * path, so the fixture clears the registry before it points the engine at a scratch folder. Tests
 * that need a bundle write it before they create the loader. Opening and loading then advance only
 * as the test runs frames, either a set number or until a routine ends.
 */
#include "game/content/assets/asset_bundle_loader.h"

#include <zip.h>

#include <gtest/gtest.h>

#include "engine/assets/asset_types.h"
#include "engine/core/time.h"
#include "game/content/assets/asset_bundle_path.h"
#include "tests/game/content/content_test_util.h"

namespace Orvane::test {
namespace {

// A folder at or below AssetBundles/InApp maps to its lower-cased remainder under Android. An
// empty result means that there is no bundle path. InAppX shows that the match is on a whole
// folder name, not on a prefix of the text.
TEST(AssetBundlePath, StreamingLoadPaths) {
  const std::pair<const char*, const char*> cases[] = {
      {"AssetBundles/InApp/Parameter", "/sa/Android/inapp/parameter"},
      {"AssetBundles/InApp/Part/Stage", "/sa/Android/inapp/part/stage"},
      {"AssetBundles/InApp", "/sa/Android/inapp"},
      {"AssetBundles/InAppX/Parameter", ""},
      {"AssetBundles/Server/Parameter", ""},
      {"Other/InApp/Parameter", ""},
      {"AssetBundles/InApp/../../etc", ""},
      {"/AssetBundles/InApp/Parameter", ""},
      {"", ""},
  };
  for (auto [path, expected] : cases) EXPECT_EQ(AssetBundlePath::GetStreamingLoadPath(path, "/sa"), expected) << path;
}

class AssetBundleLoaderTest : public ::testing::Test {
 protected:
  // The streaming folder is only named here and gets no files, so each test starts without bundles
  // and sees the resources until it writes one.
  void SetUp() override {
    AssetBundleLoader::ResetAll();
    WriteFile(scratch.path() / "res/AssetBundles/InApp/Message/hello.txt", "from resources");
    WriteFile(scratch.path() / "res/Elsewhere/note.txt", "outside");
    eng::AssetSettings s;
    s.resourcesRoot = scratch.path() / "res";
    s.streamingAssetsPath = scratch.path() / "sa";
    eng::Assets::current().Configure(s);
  }
  // Asks the same path function that is tested above, so bundles land at the lower-cased path for
  // the folder.
  std::filesystem::path BundleOf(const std::string& folder) {
    return AssetBundlePath::GetStreamingLoadPath(folder, (scratch.path() / "sa").string());
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kFrame);
  }

  eng::World world;
  ScratchDir scratch;
};

TEST_F(AssetBundleLoaderTest, OneLoaderPerPathUntilDisposed) {
  auto a = AssetBundleLoader::Create("AssetBundles/InApp/Message");
  auto b = AssetBundleLoader::Create("AssetBundles/InApp/Message");
  EXPECT_EQ(a, b);
  a->Dispose();
  auto c = AssetBundleLoader::Create("AssetBundles/InApp/Message");
  EXPECT_FALSE(c == a);
  EXPECT_EQ(AssetBundleLoader::registeredCount(), 1u);
  // Disposing twice must not remove the entry that now belongs to c, so the count stays at 1.
  a->Dispose();  // the old one no longer holds the path
  EXPECT_EQ(AssetBundleLoader::registeredCount(), 1u);
}

TEST_F(AssetBundleLoaderTest, FoldersWithoutABundleComeFromTheResources) {
  for (const char* folder : {"AssetBundles/InApp/Message", "Elsewhere"}) {
    auto loader = AssetBundleLoader::Create(folder);
    EXPECT_FALSE(loader->keepWaiting()) << folder << ": nothing to open";
    EXPECT_FALSE(loader->isAssetBundle());
  }
  auto inside = AssetBundleLoader::Create("AssetBundles/InApp/Message");
  ASSERT_NE(inside->LoadAsset<eng::TextAsset>("hello"), nullptr);
  EXPECT_EQ(inside->LoadAsset<eng::TextAsset>("hello")->text(), "from resources");
  EXPECT_EQ(inside->LoadAsset<eng::TextAsset>("absent"), nullptr);
  EXPECT_EQ(inside->LoadAsset<eng::TextAsset>("../../Elsewhere/note"), nullptr) << "names cannot climb out of the folder";
  // Elsewhere lies outside AssetBundles/InApp and so has no bundle path, yet its files still load
  // from the resources.
  EXPECT_EQ(AssetBundleLoader::Create("Elsewhere")->LoadAllAssets<eng::TextAsset>().size(), 1u);
}

TEST_F(AssetBundleLoaderTest, ABundleIsOpenedAndServesItsEntries) {
  // hello.txt also exists in the resources with other text, so the text that is read tells which
  // source served it.
  WriteBundle(BundleOf("AssetBundles/InApp/Message"), {{"hello.txt", "from the bundle"}, {"other.txt", "2"}});
  auto loader = AssetBundleLoader::Create("AssetBundles/InApp/Message");
  EXPECT_TRUE(loader->keepWaiting()) << "opening takes a frame";
  ASSERT_TRUE(RunToEnd(world, loader, 10));
  ASSERT_TRUE(loader->isAssetBundle());
  std::shared_ptr<eng::TextAsset> got;
  ASSERT_TRUE(RunToEnd(world, loader->LoadAssetRoutine<eng::TextAsset>("hello", [&](auto a) { got = a; }), 10));
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->text(), "from the bundle");
  std::vector<std::shared_ptr<eng::TextAsset>> all;
  ASSERT_TRUE(RunToEnd(world, loader->LoadAllAssetsRoutine<eng::TextAsset>([&](auto v) { all = v; }), 20));
  EXPECT_EQ(all.size(), 2u);

  // Keeps a reference of its own, so that the bundle's state can still be asked after the loader
  // is disposed.
  auto bundle = loader->assetbundle();
  loader->Dispose();
  EXPECT_TRUE(bundle->isLoaded()) << "the bundle closes one tick later";
  Frames(2);
  EXPECT_FALSE(bundle->isLoaded());
  EXPECT_EQ(got->text(), "from the bundle") << "what was taken stays";
}

TEST_F(AssetBundleLoaderTest, ABrokenBundleFileFallsBackToTheResources) {
  WriteFile(BundleOf("AssetBundles/InApp/Message"), "not an archive");
  auto loader = AssetBundleLoader::Create("AssetBundles/InApp/Message");
  ASSERT_TRUE(RunToEnd(world, loader, 10));
  EXPECT_FALSE(loader->isAssetBundle());
  // A failed open has to give its slot back, or later loaders would wait for one that never comes
  // free.
  EXPECT_EQ(AssetBundleLoader::currentLoadFileCount(), 0);
  ASSERT_NE(loader->LoadAsset<eng::TextAsset>("hello"), nullptr);
}

TEST_F(AssetBundleLoaderTest, AtMostSixBundlesOpenAtOnce) {
  std::vector<AssetBundleLoader::Ref> loaders;
  for (int i = 0; i < 9; ++i) {
    const std::string folder = "AssetBundles/InApp/Folder" + std::to_string(i);
    WriteBundle(BundleOf(folder), {{"x.txt", "x"}});
    loaders.push_back(AssetBundleLoader::Create(folder));
  }
  // The count is sampled before the first frame and after each one. With nine bundles and six
  // slots, a peak of exactly 6 shows that the slots are filled and that three loaders waited.
  int most = AssetBundleLoader::currentLoadFileCount();
  for (int f = 0; f < 20; ++f) {
    Frames(1);
    most = std::max(most, AssetBundleLoader::currentLoadFileCount());
  }
  EXPECT_EQ(most, 6);
  for (auto& l : loaders) {
    EXPECT_TRUE(l->isLoaded());
    EXPECT_TRUE(l->isAssetBundle());
  }
  EXPECT_EQ(AssetBundleLoader::currentLoadFileCount(), 0);
}

TEST_F(AssetBundleLoaderTest, OneAssetRequestStartsPerFrame) {
  auto loader = AssetBundleLoader::Create("AssetBundles/InApp/Message");
  Frames(1);
  std::vector<int64_t> delivered;
  // Records the frame number of each delivery. Both requests are made in the same frame, so a
  // difference of 1 can only come from the loader spacing them out.
  auto note = [&](std::shared_ptr<eng::TextAsset>) { delivered.push_back(eng::Time::frameCount()); };
  Co::Run(loader->LoadAssetRoutine<eng::TextAsset>("hello", note));
  Co::Run(loader->LoadAssetRoutine<eng::TextAsset>("hello", note));
  EXPECT_TRUE(loader->isLoadingAsset());
  Frames(6);
  ASSERT_EQ(delivered.size(), 2u);
  EXPECT_EQ(delivered[1] - delivered[0], 1) << "the second request started a frame after the first";
  EXPECT_FALSE(loader->isLoadingAsset());
}

}  // namespace
}  // namespace Orvane::test
