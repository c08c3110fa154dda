// Every boss kind as the build makes it, fought to the end on a headless
// boss stage: the generated controller template of the kind with the
// world's boss model and the weapon the stage table's boss of that kind
// carries. The bot answers each attack (strokes the weapon, the stabbing
// copies one by one, taps through the duel) and then cuts the body apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/core/fields.h"
#include "engine/core/json.h"
#include "engine/core/prefab.h"

#include "game/content/master/master_data_manager.h"
#include "game/cutting/slasher.h"
#include "game/content/master/world_bullet_table.h"
#include "game/frame/routine/co.h"
#include "game/opponents/bullets/bullet_resources_holder.h"
#include "game/opponents/boss/stab_boss_controller.h"
#include "game/opponents/boss/summons_boss_controller.h"
#include "game/stage/cleaner.h"
#include "game/stage/main_camera_controller.h"
#include "game/stage/play_data.h"
#include "game/stage/player.h"
#include "tests/game/opponents/boss/boss_stage_world.h"

namespace Orvane::bosstest {
namespace {

namespace fs = std::filesystem;

struct Kind {
  eBossKind kind;
  BossCore::eWeaponKind weapon;
  const char* what;
};

class BossKinds : public BossStageWorld, public ::testing::WithParamInterface<Kind> {
 protected:
  static bool Generated() { return fs::exists(fs::path(ORVANE_GENERATED_ASSETS) / "Prefabs/Boss/Boss00.prefab.json"); }
};

TEST_P(BossKinds, IsFoughtAndBeatenWithoutTheCharacterBeingHit) {
  if (!Generated()) GTEST_SKIP() << "no generated content";
  const Kind& k = GetParam();
  PoolContent({BossCore::ControllerName(k.kind), BossModel::TemplateName(0, eStageType::Boss)}, false);
  PoolContent({"EffectSportsBall00"});
  PoolContent({BossCore::kGaugePoolName}, false);
  sharedGauges = true;
  StageBoss* stage = Build(k.kind, k.weapon);
  BossController* boss = Controller();
  ASSERT_NE(boss, nullptr);
  ASSERT_NE(boss->model(), nullptr);
  ASSERT_FALSE(boss->weapons().empty()) << "the model carries the kind's weapon";
  auto* hud = StagePool::Rent<stagetest::TestHud>(IInGameHud::kPoolName);
  const int32_t full = stage->player()->gameOver()->currentHP();

  ASSERT_NE(boss->hpGauge(), nullptr) << "the shared gauges";
  const Outcome out = Fight(stage);
  EXPECT_TRUE(out.sawWeaponMode) << "the boss attacked";
  EXPECT_TRUE(out.sawBossMode) << "the boss faltered";
  EXPECT_TRUE(core->IsDead()) << out.strokes << " strokes, " << out.taps << " taps";
  EXPECT_TRUE(out.runEnded) << "the run reached the goal";
  EXPECT_EQ(stage->player()->gameOver()->currentHP(), full) << "every attack was answered in time";
  ASSERT_FALSE(hud->hitNums.empty());
  EXPECT_EQ(hud->hitNums.back(), BossController::BOSS_HP_MAX);
  EXPECT_EQ(PlayData::System().bossDefeatNum, 1);
  EXPECT_FLOAT_EQ(boss->hpGauge()->_front_gauge->fillAmount, 0.0f);
  EXPECT_FALSE(boss->hpGauge()->gameObject()->activeSelf()) << "put away after the finale";
  if (k.kind == eBossKind::ObstacleSplash) {
    EXPECT_GT(out.taps, 0) << "the duel was tapped through";
  }
  if (auto* stab = dynamic_cast<StabBossController*>(boss)) {
    for (const auto& w : stab->stabWeapons()) EXPECT_TRUE(w->IsDefeated()) << "every stabbing copy was cut";
  }
  if (auto* summons = dynamic_cast<SummonsBossController*>(boss)) {
    EXPECT_EQ(boss->currentWeaponIndex(), int32_t(boss->weapons().size()) - 1) << summons->MAX << " attacks";
  }
  stage->TearDown();
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, BossKinds,
    ::testing::Values(Kind{eBossKind::Normal, BossCore::eWeaponKind::Sword, "Normal"},
                      Kind{eBossKind::Environment, BossCore::eWeaponKind::Hammer, "Summons"},
                      Kind{eBossKind::ObstacleSplash, BossCore::eWeaponKind::Chainsaw, "Duel"},
                      Kind{eBossKind::Shield, BossCore::eWeaponKind::TwoSword, "Shield"},
                      Kind{eBossKind::Stab, BossCore::eWeaponKind::Sword, "Stab"}),
    [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace Orvane::bosstest

namespace Orvane::bosstest {
namespace {

namespace fs = std::filesystem;

// The boss stages of the stage table as generated, with every pool of the
// generated list and the real camera rig: the run, its waves of enemies and
// bullets, the camera's flight to the boss and the fight to the end.
class GeneratedBossStage : public BossStageWorld, public ::testing::WithParamInterface<int> {};

TEST_P(GeneratedBossStage, IsPlayedThroughAndTheBossBeaten) {
  if (!HasGeneratedStages()) GTEST_SKIP() << "no generated content";
  StageBoss* stage = LoadGenerated(GetParam());
  ASSERT_NE(stage, nullptr);
  ASSERT_NE(Controller(), nullptr) << "the boss of the stage's kind";
  ASSERT_NE(Controller()->hpGauge(), nullptr) << "and its gauges";

  const Outcome out = Fight(stage, 12000);
  EXPECT_TRUE(out.sawWeaponMode) << "the boss attacked";
  EXPECT_TRUE(out.sawBossMode) << "the boss faltered";
  EXPECT_TRUE(core->IsDead()) << out.strokes << " strokes, " << out.taps << " taps";
  EXPECT_TRUE(out.deadBeforeClear) << "the boss's wave waited for the fight";
  EXPECT_TRUE(out.runEnded) << "the run reached the goal";
  EXPECT_FALSE(stage->IsGameOver());
  EXPECT_EQ(PlayData::System().bossDefeatNum, 1);
  stage->TearDown();
  Cleaner::instance()->AllTearDown();
}

// Table indices of the first boss of each kind: plain, summons, duel,
// shield, stab.
INSTANTIATE_TEST_SUITE_P(EveryKind, GeneratedBossStage, ::testing::Values(4, 5, 10, 11, 16));

}  // namespace
}  // namespace Orvane::bosstest
