/*
 * Follows asynchronous loads of resources and bundles through the frames in which they make
 * progress. A request is only queued when it is made; work happens as the world advances, or at
 * once through Complete or CompleteAll. The base fixture limits loading to two bundle assets a
 * frame, and the expected progress values and partial results rest on that limit.
 */
#include "asset_test_util.h"
#include "engine/assets/asset_bundle.h"

using assettest::AssetTest;
using eng::AssetBundle;
using eng::Resources;
using eng::TextAsset;

class AsyncTest : public AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    Put("AssetBundles/InApp/Message/messages.txt", "hello|world");
    bundle = streaming() / "Android" / "inapp" / "sound";
    std::vector<std::pair<std::string, std::string>> entries;
    // Each entry's text is its own number, so a test can tell which asset it got and in which
    // order.
    for (int i = 1; i <= 5; ++i) entries.emplace_back("SE_000" + std::to_string(i) + ".txt", std::to_string(i));
    // The entries must outlive this call's zip_close, because the archive takes their bytes only
    // then.
    assettest::WriteZip(bundle, entries);
  }
  std::filesystem::path bundle;
};

TEST_F(AsyncTest, AResourceLoadFinishesAtTheStartOfTheNextFrame) {
  Frame();
  auto req = Resources::LoadAsync<TextAsset>("AssetBundles/InApp/Message/messages");
  int calls = 0;
  int64_t calledIn = -1;
  req->OnCompleted([&](eng::AsyncOperation&) {
    ++calls;
    calledIn = world.time().frameCount;
  });
  EXPECT_FALSE(req->isDone());
  EXPECT_EQ(req->progress(), 0.0f);
  int64_t started = world.time().frameCount;
  Frame();
  ASSERT_TRUE(req->isDone());
  EXPECT_EQ(req->progress(), 1.0f);
  EXPECT_EQ(req->get<TextAsset>()->text(), "hello|world");
  EXPECT_EQ(calls, 1);
  // The callback ran inside the very next frame, not in the call that made the request.
  EXPECT_EQ(calledIn, started + 1);
  Frame();
  EXPECT_EQ(calls, 1);
  int late = 0;
  req->OnCompleted([&](eng::AsyncOperation&) { ++late; });
  EXPECT_EQ(late, 1) << "a callback added after completion runs at once";
}

TEST_F(AsyncTest, AMissingResourceCompletesEmpty) {
  auto req = Resources::LoadAsync<TextAsset>("AssetBundles/InApp/Message/none");
  Frame();
  EXPECT_TRUE(req->isDone());
  // A missing asset still completes the request, so code that waits on isDone must check for null
  // as well.
  EXPECT_EQ(req->asset(), nullptr);
}

TEST_F(AsyncTest, ABundleOpensOnALaterFrameAndItsAssetsLoadAFewPerFrame) {
  auto open = AssetBundle::LoadFromFileAsync(bundle);
  EXPECT_FALSE(open->isDone());
  Frame();
  ASSERT_TRUE(open->isDone());
  ASSERT_NE(open->assetBundle(), nullptr);

  auto all = open->assetBundle()->LoadAllAssetsAsync();
  std::vector<float> progress;
  // The bound of five frames keeps a load that never finishes from hanging the test.
  for (int i = 0; i < 5 && !all->isDone(); ++i) {
    Frame();
    progress.push_back(all->progress());
  }
  // Two entries a frame (the test setting): 2 of 5, 4 of 5, then done.
  EXPECT_EQ(progress, (std::vector<float>{0.4f, 0.8f, 1.0f}));
  ASSERT_EQ(all->allAssets().size(), 5u);
  EXPECT_EQ(std::static_pointer_cast<TextAsset>(all->allAssets()[4])->text(), "5");
}

TEST_F(AsyncTest, ALoadStartedByACompletionStartsTheFrameAfter) {
  std::shared_ptr<eng::AssetBundleRequest> second;
  auto open = AssetBundle::LoadFromFileAsync(bundle);
  // The callback captures by reference, so the operation does not hold a shared pointer to itself.
  // The request it makes is queued while the frame's loads are being completed and has to wait for
  // the next frame.
  open->OnCompleted([&](eng::AsyncOperation&) { second = open->assetBundle()->LoadAssetAsync<TextAsset>("SE_0003"); });
  Frame();
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->isDone());
  Frame();
  ASSERT_TRUE(second->isDone());
  EXPECT_EQ(std::static_pointer_cast<TextAsset>(second->asset())->text(), "3");
}

TEST_F(AsyncTest, UnloadingDuringALoadEndsItWithWhatItHad) {
  auto b = AssetBundle::LoadFromFile(bundle);
  auto all = b->LoadAllAssetsAsync();
  Frame();
  // One frame has loaded two of the five assets. Unloading ends the request with those two, so
  // isDone alone does not mean that the whole bundle was read.
  b->Unload(false);
  Frame();
  EXPECT_TRUE(all->isDone());
  EXPECT_EQ(all->allAssets().size(), 2u);
}

TEST_F(AsyncTest, CompleteFinishesNowAndTheQueueForgetsIt) {
  auto b = AssetBundle::LoadFromFile(bundle);
  auto all = b->LoadAllAssetsAsync();
  // Complete ignores the limit per frame and loads all five here. The frame after it lets the
  // queue drop the finished request.
  all->Complete();
  EXPECT_TRUE(all->isDone());
  EXPECT_EQ(all->allAssets().size(), 5u);
  Frame();
  EXPECT_EQ(eng::Assets::current().pendingCount(), 0u);

  auto req = Resources::LoadAsync<TextAsset>("AssetBundles/InApp/Message/messages");
  // Finishes a request that is still queued, with no frame in between.
  eng::Assets::current().CompleteAll();
  EXPECT_TRUE(req->isDone());
}
