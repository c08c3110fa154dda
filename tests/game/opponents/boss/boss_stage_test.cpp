// A boss stage played headless to its end with the test world's boss: the
// real character with the real slasher and mesh slicer runs at the boss, a
// bot strokes across each weapon as it attacks and then across the body and
// its pieces until the boss is cut apart; the wave holding the fight clears
// only then, and the run goes on to the goal.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/frame/routine/co.h"
#include "game/stage/play_data.h"
#include "game/stage/player.h"
#include "game/stage/stage_object_base.h"
#include "tests/game/opponents/boss/boss_stage_world.h"

namespace Orvane::bosstest {
namespace {

class BossStage : public BossStageWorld {
 protected:
  BossStage() {
    PoolController(eBossKind::Normal, "Orvane.BossController");
    PoolModel(0, true, 2);
  }
};

TEST_F(BossStage, TheBossIsFoughtToTheEndAndTheRunReachesTheGoal) {
  StageBoss* stage = Build();
  ASSERT_NE(stage->player(), nullptr);
  ASSERT_NE(Controller(), nullptr);
  auto* hud = StagePool::Rent<stagetest::TestHud>(IInGameHud::kPoolName);
  const Outcome out = Fight(stage, 6000);
  EXPECT_TRUE(out.sawWeaponMode) << "the boss attacked";
  EXPECT_TRUE(out.sawBossMode) << "the boss faltered";
  EXPECT_TRUE(core->IsDead());
  EXPECT_TRUE(out.deadBeforeClear) << "the wave waits for the last cut";
  EXPECT_TRUE(out.runEnded) << "the run reached the goal";
  EXPECT_EQ(stage->CurrentWave(), 1);
  ASSERT_FALSE(hud->hitNums.empty());
  EXPECT_EQ(hud->hitNums.back(), BossController::BOSS_HP_MAX);
  EXPECT_EQ(PlayData::System().bossDefeatNum, 1);
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), GameConstant::eSE::BossDefeat), sounds.end());
  EXPECT_GT(stage->player()->gameOver()->currentHP(), 0) << "every attack was answered";
  EXPECT_TRUE(Controller()->isDefeatReact()) << "the finale played";
  stage->TearDown();
}

TEST_F(BossStage, TheFightsWaveWaitsForTheFightWhenItsQuotaFillsEarly) {
  StageBoss* stage = Build();
  // The first weapon's cut alone fills the quota.
  stage->_stage_waves[0]->_max_defeat_num = 1;
  const Outcome out = Fight(stage, 6000);
  EXPECT_TRUE(core->IsDead());
  EXPECT_TRUE(out.deadBeforeClear) << "the wave was still the current one when the boss fell";
  EXPECT_TRUE(Controller()->isDefeatReact()) << "the finale played";
  EXPECT_EQ(PlayData::System().bossDefeatNum, 1);
  EXPECT_TRUE(out.runEnded);
  stage->TearDown();
}

TEST_F(BossStage, AnUnansweredAttackHurtsTheCharacterAndTheLastOneHurtsMore) {
  timing->settings.info.waitActivateAttack = 0.5f;
  SetHealth(20.0f);
  StageBoss* stage = Build();
  StageObjectBase::WholeSlowScale = 1.0f;
  Routine start = Co::Run(stage->StartGame());
  ASSERT_TRUE(Until([&] { return !Co::IsRun(start); }));
  Routine run = Co::Run(stage->Run(false));
  PlayerGameOver* hp = stage->player()->gameOver();
  const int32_t full = hp->currentHP();
  ASSERT_TRUE(Until([&] { return Controller()->currentWeaponIndex() == 1; }, 3000)) << "the first blow lands";
  EXPECT_EQ(hp->currentHP(), full - 1);
  ASSERT_TRUE(Until([&] { return hp->currentHP() <= full - 11; }, 3000)) << "the last blow lands";
  EXPECT_EQ(hp->currentHP(), full - 11);
  Co::End(run);
  stage->TearDown();
}

}  // namespace
}  // namespace Orvane::bosstest
