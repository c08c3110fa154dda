// Loading the game's sound folder at start-up, and music loaded on demand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

#include <zip.h>

#include "engine/assets/assets.h"
#include "game/content/assets/asset_bundle_loader.h"
#include "game/frame/routine/co.h"
#include "tests/game/sound/sound_test_util.h"

namespace Orvane::soundtest {
namespace {

namespace fs = std::filesystem;

class SoundLoadingTest : public SoundTest {
 protected:
  // The asset roots are configured and old bundle loaders dropped before the base SetUp fetches
  // the sound manager, so it starts with these settings in place.
  void SetUp() override {
    AssetBundleLoader::ResetAll();
    // The process id in the name keeps test programs running side by side out of each other's
    // files, and remove_all clears what an earlier run with the same id left behind.
    root = fs::temp_directory_path() / fmt::format("orvane-sound-{}", ::getpid());
    fs::remove_all(root);
    fs::create_directories(root / "Sounds/BGM");
    eng::AssetSettings s;
    s.resourcesRoot = fs::path(ORVANE_SOURCE_DIR) / "assets";
    s.extraResourceRoots = {fs::path(ORVANE_BINARY_DIR) / "generated-assets", root};
    s.streamingAssetsPath = root / "streaming";
    eng::Assets::current().Configure(s);
    SoundTest::SetUp();
  }
  void TearDown() override {
    AssetBundleLoader::ResetAll();
    fs::remove_all(root);
  }
  // The files go under the extra resource root set up above, where PlayBGM finds its music by clip
  // name.
  void WriteMusic(const std::string& name, float seconds) {
    std::ofstream(root / "Sounds/BGM" / (name + ".wav"), std::ios::binary) << Clip(name, seconds)->ToWav();
  }
  // The sound folder shipped as a bundle file, which opens and loads over frames.
  void WriteSoundBundle(const std::map<std::string, std::string>& entries) {
    // Under the streaming path set in SetUp, this is the bundle that answers a request for
    // "AssetBundles/InApp/Sound".
    const fs::path file = root / "streaming/Android/inapp/sound";
    fs::create_directories(file.parent_path());
    int err = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    // zip_source_buffer keeps a pointer and makes no copy, and the bytes are read only in
    // zip_close. The names and bytes must therefore stay alive until then, which is why the loop
    // binds references into the caller's map.
    for (const auto& [name, bytes] : entries)
      ASSERT_GE(zip_file_add(z, name.c_str(), zip_source_buffer(z, bytes.data(), bytes.size(), 0), 0), 0);
    ASSERT_EQ(zip_close(z), 0);
  }
  // Returns false if the routine is still running after max_frames; the default of 120 frames is
  // two seconds. Callers assert on it so that a stuck routine fails the test and does not hang it.
  bool Run(Routine r, int max_frames = 120) {
    Co::Run(r);
    for (int i = 0; i < max_frames && Co::IsRun(r); ++i) Frames(1, 1.0f / 60.0f);
    return !Co::IsRun(r);
  }
  fs::path root;
};

TEST_F(SoundLoadingTest, TheSoundFolderGivesTheTenEffectsOfTheGame) {
  SoundManager::SoundList added;
  bool called = false;
  Routine load = Co::Run(sound->LoadSound("AssetBundles/InApp/Sound", [&](SoundManager::SoundList list) {
    called = true;
    added = std::move(list);
  }));
  for (int i = 0; i < 120 && Co::IsRun(load); ++i) Frames(1, 1.0f / 60.0f);
  ASSERT_FALSE(Co::IsRun(load));
  EXPECT_FALSE(sound->isLoading());
  ASSERT_TRUE(called);
  EXPECT_EQ(added.size(), 10u);
  for (int id = 1; id <= 10; ++id) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(sound->IsExist(eAudioClipType::SE, id));
    // A length above 0.05 s shows that samples were really decoded and not just a name registered.
    EXPECT_GT(sound->GetLength(eAudioClipType::SE, id), 0.05f);
  }
  sound->PlaySE(GameConstant::eSE::Slash);
  EXPECT_TRUE(sound->IsPlayingSE(int(GameConstant::eSE::Slash)));
}

TEST_F(SoundLoadingTest, AMissingFolderAddsNothingAndFinishes) {
  // The callback has to run even with nothing to report, as a caller may be waiting for it.
  bool called = false;
  ASSERT_TRUE(Run(sound->LoadSound("AssetBundles/InApp/NoSuchFolder", [&](SoundManager::SoundList list) {
    called = true;
    EXPECT_TRUE(list.empty());
  })));
  EXPECT_TRUE(called);
  EXPECT_FALSE(sound->isLoading());
}

TEST_F(SoundLoadingTest, ABundleFileLoadsOverFramesAndSkipsWhatIsNotASound) {
  WriteSoundBundle({{"SE_0001.wav", Clip("SE_0001", 0.5f)->ToWav()},
                    {"SE_0012[A].wav", Clip("SE_0012[A]", 0.5f)->ToWav()},
                    {"Jingle.wav", Clip("Jingle", 0.5f)->ToWav()},
                    {"readme.txt", "not a sound"}});
  size_t added = 0;
  Routine load = Co::Run(sound->LoadSound("AssetBundles/InApp/Sound", [&](SoundManager::SoundList l) { added = l.size(); }));
  // Checked before any frame has run: the load must count from the moment it starts, or the
  // waiting routine begun next would finish at once.
  EXPECT_TRUE(sound->isLoading());
  Routine wait = Co::Run(sound->waitLoading());
  for (int i = 0; i < 120 && Co::IsRun(load); ++i) Frames(1, 1.0f / 60.0f);
  ASSERT_FALSE(Co::IsRun(load));
  // One more frame gives the waiting routine a chance to notice that the load has ended.
  Frames(1);
  EXPECT_FALSE(Co::IsRun(wait));
  // Only the two SE clips count. "Jingle" has no known kind in its name, and the text file is not
  // audio.
  EXPECT_EQ(added, 2u);
  EXPECT_TRUE(sound->IsExist(eAudioClipType::SE, 1));
  EXPECT_TRUE(sound->IsExist(eAudioClipType::SE, 12));
  EXPECT_FALSE(sound->IsExist(eAudioClipType::SE, 2)) << "the bundle replaces the built-in folder";
}

TEST_F(SoundLoadingTest, AStoppedLoadGivesItsCountBack) {
  WriteSoundBundle({{"SE_0001.wav", Clip("SE_0001", 0.5f)->ToWav()}});
  Routine load = Co::Run(sound->LoadSound("AssetBundles/InApp/Sound", nullptr));
  ASSERT_TRUE(sound->isLoading());
  Routine wait = Co::Run(sound->waitLoading());
  EXPECT_TRUE(Co::IsRun(wait));
  // The routine is cut off part way and the handle dropped, so nothing will run it to its end. The
  // loading count and the bundle loader have to be released all the same.
  Co::End(load);
  load.reset();
  Frames(2);
  EXPECT_FALSE(sound->isLoading()) << "start-up would otherwise wait for ever";
  EXPECT_FALSE(Co::IsRun(wait));
  EXPECT_EQ(AssetBundleLoader::registeredCount(), 0u) << "its loader is let go";
}

TEST_F(SoundLoadingTest, MusicIsLoadedOnDemandAndCrossFades) {
  WriteMusic("BGM_0001", 5);
  WriteMusic("BGM_0002", 5);
  // The routine ends once the music has started, not when the fade is over.
  ASSERT_TRUE(Run(sound->PlayBGM(1, 0.5f)));
  EXPECT_TRUE(sound->IsPlayingBGM(1));
  EXPECT_EQ(sound->GetLastPlayBGMId(), 1);
  EXPECT_TRUE(bgm().source(0)->loop);
  // Forty frames of 1/60 s make about 0.67 s, enough to finish the 0.5 s fade.
  Frames(40, 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(bgm().source(0)->volume, 1.0f) << "faded in";

  ASSERT_TRUE(Run(sound->PlayBGM(2, 0.5f)));
  EXPECT_TRUE(sound->IsPlayingBGM(2));
  EXPECT_FALSE(sound->IsPlayingBGM(1)) << "the first one is on its way out";
  // During the cross-fade both music sources are in use: source 0 fades out with the old piece
  // while the new one comes in on the other.
  EXPECT_GT(bgm().fadeState(0), 0.0f);
  EXPECT_EQ(sound->GetLastPlayBGMId(), 2);
  Frames(40, 1.0f / 60.0f);
  EXPECT_FALSE(bgm().source(0)->isPlaying());

  const float at = sound->GetProgress(eAudioClipType::BGM, 2);
  // Asking for the piece already playing leaves its position alone unless the third argument asks
  // for a replay, as in the next call.
  ASSERT_TRUE(Run(sound->PlayBGM(2, 0.5f)));
  EXPECT_GE(sound->GetProgress(eAudioClipType::BGM, 2), at) << "already playing: left alone";
  ASSERT_TRUE(Run(sound->PlayBGM(2, 0, true)));
  EXPECT_LT(sound->GetProgress(eAudioClipType::BGM, 2), 0.05f) << "a replay starts again";

  ASSERT_TRUE(Run(sound->PlayBGM(9, 0.5f)));
  EXPECT_FALSE(sound->IsExist(eAudioClipType::BGM, 9)) << "no such music: nothing";
  // A failed request must not replace the id of the music that really played last.
  EXPECT_EQ(sound->GetLastPlayBGMId(), 2);
}

}  // namespace
}  // namespace Orvane::soundtest
