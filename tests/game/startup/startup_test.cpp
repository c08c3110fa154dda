// The start-up's pieces in one world: the loading screen's bar, the pool
// lists that fill the resource pack, and the world set-up of a first launch.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/content/assets/asset_bundle_loader.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/master/stage_table.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/frame/settings/game_constant.h"
#include "game/startup/menu_loading.h"
#include "game/startup/part_main.h"
#include "game/startup/resource_pool_lists.h"
#include "game/ui/menu/menu_manager.h"
#include "game/ui/widgets/camera_holder.h"

namespace Orvane {
namespace {

namespace fs = std::filesystem;
// Steps the loading screen, the pool lists and the first-launch world set-up inside a live world
// at sixty frames a second. The fixture points the asset system at the source and generated asset
// folders and registers a UI camera, so menus load from their own documents. Routines are either
// run to their end or advanced frame by frame, which lets a test look at the state between two
// steps. The loader, the game settings and the save data are shared by the whole process, so a
// test puts them into a known state before relying on them.
constexpr float kFrame = 1.0f / 60.0f;

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AssetBundleLoader::ResetAll();
    eng::AssetSettings s;
    s.resourcesRoot = fs::path(ORVANE_SOURCE_DIR) / "assets";
    s.extraResourceRoots = {ORVANE_GENERATED_ASSETS};
    eng::Assets::current().Configure(s);
    auto* cam = eng::GameObject::Create("UICamera")->AddComponent<eng::Camera>();
    // Registered before any menu is loaded, because a menu looks its camera up by name when it is
    // initialised.
    CameraHolder::instance()->Register("UICamera", cam);
  }
  // The settings outlive the world: without the reset, the world count of 5 set by the
  // first-launch test would still hold in whichever test runs next.
  void TearDown() override {
    AssetBundleLoader::ResetAll();
    GameConstant::ResetSettings();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kFrame);
  }
  // Returns false when the routine is still running after max_frames, so a stuck routine fails the
  // caller's check and does not hang the run. The default of 600 frames is ten seconds. A routine
  // that ends in its first step uses no frame at all.
  bool RunToEnd(Routine r, int max_frames = 600) {
    Co::Run(r);
    for (int i = 0; i < max_frames && Co::IsRun(r); ++i) world.Frame(kFrame);
    return !Co::IsRun(r);
  }
  // Gives back null when the menu is not found under its canvas name, so a caller must check the
  // result before using it.
  Menu_Loading* LoadingScreen() {
    EXPECT_TRUE(RunToEnd(MenuManager::instance()->Load(Menu_Loading::kFolder, Menu_Loading::kCanvasName)));
    Menu_Loading* m = nullptr;
    if (!MenuManager::instance()->TryGet<Menu_Loading>(Menu_Loading::kCanvasName, m) || !m) return nullptr;
    // The screen is active only while Initialize runs and is then switched off, so Open starts
    // from a closed menu.
    m->gameObject()->SetActive(true);
    EXPECT_TRUE(RunToEnd(m->Initialize()));
    m->gameObject()->SetActive(false);
    return m;
  }
  // Takes pairs of stage id and environment skin id and leaves the other columns at their
  // defaults. The new table is handed over by move, so the local pointer is empty afterwards.
  void StageRows(std::vector<std::pair<int32_t, int32_t>> id_and_skin) {
    auto table = std::make_unique<MasterData_StageTable>();
    for (auto [id, skin] : id_and_skin) {
      MasterData_StageTable::StageTable r;
      r.id = id;
      r.environment_skin_id = skin;
      table->stageTable.push_back(r);
    }
    MasterDataManager::instance()->Set(std::move(table));
  }

  eng::World world;
};

