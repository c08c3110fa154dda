// The generated stages' guns are aimed by their placement: a figure standing
// off to the side of the path turns to the runner, and its shot, left uncut,
// crosses the path where the runner is and hits it, whatever the gun fires.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/prefab.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/master/world_bullet_table.h"
#include "game/frame/routine/co.h"
#include "game/frame/settings/game_constant.h"
#include "game/opponents/bullets/bullet_resources_holder.h"
#include "game/opponents/bullets/gun.h"
#include "game/stage/cleaner.h"
#include "game/stage/main_camera_controller.h"
#include "game/stage/player.h"
#include "game/stage/player_game_over.h"
#include "game/stage/stage.h"
#include "game/stage/stage_wave.h"
#include "tests/game/stage/generated_content.h"
#include "tests/game/stage/stage_test_util.h"
#include "tests/support/read_file.h"

namespace Orvane::stagetest {
namespace {

// Where a figure beside the path stands with the gun it holds.
struct SideGun {
  int prefabId = 0;
  int wave = 0;
  int gun = 0;
};

class SideGuns : public StageWorld {
 protected:
  void SetUp() override {
    if (!UseGeneratedStageContent()) GTEST_SKIP() << "no generated stage content at " << kGeneratedAssets;
    // The designers' bullet speeds: the aim allows for them.
    const eng::Json constant = eng::test::ReadJson(kSourceAssets / "Prefabs/Startup/GameConstant.prefab.json");
    GameSettings settings = GameConstant::settings();
    for (const auto& d : constant["components"][0]["_parameter"]["difficulties"])
      settings.difficulties.push_back({d["bulletSpeedMultiplier"].get<float>(), d["bulletSpeedBias"].get<float>()});
    GameConstant::SetSettings(settings);
    stageTable = eng::test::ReadJson(kSourceAssets / "AssetBundles/InApp/Parameter/stage_table.json");
  }
  void TearDown() override {
    GameConstant::ResetSettings();
    StageWorld::TearDown();
  }

  // The first figure of the generated stages that stands far enough off the
  // path that a shot straight down it would go by
  // and fires `bullet_id`.
  std::optional<SideGun> FindSideGun(int bullet_id) {
    for (const auto& row : stageTable["stageTable"]) {
      const int id = row["prefab_id"];
      eng::GameObject* t = eng::Assets::current().LoadPrefab(fmt::format("Stage{:02}", id));
      const StageBase* stage = t ? t->GetComponent<StageBase>() : nullptr;
      if (!stage) continue;
      for (size_t w = 0; w < stage->_stage_waves.size(); ++w) {
        const StageWave* wave = stage->_stage_waves[w].get();
        for (size_t g = 0; wave && g < wave->_wave_info.guns.size(); ++g) {
          const auto* gun = dynamic_cast<const Gun*>(wave->_wave_info.guns[g].get());
          if (gun && gun->_bullet_id == bullet_id && std::fabs(gun->transform()->position().x) > 1.0f)
            return SideGun{id, int(w), int(g)};
        }
      }
    }
    return std::nullopt;
  }

