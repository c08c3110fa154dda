// Whole plays of small stages, headless: the run, waves, slow motion, cuts,
// wave coins, hits, game over and the goal.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/time.h"
#include "game/stage/play_data.h"
#include "game/stage/slow_objects_holder.h"
#include "tests/game/stage/play_world.h"

namespace Orvane::stagetest {
namespace {

class StagePlay : public PlayWorld {
 protected:
  // StageWorld's constructor resets the settings before this body runs, so the entries set here
  // stay in force for the test.
  StagePlay() {
    GameSettings s;
    // Each entry is seconds allowed per cut, then the coin magnification: two cuts within 2 s pay
    // x2, within 4 s x1.5.
    s.WaveCoinInfos = {{1.0f, 2.0f}, {2.0f, 1.5f}};
    GameConstant::SetSettings(s);
  }
  // Three waves of one, two and one bullet along a 40-unit run.
  static StagePlan ThreeWaves() {
    StagePlan plan;
    // Each wave's first gun stands 20 units beyond its trigger. The path below covers 4 units a
    // second throughout (10 / 2.5 and 20 / 5), the same as the default bullet speed.
    plan.waves = {{2.0f, 1, {{{0, 1.5f, 22}}}},
                  {12.0f, 2, {{{-0.3f, 1.5f, 32}}, {{0.3f, 1.5f, 33}, 0.3f}}},
                  {24.0f, 1, {{{0, 1.5f, 44}}}}};
    plan.path = {{0, {0, 0, 10}, 2.5f}, {1, {0, 0, 20}, 2.5f}, {0, {0, 0, 40}, 5.0f}};
    plan.goalZ = 40.0f;
    return plan;
  }
};

TEST_F(StagePlay, SetUpPlacesTheCharacterAndResetsTheWaves) {
  Build(ThreeWaves());
  ASSERT_NE(stage->player(), nullptr);
  EXPECT_EQ(stage->player()->transform()->position(), eng::Vector3(0, 0, 0));
  EXPECT_EQ(stage->CurrentWave(), 0);
  // The sum of the three waves' defeat counts, 1 + 2 + 1.
  EXPECT_EQ(stage->GetCutObjectNum(), 4);
  EXPECT_FALSE(stage->IsWavePlaying);
  EXPECT_EQ(StageObjectBase::SlowMode, eSlowMode::None);
  EXPECT_FLOAT_EQ(stage->GetProgress(), 0.0f);
}

TEST_F(StagePlay, CutsEveryWaveReachesTheGoalAndPaysEachWave) {
  Build(ThreeWaves());
  std::vector<int> wavesFiredAtFirstSlow;
  bool sawSlow = false;
  run = Co::Run(StartRun());
  int frames = 0;
  // The frame limit turns a run that never ends into a failed assertion below instead of a hanging
  // test.
  for (; frames < 4000 && Co::IsRun(run); ++frames) {
    Step(true);
    // Only the first frame of the first wave's slow-down is checked; later waves pass through here
    // unchecked.
    if (!sawSlow && stage->IsWavePlaying) {
      sawSlow = true;
      EXPECT_EQ(StageObjectBase::SlowMode, eSlowMode::Normal);
      EXPECT_NEAR(stage->player()->slowScale(), 0.3f, 1e-4f) << "the character runs slowed too";
    }
  }
  ASSERT_FALSE(Co::IsRun(run)) << "the run ended";
  EXPECT_TRUE(sawSlow);
  EXPECT_EQ(stage->CutNum, 4);
  EXPECT_EQ(stage->CurrentWave(), 3);
  EXPECT_TRUE(stage->IsPlayingFinishGame());
  EXPECT_FALSE(stage->IsGameOver());
  // 4 cuts of 100 coins: 25, 50, 25, each cleared well within a second a cut: x2.
  EXPECT_EQ(hud()->coins, (std::vector<int32_t>{50, 100, 50}));
  EXPECT_EQ(hud()->feverDurations.size(), 4u) << "the fever gauge fills on every cut";
  EXPECT_EQ(StageObjectBase::SlowMode, eSlowMode::None) << "released at the last clear";
  ASSERT_TRUE(Finish());
  EXPECT_TRUE(stage->IsClear());
  EXPECT_TRUE(stage->player()->IsClear);
  // The goal box begins half a unit before the path's end, so the test asks for nearly full
  // progress and not for exactly 1.
  EXPECT_GT(stage->GetProgress(), 0.95f) << "stopped where it entered the goal area";
}

TEST_F(StagePlay, WaveFiresOnlyOnceTheCharacterPassesItsTrigger) {
  StagePlan plan = ThreeWaves();
  Build(plan);
  // Finds a gun by the names StageDocument generates, so w and g are the indices in the plan.
  auto gun = [this](int w, int g) {
    return stage->transform()->Find("Waves/Wave" + std::to_string(w) + "/Gun" + std::to_string(g))
        ->GetComponent<TestGun>();
  };
  run = Co::Run(StartRun());
  // The first trigger stands at z = 2: this stops short of it, and the next loop goes just past
  // it.
  StepWhile([&] { return stage->player()->transform()->position().z < 1.5f; }, false);
  EXPECT_EQ(gun(0, 0)->shots, 0);
  StepWhile([&] { return stage->player()->transform()->position().z < 2.2f; }, false);
  // Leaves the wave's routine a moment to start its gun, which has no delay.
  Frames(2);
  EXPECT_EQ(gun(0, 0)->shots, 1);
  EXPECT_EQ(gun(1, 0)->shots, 0) << "a later wave waits until it is current";
}

TEST_F(StagePlay, AHitClearsTheWaveRemovesItsBulletsAndStillPays) {
  Build(ThreeWaves());
  run = Co::Run(StartRun());
  const int hp = PlayerGameOver::GetPlayerHP();
  // With cutting off, only the hit can end this wave, so leaving wave 0 marks the moment after it.
  StepWhile([&] { return stage->CurrentWave() == 0; }, false);
  EXPECT_EQ(stage->player()->gameOver()->currentHP(), hp - 1);
  // A wave ended by a hit still pays without any cut: a quarter of 100 coins is 25, and 25 x 1.5 =
  // 37.5 is truncated to 37.
  EXPECT_EQ(stage->CutNum, 0);
  // 25 of the stage's coins; the bullet took over two seconds to arrive, too
  // late for either entry: the last entry's x1.5.
  EXPECT_EQ(hud()->coins, (std::vector<int32_t>{37}));
  EXPECT_EQ(LiveBullet(), nullptr) << "its bullets vanished";
  EXPECT_EQ(overlay()->damages, 1);
  EXPECT_FALSE(stage->IsGameOver());
}

TEST_F(StagePlay, GameOverAtZeroHitPointsEndsTheRun) {
  Build(ThreeWaves());
  // Nothing is cut and the character has two hit points. The first hit ends wave 0, the second
  // ends the run inside wave 1, so the wave index stays at 1.
  ASSERT_TRUE(Play(false));
  EXPECT_TRUE(stage->IsGameOver());
  EXPECT_EQ(stage->CurrentWave(), 1) << "two hits: the second wave never cleared";
  EXPECT_EQ(overlay()->dies, 0) << "the death shows the hit marker of the bullet";
  EXPECT_EQ(overlay()->hitMarkers, 1);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), GameConstant::eSE::PlayerDamage), 2);
  EXPECT_EQ(sounds.front(), GameConstant::eSE::DrawnSword) << "the first stage opens with the sword drawn";
  ASSERT_TRUE(Finish());
  EXPECT_FALSE(stage->IsClear());
}