// Three stretches are stepped: twenty seconds of loading, the run to full, and the short hold at
// full. IsLoadCompleted must stay false through the first two, since start-up goes on as soon as
// it is set.
TEST_F(StartupTest, TheLoadingBarNeverShowsFullBeforeLoadingHasEndedThenRunsToFull) {
  Menu_Loading* loading = LoadingScreen();
  ASSERT_NE(loading, nullptr) << "the loading screen's document";
  ASSERT_NE(loading->_progress_ber.get(), nullptr);
  Routine open = Co::Run(loading->Open());
  float highest = 0;
  // Twenty seconds of loading: the bar moves, but stays short of full.
  for (int i = 0; i < 1200; ++i) {
    Frames(1);
    highest = std::max(highest, loading->progress());
    // Checked after every frame, so a bar that passes the limit for a single frame is caught too.
    ASSERT_LE(loading->progress(), Menu_Loading::kMaxWhileLoading) << "frame " << i;
    ASSERT_FALSE(loading->IsLoadCompleted);
  }
  EXPECT_GT(highest, 0.5f) << "the bar moved on while loading";
  loading->LoadCompleate();
  // The bar may be resting between two steps (at most a second); it jumps to
  // full once that rest is over, never by a slow run.
  int to_full = 0;
  // Ninety frames are 1.5 s: the rest of at most a second, and half a second to spare.
  while (to_full < 90 && loading->progress() < 1.0f) {
    Frames(1);
    ++to_full;
    ASSERT_FALSE(loading->IsLoadCompleted) << "completed before the bar was full";
  }
  ASSERT_FLOAT_EQ(loading->progress(), 1.0f) << "still not full " << to_full << " frames after loading ended";
  // A moment at full (0.2 s) before the end of Logo may go on.
  int at_full = 0;
  while (at_full < 60 && !loading->IsLoadCompleted) {
    EXPECT_FLOAT_EQ(loading->progress(), 1.0f);
    Frames(1);
    ++at_full;
  }
  EXPECT_TRUE(loading->IsLoadCompleted);
  // 0.2 s is 12 frames at 1/60 s. The range of 11 to 14 leaves room for rounding in the summed
  // frame times and for the step at which the routine notices the end.
  EXPECT_GE(at_full, 11) << "shown at full for 0.2 s";
  EXPECT_LE(at_full, 14);
  // The flag may be set a step before the routine itself ends, so one more frame is allowed.
  Frames(1);
  EXPECT_FALSE(Co::IsRun(open));
}

// The end of loading is reported before Open runs, so Open must not clear that report. The loop
// gives up after 120 frames, two seconds.
TEST_F(StartupTest, LoadingThatEndsBeforeTheScreenOpensDoesNotHoldTheBarBack) {
  Menu_Loading* loading = LoadingScreen();
  ASSERT_NE(loading, nullptr);
  loading->LoadCompleate();
  Routine open = Co::Run(loading->Open());
  for (int i = 0; i < 120 && !loading->IsLoadCompleted; ++i) Frames(1);
  EXPECT_TRUE(loading->IsLoadCompleted) << "the end of Logo would wait for ever";
}

