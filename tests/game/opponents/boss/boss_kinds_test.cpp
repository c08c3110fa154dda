// Every boss kind as the build makes it, fought to the end on a headless
// boss stage: the generated controller template of the kind with the
// world's boss model and the weapon the stage table's boss of that kind
// carries. The bot answers each attack (strokes the weapon, the stabbing
// copies one by one, taps through the duel) and then cuts the body apart.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/frame/routine/co.h"
#include "game/opponents/boss/stab_boss_controller.h"
#include "game/opponents/boss/summons_boss_controller.h"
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