TEST_F(StagePlay, MoreHealthSurvivesMoreHits) {
  SetHealth(1.9f);  // truncated to 1
  EXPECT_EQ(PlayerGameOver::GetPlayerHP(), 3);
  Build(ThreeWaves());
  ASSERT_TRUE(Play(false));
  EXPECT_TRUE(stage->IsGameOver());
  // A hit removes the rest of its wave's bullets, so each wave costs one point: three points last
  // through waves 0 and 1 and run out in wave 2.
  EXPECT_EQ(stage->CurrentWave(), 2);
}

TEST_F(StagePlay, Skin23ShrugsOffAHitButTheWaveStillEnds) {
  EquipLegendary(eSkinType::Character, 23);
  StagePlan plan = ThreeWaves();
  Build(plan);
  // A rate of 1 makes the skill's chance certain, so the result does not hang on the random
  // numbers. It is set after Build because the character does not exist earlier.
  stage->player()->gameOver()->_legendSkillTriggerRate = 1.0f;
  run = Co::Run(StartRun());
  StepWhile([&] { return stage->CurrentWave() == 0; }, false);
  EXPECT_EQ(stage->player()->gameOver()->currentHP(), PlayerGameOver::GetPlayerHP());
  EXPECT_EQ(overlay()->highlights, 1);
  EXPECT_EQ(LiveBullet(), nullptr);
  EXPECT_EQ(hud()->coins.size(), 1u);
}