  // Plays the stage of `side` with that one gun left in it, nothing cut;
  // the hit points the runner has when the shot has gone by.
  void PlayAlone(const SideGun& side, int* hp_before, int* hp_after) {
    pack->_resource_table.clear();
    const eng::Json list = eng::test::ReadJson(kGeneratedAssets / "Prefabs/Stage/StagePools.json");
    for (const auto& p : list["pools"]) {
      ResourcePack::ObjectPool pool;
      pool.prefab = eng::Assets::current().LoadPrefab(p["prefab"].get<std::string>());
      pool.parent = poolRoot;
      pool.is_enable_multi_instance = p["is_enable_multi_instance"];
      pack->_resource_table.push_back(std::move(pool));
    }
    eng::GameObject* hud = MakeTemplate(IInGameHud::kPoolName);
    hud->AddComponent<TestHud>();
    AddPool(hud, false);
    eng::GameObject* rigObject = eng::Instantiate(eng::Assets::current().LoadPrefab("MainCameraController"));
    rigObject->SetActive(true);
    Cleaner::instance()->SetUp(rigObject->GetComponent<MainCameraController>());

    int world = 0;
    for (const auto& row : stageTable["stageTable"])
      if (row["prefab_id"] == side.prefabId) {
        stageRow().prefab_id = side.prefabId;
        stageRow().difficultylevel = row.value("difficultylevel", 0);
        stageRow().slow_scale = row.value("slow_scale", 0.1f);
        stageRow().environment_id = 1;
        world = row.value("environment_skin_id", 16) - 16;
        break;
      }
    // The world's own bullets, as the game registers them for a play.
    MasterDataManager::instance()->Set(DesignersTable<MasterData_WorldBulletTable>("world_bullet_table"));
    BulletResourcesHolder::instance()->ResisterWorldBullet(world);
    StageObjectBase::WholeSlowScale = 1.0f;
    eng::GameObject* g = eng::Instantiate(eng::Assets::current().LoadPrefab(fmt::format("Stage{:02}", side.prefabId)));
    g->SetActive(true);
    auto* stage = g->GetComponent<StageBase>();
    ASSERT_NE(stage, nullptr);
    // Only the chosen gun fires; the waves before its own are through as
    // soon as they come.
    for (size_t w = 0; w < stage->_stage_waves.size(); ++w) {
      StageWave* wave = stage->_stage_waves[w].get();
      auto& guns = wave->_wave_info.guns;
      if (int(w) == side.wave) {
        guns = {guns[size_t(side.gun)]};
      } else {
        guns.clear();
        wave->_max_defeat_num = 0;
      }
    }
    stage->SetUp();
    Player* p = stage->player();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->gameOver(), nullptr);
    *hp_before = p->gameOver()->currentHP();
    Routine run = Co::Run([](StageBase* s) -> Routine {
      co_yield s->StartGame();
      co_yield s->Run(false);
    }(stage));
    const auto* gun = dynamic_cast<const Gun*>(stage->_stage_waves[size_t(side.wave)]->_wave_info.guns[0].get());
    ASSERT_NE(gun, nullptr);
    const float enemyZ = gun->transform()->position().z;
    // Until the runner has gone past the figure, or was hit and fell.
    for (int i = 0; i < 60 * 60 && p->transform()->position().z < enemyZ; ++i) {
      Frames(1);
      if (p->gameOver()->currentHP() < *hp_before || p->gameOver()->IsGameOver) break;
    }
    *hp_after = p->gameOver()->currentHP();
    if (p->gameOver()->IsGameOver) *hp_after = std::min(*hp_after, *hp_before - 1);
    stage->TearDown();
    Cleaner::instance()->AllTearDown();
  }

  eng::Json stageTable;
};

// Each kind a figure beside the path may fire; a formation's centre sweeps
// across the path, so some member of it meets the runner.
struct SideCase {
  const char* name;
  int bulletId;
};
const SideCase kSideCases[] = {
    {"plain", 1}, {"bomb", 2}, {"row", 3}, {"splash", 4}, {"slash-angle", 5}, {"number-slash", 6},
    {"shuriken", 7}, {"barrier", 8}, {"v-formation", 10}, {"ring", 11}, {"bomb-row", 12},
};

class SideGunKinds : public SideGuns, public ::testing::WithParamInterface<SideCase> {};

TEST_P(SideGunKinds, AnUncutShotFromBesideThePathHitsTheRunner) {
  const std::optional<SideGun> side = FindSideGun(GetParam().bulletId);
  if (!side) GTEST_SKIP() << "no figure beside the path fires " << GetParam().name;
  int before = 0, after = 0;
  PlayAlone(*side, &before, &after);
  EXPECT_LT(after, before) << GetParam().name << " from Stage" << side->prefabId << " wave " << side->wave
                           << " gun " << side->gun;
}

INSTANTIATE_TEST_SUITE_P(Kinds, SideGunKinds, ::testing::ValuesIn(kSideCases),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& c : n)
                             if (c == '-') c = '_';
                           return n;
                         });

}  // namespace
}  // namespace Orvane::stagetest
