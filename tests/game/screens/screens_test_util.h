#pragma once
// Shared by the play-cycle screen tests: a world with the three cameras, the
// resource pack holding the real screen documents (ours and the progression
// screens they open), the real designer tables, messages and atlas, a
// progress record that saves into a scratch folder, adverts whose answers a
// test chooses, and small stage layouts written for the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/json.h"
#include "engine/core/world.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/master/master_tables.h"
#include "game/content/master/stage_table.h"
#include "game/content/save/system_save_data.h"
#include "game/frame/pool/resource_pack.h"
#include "game/frame/routine/routine.h"
#include "game/progression/progression_services.h"
#include "game/ui/menu/menu_base.h"
#include "tests/support/scratch_dir.h"

namespace Orvane::screentest {

constexpr float kFrame = 1.0f / 60.0f;

using eng::test::ScratchDir;

// Rewarded videos as a test sees them: each takes `frames` frames and pays
// when `reward` is set.
struct FakeAds {
  int shown = 0;
  int frames = 3;
  bool reward = true;
  std::vector<ProgressionServices::eReward> events;
};

// A stage row for the tests' tables.
MasterData_StageTable::StageTable Row(int32_t id, eStageType type = eStageType::Normal, bool is_end = false,
                                      int32_t prefab_id = 90);

class ScreensTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Frames(int n, float dt = kFrame);
  bool RunToEnd(Routine routine, int max_frames = 1200);
  bool FramesUntil(const std::function<bool()>& done, int max_frames = 1200);

  // A menu (or item) of the resource pack by its template name, its
  // document registered on first use and, for a menu, initialised the way
  // the start-up does: switched on, Initialize, switched off.
  template <class T>
  T* Menu(const std::string& name) {
    eng::GameObject* g = _Rent(name);
    return g ? g->GetComponent<T>() : nullptr;
  }
  // Registers a pool for a document of the content without renting it.
  void AddPool(const std::string& name, bool multi = false);
  // Every screen of a play, initialised in the start-up's order.
  void AllMenus();

  void LoadTable(const MasterTableInfo& info);
  template <class T>
  void LoadTable() {
    LoadTable(MasterTableOf<T>());
  }
  // The stage table replaced by these rows.
  void SetStageRows(std::vector<MasterData_StageTable::StageTable> rows);

  // The generated stage content (character, camera rig, scenery), when the
  // build made it; false (and the test should skip) otherwise.
  bool UseStageContent();
  // A layout "Stage<prefab_id>" with one wave that needs no cut, a straight
  // path of `seconds` to a goal, and no finish game. "Stage90" is there
  // from the start; others are read by the next configuration of the assets.
  void WriteStage(int32_t prefab_id, float seconds = 1.0f);

  SystemSaveData& data();
  SystemSaveData Saved();

  eng::World world;
  ScratchDir dir;
  ScratchDir content;
  FakeAds ads;
  ResourcePack* pack = nullptr;
  eng::Transform* poolRoot = nullptr;
  eng::Camera* mainCamera = nullptr;

 private:
  eng::GameObject* _Rent(const std::string& name);
  std::set<std::string> _initialized;
};

}  // namespace Orvane::screentest