TEST_F(StagePlay, GoalBeforeTheLastWaveIsClearedDoesNotEndTheRun) {
  StagePlan plan;
  // The bullet starts at z = 40, waits a second and flies at only 2 units a second. From there to
  // the path's end at 12 it needs 14 s even unslowed, so the character is in the goal area long
  // before the wave can be cleared.
  plan.waves = {{2.0f, 1, {{{0, 1.5f, 40}, 1.0f, 2.0f}}}};
  plan.path = {{0, {0, 0, 12}, 2.0f}};
  plan.goalZ = 10.0f;
  Build(plan);
  run = Co::Run(StartRun());
  for (int i = 0; i < 200 && Co::IsRun(run); ++i) Step(false);
  // The character's own flag and the stage's differ on purpose here: the first says it touched the
  // goal, the second that the stage has accepted the finish, which waits for the last wave.
  EXPECT_TRUE(stage->player()->IsPlayingFinishGame) << "the character is in the goal area";
  EXPECT_FALSE(stage->IsPlayingFinishGame());
  EXPECT_TRUE(Co::IsRun(run));
  // Cutting is now on, so the late bullet clears the wave and the pending finish can go through.
  for (int i = 0; i < 2000 && Co::IsRun(run); ++i) Step(true);
  EXPECT_FALSE(Co::IsRun(run));
  EXPECT_TRUE(stage->IsPlayingFinishGame());
}

TEST_F(StagePlay, EachNewEntryRestartsTheSlowClock) {
  StagePlan plan;
  // Both guns stand at the same distance, but the second fires 0.6 s later, so the bullets enter
  // the slow field one after the other. Two required cuts keep the wave open between the entries.
  plan.waves = {{1.0f, 2, {{{0, 1.5f, 14}}, {{0.5f, 1.5f, 14}, 0.6f}}}};
  plan.path = {{0, {0, 0, 30}, 10.0f}};
  Build(plan);
  run = Co::Run(StartRun());
  StepWhile([&] { return !stage->IsWavePlaying; }, false);
  const float first = stage->beginSlowTime();
  const float at = eng::Time::time();
  // The start is recorded during a step and the clock is read after it; 0.05 s allows three frames
  // of 1/60 s.
  EXPECT_NEAR(first, at, 0.05f);
  for (int i = 0; i < 400 && stage->beginSlowTime() == first; ++i) Step(false);
  EXPECT_GT(stage->beginSlowTime(), first) << "the second bullet's entry";
}

