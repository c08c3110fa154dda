/*
 * Loads the master tables through the manager from three sources: the shipped bundle, the JSON
 * files of the resources, and a small bundle with broken entries. Each test first sets the two
 * asset roots, which decides the source, then starts the load and runs frames until it ends. The
 * loader registry and the parallel limit are static, so the fixture resets both. The last test
 * hands tables to the manager directly and loads nothing.
 */
#include "game/content/master/master_data_manager.h"

#include <zip.h>

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "game/content/assets/asset_bundle_path.h"
#include "game/content/master/master_data_codec.h"
#include "tests/game/content/content_test_util.h"

namespace Orvane::test {
namespace {

// Serves both as a resources root for the manager and as the reference that loaded tables are
// compared with.
const std::filesystem::path kSources = std::filesystem::path(ORVANE_SOURCE_DIR) / "assets";

// Goes from JSON through a table object to the binary form that .bytes entries hold, so a test can
// put chosen rows into a bundle.
std::string Bytes(const MasterTableInfo& info, const std::string& json) {
  auto t = MasterDataCodec::FromJsonText(info, json, "test");
  EXPECT_TRUE(t) << t.error();
  auto b = MasterDataCodec::ToBinary(info, **t);
  EXPECT_TRUE(b) << b.error();
  return std::string(b->begin(), b->end());
}

class MasterDataManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AssetBundleLoader::ResetAll();
    // Zero does not mean no slots: it selects a default, which a later test expects to be at least
    // 1.
    MasterDataManager::SetLoadMaxCount(0);
  }
  void TearDown() override { MasterDataManager::SetLoadMaxCount(0); }

  void Configure(const std::filesystem::path& resources, const std::filesystem::path& streaming) {
    eng::AssetSettings s;
    s.resourcesRoot = resources;
    s.streamingAssetsPath = streaming;
    eng::Assets::current().Configure(s);
  }
  MasterDataManager& manager() { return *MasterDataManager::instance(); }
  // Starts the load and then waits on a second routine for at most 600 frames. True says only that
  // loading ended, not that any table was read, so tests check the tables themselves.
  bool Load() {
    Co::Run(manager().LoadAll());
    return RunToEnd(world, manager().waitLoading(), 600);
  }

  eng::World world;
  ScratchDir scratch;
};

// The shipped bundle holds every table, value for value as its JSON source.
TEST_F(MasterDataManagerTest, LoadsAllSixteenTablesFromTheShippedBundle) {
  ASSERT_TRUE(std::filesystem::exists(AssetBundlePath::GetStreamingLoadPath(MasterDataManager::PARAMETER_PATH, ORVANE_STREAMING_ASSETS)));
  Configure(scratch.path(), ORVANE_STREAMING_ASSETS);  // no JSON sources to fall back on
  eng::ScopedLogCapture log(eng::LogLevel::Warning);
  ASSERT_TRUE(Load());
  EXPECT_TRUE(log.text().empty()) << log.text();
  EXPECT_EQ(manager().tableCount(), 16u);
  for (const auto& info : AllMasterTables()) {
    const MasterData_Base* loaded = manager().Get(info.type);
    ASSERT_NE(loaded, nullptr) << info.class_name;
    const auto source = MasterDataCodec::FromJsonText(
        info, ReadFile(kSources / "AssetBundles/InApp/Parameter" / (std::string(info.file_name) + ".json")), "source");
    ASSERT_TRUE(source) << source.error();
    // Tables are compared through their JSON form, which covers the fields that to_json writes
    // without needing an equality operator for each class.
    EXPECT_EQ(info.to_json(*loaded), info.to_json(**source)) << info.class_name;
  }
  EXPECT_EQ(AssetBundleLoader::registeredCount(), 0u) << "the folder is let go once loaded";
  EXPECT_EQ(manager().loadingCount(), 0);
  EXPECT_EQ(manager().asyncCount(), 0);
}

TEST_F(MasterDataManagerTest, WithoutABundleTheJsonTablesOfTheResourcesAreRead) {
  // The scratch folder is empty, so no bundle is found and the loader turns to the resources.
  Configure(kSources, scratch.path());
  ASSERT_TRUE(Load());
  EXPECT_EQ(manager().tableCount(), 16u);
  ASSERT_NE(manager().Get<MasterData_Skin>(), nullptr);
  EXPECT_GE(manager().Get<MasterData_Skin>()->skin.size(), 75u);
}