// The rows share one pack and run in order, so a later row depends on what the earlier ones added.
// In the second row Canvas_Title is already there, NoSuchTemplate has no template, one entry has
// no prefab and the last is a bare number, so nothing is added.
TEST_F(StartupTest, PoolListsFillThePackOnceATemplateAndSkipWhatTheContentLacks) {
  auto* pack = eng::GameObject::Create("ResourcePack")->AddComponent<ResourcePack>();
  eng::ScopedLogCapture log;
  struct Case {
    const char* text;
    // Counts new pools only, not the entries read from the text.
    int added;
  } cases[] = {
      {R"({"pools": [{"prefab": "Canvas_Title"}, {"prefab": "Content_ResultListItem", "is_enable_multi_instance": true}]})", 2},
      {R"({"pools": [{"prefab": "Canvas_Title"}, {"prefab": "NoSuchTemplate"}, {"name": "nameless"}, 3]})", 0},
      {R"({"pools": {"prefab": "Canvas_Result"}})", 0},
      {"not json", 0},
      {R"({"pools": [{"prefab": "Canvas_Result", "is_enable_multi_instance": "yes"}]})", 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ResourcePoolLists::AddPools(*pack, pack->transform(), c.text, "test"), c.added) << c.text;
  // Two from the first row and one from the last. The row whose pools value is an object added
  // nothing, which left Canvas_Result free for the last row.
  ASSERT_EQ(pack->_resource_table.size(), 3u);
  EXPECT_FALSE(pack->FindPool("Canvas_Title")->is_enable_multi_instance);
  EXPECT_TRUE(pack->FindPool("Content_ResultListItem")->is_enable_multi_instance);
  EXPECT_FALSE(pack->FindPool("Canvas_Result")->is_enable_multi_instance) << "only a true flag makes copies";
  EXPECT_EQ(pack->FindPool("NoSuchTemplate"), nullptr);
}

TEST_F(StartupTest, TheContentsPoolListsAreFoundAndEveryMenuTheStartUpInitialisesIsInThem) {
  const std::vector<std::string> lists = ResourcePoolLists::DiscoverLists();
  EXPECT_NE(std::find(lists.begin(), lists.end(), "Prefabs/Startup/MenuPools"), lists.end());
  EXPECT_NE(std::find(lists.begin(), lists.end(), "Prefabs/Cutting/CuttingPools"), lists.end());
  auto* g = eng::GameObject::Create("ResourcePack");
  // Kept inactive while the components are added and their fields set, so the lists are in place
  // when activation fills the pack.
  g->SetActive(false);
  auto* pack = g->AddComponent<ResourcePack>();
  auto* fill = g->AddComponent<ResourcePoolLists>();
  fill->_pool_lists = {"Prefabs/Startup/MenuPools"};
  // With discovery off, the menus below can come only from the one list named here.
  fill->_discover = false;
  g->SetActive(true);
  for (const char* menu : {"Canvas_InGame", "Canvas_Result", "Canvas_Title", "Canvas_SkinList", "Canvas_CharaSkinList",
                           "Canvas_Coin", "Canvas_Chest", "Canvas_FillBox", "Canvas_WorldSelect", "Canvas_Ads"})
    EXPECT_NE(pack->FindPool(menu), nullptr) << menu;
}

// Stage 1 leads to world 2 and stage 2 to world 4, and the second half builds on both. Stage 9 has
// no row and falls back to world 0.
TEST_F(StartupTest, TheWorldOfAFirstLaunchComesFromTheCurrentStagesRowAndLaterLaunchesKeepTheirs) {
  GameSettings settings;
  settings.MaxWorldNum = 5;
  GameConstant::SetSettings(settings);
  StageRows({{1, 16}, {2, 18}, {3, 30}, {4, 5}});
  struct Case {
    int32_t stage;
    int32_t world;
  } worlds[] = {{0, 0}, {1, 2}, {2, 4}, {3, 0}, {9, 0}};
  for (const Case& c : worlds) EXPECT_EQ(Part_Main::GetWorldIdFromStageData(c.stage), c.world) << c.stage;

  SystemSaveData& data = SaveDataHolder::instance()->system_data;
  // Fresh data counts as never set up, whatever an earlier test left in the holder.
  data = SystemSaveData();
  data.stage = 1;
  Part_Main::SetupSaveWorldData();
  EXPECT_EQ(data.world.currentWorldId, 2);
  EXPECT_TRUE(data.world.IsWorldSelectFlag(0));
  EXPECT_TRUE(data.world.IsWorldSelectFlag(2));
  EXPECT_NE(data.world.nextCandidateWorldId, -1) << "the next world is drawn";

  // Set up before: nothing changes, whatever the stage now says.
  const SaveData_World before = data.world;
  // Stage 2 would give world 4, so a second set-up that worked the world out again would show as a
  // change from 2.
  data.stage = 2;
  Part_Main::SetupSaveWorldData();
  EXPECT_EQ(data.world.currentWorldId, before.currentWorldId);
  EXPECT_EQ(data.world.worldSelectFlag, before.worldSelectFlag);
  EXPECT_EQ(data.world.nextCandidateWorldId, before.nextCandidateWorldId);
}

}  // namespace
}  // namespace Orvane
