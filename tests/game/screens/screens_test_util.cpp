/*
 * Builds the world that the screen tests run in. SetUp writes a small stage layout to a scratch
 * folder, brings up the menu world over the generated assets and that folder, then loads tables
 * and the progress record. Prefab documents become pools under one root, and a menu rented by name
 * is initialised the first time and simply handed back afterwards. The layout must be on disk
 * before the menu world is configured, and the pool root must exist before the first pool is
 * added. The static tutorial and stage state is reset both before and after a test.
 */
#include "tests/game/screens/screens_test_util.h"

#include <fstream>

#include "engine/assets/assets.h"
#include "engine/core/prefab.h"
#include "game/frame/routine/co.h"
#include "game/frame/settings/game_constant.h"
#include "game/screens/item_tutorial.h"
#include "game/stage/cleaner.h"
#include "game/stage/main_camera_controller.h"
#include "game/stage/stage_object_base.h"
#include "game/ui/widgets/camera_holder.h"
#include "tests/support/read_file.h"

namespace Orvane::screentest {
namespace fs = std::filesystem;

namespace {

const fs::path kGenerated = ORVANE_GENERATED_ASSETS;

eng::Json V(float x, float y, float z) { return eng::Json::array({x, y, z}); }
// The path walks child names down from the stage's root, so "Path/P0" is the child P0 of the child
// Path. Renaming a node in WriteStage means renaming it here too.
eng::Json TRef(const std::string& path) { return {{"ref", path}, {"component", "eng.Transform"}}; }

}  // namespace

// Rows that keep the default prefab_id of 90 share the one layout SetUp writes, so a long table
// still needs a single document.
MasterData_StageTable::StageTable Row(int32_t id, eStageType type, bool is_end, int32_t prefab_id) {
  MasterData_StageTable::StageTable r;
  r.id = id;
  r.prefab_id = prefab_id;
  r.is_end = is_end;
  r.stage_type = type;
  r.finish_game_type = eFinishGameType::None;
  r.environment_skin_id = 16;
  r.environment_id = 1;
  r.total_get_coin = 100;
  r.slow_scale = 0.3f;
  return r;
}

void ScreensTest::SetUp() {
  frameBudget = 1200;
  GameSettings settings;
  settings.MaxStageNum = 30;
  settings.InGameShopRate = 0;
  settings.ResultCoinMagnifications = {3, 5, 2, 5};
  settings.FeverInfos = {{0.5f, 10}, {1.0f, 5}, {2.0f, 2}};
  GameConstant::SetSettings(settings);
  // These flags are class statics and outlive the fixture; a prompt left on by one test would
  // otherwise still be on in the next.
  Item_Tutorial::IsWaitTutorial = false;
  Item_Tutorial::IsPlaying = false;
  StageObjectBase::ResetClassState();

  // The content folder is read when the assets are configured.
  WriteStage(90);
  SetUpMenuWorld({kGenerated, content.path()});
  // AddPool hands this object on as the parent, so it has to be made before the first AddPool,
  // Menu or AllMenus call.
  poolRoot = eng::GameObject::Create("Pools")->transform();

  LoadTable<MasterData_Skin>();
  LoadTable<MasterData_StageTable>();
  LoadTable<MasterData_FillBoxExp>();
  LoadTable<MasterData_FillBoxReward>();
  LoadTable<MasterData_ChestRoomReward>();
  LoadRecord();
  ProgressionServices::current().checkNetworkEnable = [] { return true; };
}

void ScreensTest::TearDown() {
  MenuWorld::TearDown();
  // Cleared after the world is gone, so that whatever its teardown leaves in the statics is wiped
  // as well.
  Item_Tutorial::IsWaitTutorial = false;
  Item_Tutorial::IsPlaying = false;
  StageObjectBase::ResetClassState();
}

void ScreensTest::SetStageRows(std::vector<MasterData_StageTable::StageTable> rows) {
  auto table = std::make_unique<MasterData_StageTable>();
  table->stageTable = std::move(rows);
  MasterDataManager::instance()->Set(std::move(table));
}

void ScreensTest::AddPool(const std::string& name, bool multi) { MenuWorld::AddPool(name, multi, poolRoot); }

eng::GameObject* ScreensTest::_Rent(const std::string& name) {
  AddPool(name);
  eng::GameObject* g = pack->Rent(name);
  EXPECT_NE(g, nullptr) << name;
  // insert().second is true just for a name not seen before. The first call for "Canvas_Title"
  // goes on to InitializeMenu; a second one returns here, so state a test has set up on the menu
  // is not initialised again.
  if (!g || !_initialized.insert(name).second) return g;
  if (MenuBase* menu = g->GetComponent<MenuBase>()) InitializeMenu(menu);
  return g;
}

void ScreensTest::AllMenus() {
  for (const char* item : {"Item_DamageUI", "Item_FilterUI", "Item_Tutorial", "Item_HPGauge"}) AddPool(item);
  AddPool("Content_ResultListItem", true);
  // The start-up's order; screens that others take before their turn come
  // as the resource scene holds them, switched off.
  for (const char* menu : {"Canvas_FillBox", "Canvas_Confetti", "Canvas_Coin", "Canvas_Title"}) {
    AddPool(menu);
    // Rented straight from the pack and not through _Rent, so the name is not entered in
    // _initialized and the last list below still initialises the screen in its turn.
    pack->Rent(menu)->SetActive(false);
  }
  for (const char* menu : {"Canvas_ChestKey", "Canvas_Chest"}) {
    AddPool(menu);
    pack->Rent(menu)->SetActive(false);
  }
  for (const char* menu : {"Canvas_InGame", "Canvas_Result", "Canvas_Coin", "Canvas_CoinEffect", "Canvas_Chest",
                           "Canvas_ChestKey", "Canvas_FillBox", "Canvas_AppReview", "Canvas_WorldSelect",
                           "Canvas_WorldReward", "Canvas_WorldResult", "Canvas_Confetti", "Canvas_Title"})
    _Rent(menu);
}

// Stops at the first piece that is missing; pools added before that point stay registered. A true
// result can still leave mainCamera null, when the controller has none.
bool ScreensTest::UseStageContent() {
  const fs::path list = kGenerated / "Prefabs/Stage/StagePools.json";
  if (!fs::exists(list)) return false;
  // With exceptions turned off, malformed text comes back as a discarded value, which the next
  // line turns into false.
  const eng::Json doc = eng::Json::parse(eng::test::ReadFile(list), nullptr, false);
  if (doc.is_discarded()) return false;
  for (const auto& p : doc["pools"]) AddPool(p["prefab"].get<std::string>(), p.value("is_enable_multi_instance", false));
  eng::GameObject* templ = eng::Assets::current().LoadPrefab("MainCameraController");
  if (!templ) return false;
  eng::GameObject* rig = eng::Instantiate(templ);
  rig->SetActive(true);
  auto* controller = rig->GetComponent<MainCameraController>();
  if (!controller) return false;
  mainCamera = controller->mainCamera();
  if (mainCamera) CameraHolder::instance()->Register("MainCamera", mainCamera);
  return true;
}

void ScreensTest::WriteStage(int32_t prefab_id, float seconds) {
  // The path runs from z 0 to 6 and the goal box, 1 deep around z 4, spans 3.5 to 4.5, so the path
  // crosses the goal before it ends. The finish locator lies beyond both, at z 8. Moving the goal
  // moves all three together.
  const float goal = 4.0f;
  const std::string name = "Stage" + std::to_string(prefab_id);
  eng::Json doc = {
      {"name", name},
      {"components",
       eng::Json::array({{{"$type", "Orvane.Stage"},
                          {"_stage_waves", eng::Json::array({{{"ref", "Waves/Wave0"}, {"component", "Orvane.StageWave"}}})},
                          {"_player_start_point", TRef("Start")},
                          {"_player_movement_points",
                           eng::Json::array({{{"moveType", 0}, {"point", TRef("Path/P0")}, {"moveDuration", seconds}}})},
                          {"_finish_game_locator", TRef("FinishLocator")}}})},
      {"children",
       eng::Json::array(
           {{{"name", "Start"}},
            {{"name", "Path"}, {"children", eng::Json::array({{{"name", "P0"}, {"transform", {{"localPosition", V(0, 0, goal + 2)}}}}})}},
            {{"name", "Waves"},
             {"children",
              eng::Json::array({{{"name", "Wave0"},
                                 {"components", eng::Json::array({{{"$type", "Orvane.StageWave"},
                                                                   {"_max_defeat_num", 0},
                                                                   {"_wave_info", {{"passingTrans", TRef("Waves/Wave0/Trigger")}}}}})},
                                 {"children", eng::Json::array({{{"name", "Trigger"}}})}}})}},
            {{"name", "GoalArea"},
             {"tag", "GoalArea"},
             {"layer", 24},
             {"transform", {{"localPosition", V(0, 1, goal)}}},
             {"components", eng::Json::array({{{"$type", "eng.BoxCollider"}, {"isTrigger", true}, {"size", V(10, 4, 1)}}})}},
            {{"name", "FinishLocator"}, {"transform", {{"localPosition", V(0, 0, goal + 4)}}}}})}};
  const fs::path folder = content.path() / "AssetBundles/InApp/Part/Stage";
  fs::create_directories(folder);
  // The stream is a temporary, so the file is flushed and closed by the end of this statement and
  // can be read as soon as WriteStage returns.
  std::ofstream(folder / (name + ".prefab.json")) << doc.dump(1);
}

}  // namespace Orvane::screentest