// Missing and broken files leave their tables absent (not empty) and the
// load still ends.
TEST_F(MasterDataManagerTest, MissingAndBrokenFilesLeaveTheirTablesAbsent) {
  const auto& stages = MasterTableOf<MasterData_StageTable>();
  const auto& skins = MasterTableOf<MasterData_Skin>();
  // One entry is good, one is garbage, and one holds a skin table under the name of the chest room
  // table. The garbage starts with a zero byte, so its length of 10 is given explicitly; otherwise
  // the string would be empty.
  WriteBundle(AssetBundlePath::GetStreamingLoadPath(MasterDataManager::PARAMETER_PATH, scratch.path().string()),
              {{"stage_table.bytes", Bytes(stages, R"({"stageTable":[{"id":1,"prefab_id":9}]})")},
               {"skin.bytes", std::string("\0\x01\x02garbage", 10)},
               {"chest_room.bytes", Bytes(skins, R"({"skin":[{"id":1}]})")}});
  // The resources root is a folder that does not exist, so a bad or absent entry cannot be made up
  // for from JSON.
  Configure(scratch.path() / "none", scratch.path());
  eng::ScopedLogCapture log(eng::LogLevel::Warning);
  ASSERT_TRUE(Load());
  ASSERT_NE(manager().Get<MasterData_StageTable>(), nullptr);
  EXPECT_EQ(manager().Get<MasterData_StageTable>()->Find(1)->prefab_id, 9) << "read from the bundle";
  EXPECT_EQ(manager().Get<MasterData_Skin>(), nullptr) << "a stream that does not decode";
  EXPECT_EQ(manager().Get<MasterData_ChestRoom>(), nullptr) << "a stream of another class";
  EXPECT_EQ(manager().Get<MasterData_FirewoodData>(), nullptr) << "a file that is not there";
  EXPECT_EQ(manager().tableCount(), 1u);
  EXPECT_TRUE(log.contains("parameter/skin") || log.contains("Parameter/skin")) << log.text();
  EXPECT_TRUE(log.contains("not a MasterData_ChestRoom")) << log.text();
}

TEST_F(MasterDataManagerTest, ReadsHoldAtMostTheParallelLimitOfSlots) {
  Configure(kSources, scratch.path());
  for (int32_t limit : {1, 3}) {
    MasterDataManager::SetLoadMaxCount(limit);
    ASSERT_TRUE(Load());
    EXPECT_EQ(manager().tableCount(), 16u);
    // Equality checks both sides of the limit: 1 means that reads run one after another, and 3
    // that the sixteen tables really do fill three slots.
    EXPECT_EQ(manager().peakAsyncCount(), limit) << "reads overlap up to the limit and no further";
  }
  MasterDataManager::SetLoadMaxCount(0);
  EXPECT_GE(MasterDataManager::LOAD_MAX_COUNT(), 1);
}

TEST_F(MasterDataManagerTest, AppendMergesAndReplaceReplaces) {
  auto first = std::make_unique<MasterData_FillBoxReward>();
  first->fillBoxReward = {{1, 10}, {2, 20}};
  manager().Set(std::move(first));
  auto second = std::make_unique<MasterData_FillBoxReward>();
  second->fillBoxReward = {{2, 22}, {3, 30}};
  // With true the rows are merged by id: {1, 2} and {2, 3} give three rows, and the newer row
  // wins, so id 2 changes from 20 to 22.
  manager().Set(std::move(second), true);
  const auto* t = manager().Get<MasterData_FillBoxReward>();
  ASSERT_EQ(t->fillBoxReward.size(), 3u);
  EXPECT_EQ(t->Find(2)->skin_id, 22);
  auto third = std::make_unique<MasterData_FillBoxReward>();
  third->fillBoxReward = {{9, 90}};
  manager().Set(std::move(third), false);
  // The table is fetched again rather than read through t, since t was taken before the
  // replacement.
  EXPECT_EQ(manager().Get<MasterData_FillBoxReward>()->fillBoxReward.size(), 1u);
  EXPECT_EQ(MasterDataManager::GetParameterTable(eStats::Health), nullptr);
}

}  // namespace
}  // namespace Orvane::test
