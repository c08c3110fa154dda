// A stage that ends in the generated bamboo game, played headless with the
// real character: the game waits parked at the stage's locator while the
// waves are played, starts once the last wave is cleared and the goal is
// reached, walks the character from group to group as each is cut down,
// and pays a bonus rate for every stalk; the stage's tear-down puts it back
// in the pool.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>

#include "engine/assets/assets.h"
#include "game/frame/routine/co.h"
#include "game/stage/play_data.h"
#include "tests/game/opponents/finish/finish_world.h"
#include "tests/game/stage/play_world.h"

namespace Orvane::finishtest {
namespace {

namespace fs = std::filesystem;

class StageFinish : public stagetest::PlayWorld {
 protected:
  void SetUp() override {
    if (!HasGeneratedContent()) GTEST_SKIP() << "no generated finish-game content";
    UseContentAssets();
    InstallScoreHud(pack);
    // The bamboo game and its groups of one pattern are all a play of it needs.
    PoolGeneratedFinishGames([this](eng::GameObject* t, bool multi) { AddPool(t, multi); },
                             [](const std::string& name) {
                               return name == "BambooSlashGame" || name.find("Pattern05_") != std::string::npos;
                             });
    stageRow().finish_game_type = eFinishGameType::Bamboo;
  }
  static stagetest::StagePlan TwoWaves() {
    stagetest::StagePlan plan;
    plan.waves = {{2.0f, 1, {{{0, 1.5f, 22}}}}, {12.0f, 1, {{{0, 1.5f, 32}}}}};
    plan.path = {{0, {0, 0, 30}, 6.0f}};
    plan.goalZ = 30.0f;
    return plan;
  }
  ScoreHud* score() const { return dynamic_cast<ScoreHud*>(hud()); }
  BambooSlashGame* game() const { return dynamic_cast<BambooSlashGame*>(stage->finishGame()); }
};

TEST_F(StageFinish, TheBambooGameFollowsTheLastWaveAndPaysEveryStalk) {
  Build(TwoWaves());
  BambooSlashGame* bamboo = game();
  ASSERT_NE(bamboo, nullptr) << "rented by the stage table's finish game type";
  EXPECT_FALSE(bamboo->gameObject()->activeSelf()) << "parked until the end";
  EXPECT_EQ(bamboo->transform()->parent(), stage->transform()->Find("FinishLocator"));
  EXPECT_EQ(bamboo->playerMovable(), stage->player()->GetComponentInChildren<IMovable>(true))
      << "set up with the character's movement";
  auto* mover = dynamic_cast<eng::Component*>(bamboo->playerMovable());
  ASSERT_NE(mover, nullptr);
  size_t stalks = 0;
  float rate = 0.0f;
  for (const auto& p : bamboo->_wave_points) {
    ASSERT_FALSE(p.bamboos.empty()) << "every wave point holds standing stalks";
    stalks += p.bamboos.size();
    for (const auto& s : p.bamboos)
      for (const auto* piece : s->gameObject()->GetComponentsInChildren<MeshCombineChildObject>(true))
        rate += piece->_coin_rate;
  }

  ASSERT_TRUE(Play(true));
  EXPECT_EQ(stage->CutNum, 2);
  ASSERT_TRUE(stage->IsPlayingFinishGame()) << "the last wave is cleared and the goal reached";
  EXPECT_EQ(bamboo->currentWaveIndex(), 0) << "nothing of the game has run yet";
  EXPECT_TRUE(score()->rates.empty());

  Routine finish = Co::Run(stage->FinishGame());
  const size_t waves = bamboo->_wave_points.size();
  size_t walked = 0;
  for (int i = 0; i < 3000 && Co::IsRun(finish); ++i) {
    Frames(1);
    const int32_t w = bamboo->currentWaveIndex();
    if (w < 0 || size_t(w) >= waves) continue;
    // Cut the wave once the character stands at it.
    const eng::Vector3 at = bamboo->_wave_points[size_t(w)].playerPoint->position();
    if (glm::length(mover->transform()->position() - at) > 1e-3f) continue;
    walked = std::max(walked, size_t(w) + 1);
    for (const auto& s : bamboo->_wave_points[size_t(w)].bamboos)
      for (auto* piece : s->gameObject()->GetComponentsInChildren<MeshCombineChildObject>())
        if (!piece->IsDefeated()) piece->Defeat(DefeatObjectInfo{});
  }
  ASSERT_FALSE(Co::IsRun(finish)) << "the game and the stage's finish ended";
  EXPECT_EQ(walked, waves) << "the character stood at every wave point";
  EXPECT_EQ(bamboo->currentWaveIndex(), int32_t(waves));
  EXPECT_EQ(score()->finishEvents, 1);
  EXPECT_EQ(score()->rates.size(), stalks);
  EXPECT_NEAR(score()->total(), rate, 1e-4f);
  EXPECT_TRUE(stage->IsClear());

  stage->TearDown();
  EXPECT_EQ(stage->finishGame(), nullptr);
  EXPECT_FALSE(bamboo->gameObject()->activeSelf()) << "back in the pool";
  EXPECT_EQ(bamboo->transform()->parent(), poolRoot);
  EXPECT_EQ(bamboo->group(0), nullptr) << "its groups went back too";
}

// A stage row without a finish game plays to its clear without one.
TEST_F(StageFinish, AStageWithoutAFinishGameEndsAtTheGoal) {
  stageRow().finish_game_type = eFinishGameType::None;
  Build(TwoWaves());
  EXPECT_EQ(stage->finishGame(), nullptr);
  ASSERT_TRUE(Play(true));
  ASSERT_TRUE(Finish());
  EXPECT_TRUE(stage->IsClear());
  EXPECT_TRUE(score()->rates.empty());
}

}  // namespace
}  // namespace Orvane::finishtest
