/*
 * Runs the SaveDataHolder singleton through loading, saving and deleting in a scratch folder, and
 * compares the record in memory with what the disk holds. Load, SystemLoad and Delete return work
 * that RunToEnd drives with the test's world, while SystemSave has finished when it returns. A
 * save counts only after a load has ended, so tests that save run SystemLoad first. Outcomes are
 * read from the holder afterwards, through isSuccess, isInitialized and resutl.
 */
#include "game/content/save/save_data_holder.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/content/crypto/aes.h"
#include "game/content/master/master_data_manager.h"
#include "game/frame/settings/game_constant.h"
#include "tests/game/content/content_test_util.h"

namespace Orvane::test {
namespace {

using eResult = SaveDataBase::eResult;

// Gives each test its own folder, world and skin table, with the settings back at their defaults.
class SaveHolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SaveDataBase::SetPersistentDataPath(dir.path());
    GameConstant::ResetSettings();
    auto skins = std::make_unique<MasterData_Skin>();
    // Rows out of resource order, two per type.
    int id = 1;
    // Ids run from 1 to 10, and within a type resource 2 gets the odd id and resource 1 the even
    // one. SlashEffect has ids 1 and 2, Weapon 9 and 10, so the lowest resource is never the first
    // row of its type.
    for (eSkinType type : {eSkinType::SlashEffect, eSkinType::SpecialSkill, eSkinType::Environment,
                           eSkinType::Character, eSkinType::Weapon})
      for (int resource : {2, 1}) {
        MasterData_Skin::Skin s;
        s.id = id++;
        s.type = type;
        s.resource_id = resource;
        skins->skin.push_back(s);
      }
    MasterDataManager::instance()->Set(std::move(skins));
  }
  void TearDown() override { SaveDataBase::SetPersistentDataPath({}); }

  SaveDataHolder& holder() { return *SaveDataHolder::instance(); }
  std::filesystem::path file() const { return SaveDataBase::GetFilePath("system"); }
  // What the file on disk holds now.
  SystemSaveData OnDisk() {
    // Decodes the file itself and not the holder's copy, so a save that changed only memory would
    // be noticed.
    auto d = SaveDataBase::Decode<SystemSaveData>(ReadFile(file()));
    EXPECT_TRUE(d) << d.error();
    // A function that returns a value cannot use ASSERT macros. The failure is already reported
    // above, and defaults let the caller go on.
    return d ? *d : SystemSaveData();
  }

  // Members are destroyed in reverse order, so the folder object outlives the world.
  ScratchDir dir;
  eng::World world;
};

TEST_F(SaveHolderTest, AFirstLaunchStartsFromDefaultsAndWritesADefaultFile) {
  ASSERT_FALSE(std::filesystem::exists(file()));
  ASSERT_TRUE(RunToEnd(world, holder().SystemLoad()));
  EXPECT_TRUE(holder().isInitialized());
  EXPECT_TRUE(holder().isSuccess());
  ASSERT_TRUE(std::filesystem::exists(file()));
  // The five starting skins checked below are in memory only at this point; they reach the disk
  // with the next save.
  EXPECT_EQ(OnDisk().ToJson(), SystemSaveData().ToJson()) << "the file holds the constructor defaults";
  // OnLoaded set up the first launch in memory: the lowest resource of each type.
  EXPECT_EQ(holder().system_data.GetSkinId(eSkinType::SlashEffect), 2);
  EXPECT_EQ(holder().system_data.GetSkinId(eSkinType::Weapon), 10);
  EXPECT_EQ(holder().system_data.skinList.size(), 5u);
}

TEST_F(SaveHolderTest, AReadableFileIsLoadedAsItStands) {
  WriteFile(file(), Fixture("save/progress_full.dat"));
  ASSERT_TRUE(RunToEnd(world, holder().SystemLoad()));
  EXPECT_TRUE(holder().isSuccess());
  const auto& d = holder().system_data;
  EXPECT_EQ(d.coin_num, 12345);
  EXPECT_EQ(d.stage, 7);
  // The lowest Character resource in this table has id 8, so a 4 can only come from the file and
  // not from first-launch set-up.
  EXPECT_EQ(d.chara_skinId, 4) << "equipped slots are kept for a returning player";
  EXPECT_EQ(ReadFile(file()), Fixture("save/progress_full.dat")) << "loading does not write";
  EXPECT_FALSE(std::filesystem::exists(SaveDataBase::GetBrokenCopyPath("system")));
}

TEST_F(SaveHolderTest, AFileWithMissingMembersKeepsTheirDefaults) {
  WriteFile(file(), Fixture("save/progress_partial.dat"));
  ASSERT_TRUE(RunToEnd(world, holder().SystemLoad()));
  EXPECT_EQ(holder().system_data.coin_num, 77);
  EXPECT_EQ(holder().system_data.rare_coin, 1);
  EXPECT_EQ(holder().system_data.power_level, 1);
  EXPECT_EQ(holder().system_data.username, "Player1");
}