TEST_F(StagePlay, BonusStageCountsEveryCutOnTheScreenAndSlowsAsBonus) {
  // Set before Build, so the stage is already a bonus stage when it is set up.
  stageRow().stage_type = eStageType::Bonus;
  Build(ThreeWaves());
  ASSERT_TRUE(Play(true));
  // The count runs on across the three waves; it does not start again with each one.
  EXPECT_EQ(hud()->hitNums, (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST_F(StagePlay, ZeroCutWaveClearsAtOnceAndPaysNothing) {
  StagePlan plan;
  // The first wave asks for no cuts, has no guns and has its trigger where the character starts,
  // so it can clear with nothing to wait for.
  plan.waves = {{0.0f, 0, {}}, {5.0f, 1, {{{0, 1.5f, 20}}}}};
  plan.path = {{0, {0, 0, 30}, 6.0f}};
  Build(plan);
  run = Co::Run(StartRun());
  // The camera's turn at the start takes half a second, the clear's pause 0.3 s.
  for (int i = 0; i < 70; ++i) Step(false);
  EXPECT_EQ(stage->CurrentWave(), 1);
  ASSERT_FALSE(hud()->coins.empty());
  // The screen is still told about the payment, with an amount of 0, so the list holds an entry.
  EXPECT_EQ(hud()->coins.front(), 0);
}

TEST_F(StagePlay, TearDownReturnsTheCharacterAndDetachesTheCamera) {
  Build(ThreeWaves());
  run = Co::Run(StartRun());
  for (int i = 0; i < 60; ++i) Step(false);
  EXPECT_NE(rig->transform()->parent(), nullptr) << "riding on the camera point";
  // Kept because the object is checked after the tear-down; the pool deactivates it and does not
  // destroy it.
  Player* p = stage->player();
  stage->TearDown();
  Cleaner::instance()->AllTearDown();
  EXPECT_EQ(rig->transform()->parent(), nullptr);
  EXPECT_FALSE(p->gameObject()->activeSelf()) << "back in the pool";
  EXPECT_TRUE(p->IsClear);
}

// ---- the coins of a wave ------------------------------------------------------

struct CoinCase {
  const char* name;
  std::vector<GameSettings::WaveCoinInfo> infos;
  // The wave's cuts, the cuts of the whole stage and the coins the whole stage pays.
  int32_t n, total, stageCoins;
  float elapsed;
  int32_t coins;
};

TEST(WaveCoins, MagnificationAndShareTable) {
  const std::vector<GameSettings::WaveCoinInfo> table = {{1.0f, 2.0f}, {2.0f, 1.5f}};
  // The first entry with seconds x cuts >= elapsed sets the magnification; if none fits the last
  // one does, and an empty list means x1. The share is truncated before the magnification and the
  // product again after it: 100 x 1 / 3 gives 33, and 33 x 1.5 = 49.5 gives 49, where a single
  // truncation at the end would give 50.
  const CoinCase cases[] = {
      {"first entry fits: 1 x 4 >= 3", table, 4, 4, 100, 3.0f, 200},
      {"second entry fits: 8 >= 5", table, 4, 4, 100, 5.0f, 150},
      {"none fits: the last entry", table, 4, 4, 100, 9.0f, 150},
      {"share 3 of 10", table, 3, 10, 100, 100.0f, 45},
      {"share 4 of 10 at x1", {}, 4, 10, 100, 0.0f, 40},
      {"no cuts asked: nothing", table, 0, 10, 100, 0.0f, 0},
      {"a stage without cuts shares nothing", table, 0, 0, 100, 0.0f, 0},
      {"truncated twice", {{1.0f, 1.5f}}, 1, 3, 100, 0.0f, 49},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameSettings s;
    s.WaveCoinInfos = c.infos;
    GameConstant::SetSettings(s);
    EXPECT_EQ(StageBase::WaveCoins(c.n, c.total, c.stageCoins, c.elapsed), c.coins);
  }
  // These settings are global and this test has no fixture to restore them, so it does so itself.
  GameConstant::ResetSettings();
}

// ---- the key bullet ------------------------------------------------------------

TEST_F(StagePlay, KeyBulletNeverGoesToTheFirstTwoWavesNorToWavesOfOneBullet) {
  StagePlan plan;
  // The last number is the bullet count a gun reports, which is all this test needs: the stage is
  // built but never run.
  const GunPlan five{{0, 1.5f, 20}, 0, 4, 5}, two{{0, 1.5f, 20}, 0, 4, 2}, one{{0, 1.5f, 20}, 0, 4, 1};
  const GunPlan three{{0, 1.5f, 20}, 0, 4, 3};
  // The waves count 5, 5, 2, 1 and 1 + 3 = 4 bullets, so only waves 2 and 4 are open to the key
  // bullet.
  plan.waves = {{0, 1, {five}}, {0, 1, {five}}, {0, 1, {two}}, {0, 1, {one}}, {0, 1, {one, three}}};
  plan.path = {{0, {0, 0, 10}, 1.0f}};
  Build(plan);
  auto gun = [this](int w, int g) {
    return stage->transform()->Find("Waves/Wave" + std::to_string(w) + "/Gun" + std::to_string(g))
        ->GetComponent<TestGun>();
  };
  // Fixed seeds make the draws repeatable, and sixty of them give each possible gun ample chance
  // to be picked.
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    world.random().Seed(seed);
    stage->SetRandomKeyChange();
  }
  EXPECT_TRUE(gun(0, 0)->keyChanges.empty());
  EXPECT_TRUE(gun(1, 0)->keyChanges.empty());
  EXPECT_TRUE(gun(3, 0)->keyChanges.empty()) << "a wave of one bullet";
  EXPECT_FALSE(gun(2, 0)->keyChanges.empty());
  // Wave 4 counts 4: the gun of one takes index 0, the gun of three 0..2.
  EXPECT_FALSE(gun(4, 1)->keyChanges.empty());
  // Indices are local to a gun, not counted across the wave, so the gun of three sees 0 to 2.
  for (int32_t i : gun(4, 1)->keyChanges) EXPECT_LT(i, 3);
  for (int32_t i : gun(4, 0)->keyChanges) EXPECT_EQ(i, 0);
  // Each of the 60 calls picks exactly one bullet; a lost or doubled choice would change the sum.
  EXPECT_EQ(gun(2, 0)->keyChanges.size() + gun(4, 0)->keyChanges.size() + gun(4, 1)->keyChanges.size(), 60u);
}

}  // namespace
}  // namespace Orvane::stagetest
