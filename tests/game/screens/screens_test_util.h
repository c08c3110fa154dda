#pragma once
// Shared by the play-cycle screen tests: the menu world (interface cameras,
// resource pack, the real designer tables, messages and atlas, a progress
// record that saves into a scratch folder, adverts whose answers a test
// chooses) holding the real screen documents (ours and the progression
// screens they open), the gameplay camera, and small stage layouts written
// for the test.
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
#include "tests/game/progression/menu_world.h"

namespace Orvane::screentest {

using menutest::FakeAds;
using menutest::kFrame;
using menutest::ScratchDir;

// A stage row for the tests' tables.
MasterData_StageTable::StageTable Row(int32_t id, eStageType type = eStageType::Normal, bool is_end = false,
                                      int32_t prefab_id = 90);

class ScreensTest : public menutest::MenuWorld {
 protected:
  void SetUp() override;
  void TearDown() override;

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

  // The stage table replaced by these rows.
  void SetStageRows(std::vector<MasterData_StageTable::StageTable> rows);

  // The generated stage content (character, camera rig, scenery), when the
  // build made it; false (and the test should skip) otherwise.
  bool UseStageContent();
  // A layout "Stage<prefab_id>" with one wave that needs no cut, a straight
  // path of `seconds` to a goal, and no finish game. "Stage90" is there
  // from the start; others are read by the next configuration of the assets.
  void WriteStage(int32_t prefab_id, float seconds = 1.0f);

  ScratchDir content;
  eng::Transform* poolRoot = nullptr;
  eng::Camera* mainCamera = nullptr;

 private:
  eng::GameObject* _Rent(const std::string& name);
  std::set<std::string> _initialized;
};

}  // namespace Orvane::screentest