// A file that cannot be read back is replaced by defaults, in memory and on
// disk; the game carries on, and the old file stays beside it for support.
TEST_F(SaveHolderTest, AnUnreadableFileGivesDefaultsAndARewrittenFile) {
  std::string wrong_key;
  {
    // Encode uses the active key, so the key is swapped just around it. The load below must run
    // under the usual key again, which also decides the file name. Were the record accepted after
    // all, its 999 coins would show.
    SystemSaveData d;
    d.coin_num = 999;
    ASSERT_TRUE(Aes::Reset("AnotherKey123456"));
    wrong_key = *d.Encode();
    Aes::Reset();
  }
  const std::pair<const char*, std::string> cases[] = {
      {"valid Base64 under another key", wrong_key},
      {"the encryption of the empty text", Fixture("save/empty_text.dat")},
      {"random text", "garbage"},
  };
  for (const auto& [name, contents] : cases) {
    WriteFile(file(), contents);
    holder().system_data = SystemSaveData();
    // A marker: if the load left the old record in place, 5 would remain instead of 0.
    holder().system_data.coin_num = 5;
    // The last argument forces a result: with an unreadable file the callback still receives a
    // record, made of defaults.
    ASSERT_TRUE(RunToEnd(world, holder().Load<SystemSaveData>(
                                    "system", [this](SystemSaveData d) { holder().system_data = std::move(d); }, true)))
        << name;
    EXPECT_EQ(holder().system_data.coin_num, 0) << name << ": the fresh default record replaces the old one";
    EXPECT_TRUE(holder().isSuccess()) << name << ": the default file was written";
    EXPECT_EQ(OnDisk().ToJson(), SystemSaveData().ToJson()) << name;
    EXPECT_EQ(ReadFile(SaveDataBase::GetBrokenCopyPath("system")), contents)
        << name << ": the unreadable file is kept aside, the latest over an older one";
  }
}

// No load has run here. A save at this moment could put a default record over a player's file that
// has not been read yet.
TEST_F(SaveHolderTest, SavingBeforeTheLoadHasEndedDoesNothing) {
  holder().system_data.coin_num = 40;
  holder().SystemSave();
  EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(SaveHolderTest, EachSaveWritesTheWholeRecordBeforeItReturns) {
  ASSERT_TRUE(RunToEnd(world, holder().SystemLoad()));
  holder().system_data.coinNum(100);
  holder().SystemSave();
  // No frame has run since SystemSave, so the write cannot have been left for later.
  EXPECT_FALSE(SaveDataBase::isOnSave());
  EXPECT_EQ(OnDisk().coin_num, 100);
  holder().system_data.rareCoinNum(2);
  holder().SystemSave();
  EXPECT_EQ(OnDisk().coin_num, 100);
  EXPECT_EQ(OnDisk().rare_coin, 2);
  EXPECT_EQ(OnDisk().ToJson(), holder().system_data.ToJson());
  // The file is replaced, not rewritten in place: nothing else is left beside it.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 1);
}

// A data folder that cannot be made: forced saves give up after their
// retries instead of holding the start-up forever.
TEST_F(SaveHolderTest, ForcedSavesOnABrokenDiskEnd) {
  // A plain file where a folder is needed makes creating the path fail whatever rights the user
  // has.
  WriteFile(dir.path() / "not-a-folder", "x");
  SaveDataBase::SetPersistentDataPath(dir.path() / "not-a-folder" / "data");
  eng::ScopedLogCapture log(eng::LogLevel::Debug);
  ASSERT_TRUE(RunToEnd(world, holder().SystemLoad(), 50));
  // Being initialized means that the load has ended, not that anything reached the disk, so it is
  // true beside a Failed result.
  EXPECT_TRUE(holder().isInitialized()) << "the game starts with defaults";
  EXPECT_EQ(holder().resutl(), eResult::Failed);
  EXPECT_TRUE(log.contains("after 4 tries")) << log.text();
}

TEST_F(SaveHolderTest, DeleteReportsAMissingFileAndRemovesAnExistingOne) {
  ASSERT_TRUE(RunToEnd(world, holder().Delete("system", true)));
  EXPECT_EQ(holder().resutl(), eResult::FailedCausedNoData);
  // With no file present, SystemLoad writes the default one, which gives the second Delete
  // something to remove.
  ASSERT_TRUE(RunToEnd(world, holder().SystemLoad()));
  ASSERT_TRUE(std::filesystem::exists(file()));
  ASSERT_TRUE(RunToEnd(world, holder().Delete("system", false)));
  EXPECT_TRUE(holder().isSuccess());
  EXPECT_FALSE(std::filesystem::exists(file()));
}

// Without force a missing file leaves everything alone: no callback, no default file. The result
// is the plain Failed, where Delete reports FailedCausedNoData.
TEST_F(SaveHolderTest, ALoadWithoutForceOfAMissingFileGivesNothing) {
  bool called = false;
  ASSERT_TRUE(RunToEnd(world, holder().Load<SystemSaveData>("system", [&](SystemSaveData) { called = true; }, false)));
  EXPECT_FALSE(called);
  EXPECT_EQ(holder().resutl(), eResult::Failed);
  EXPECT_FALSE(std::filesystem::exists(file()));
}

}  // namespace
}  // namespace Orvane::test
