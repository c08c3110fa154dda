// A play that reached its finish game still ends at a game over, and as a
// loss: the bot ends a stage that ran past its time limit with a game over,
// and a finish game waiting on strokes a fallen character no longer makes
// held the stage open for good (or, ending anyway, counted it as a clear).
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/stage/finish_game.h"
#include "game/stage/player.h"
#include "game/stage/player_game_over.h"
#include "tests/game/opponents/boss/boss_stage_world.h"

namespace Orvane::bosstest {

// A finish game that lasts until it is let go.
class HeldFinishGame : public eng::Component, public IFinishGame {
  ENG_COMPONENT(HeldFinishGame, eng::Component)
 public:
  bool letGo = false;
  int executions = 0;
  void SetUp(IMovable*) override {}
  Routine Execute() override {
    ++executions;
    while (!letGo) co_yield nullptr;
  }
  void TearDown() override {}
  eFinishGameType Kind() const override { return eFinishGameType::Bamboo; }
  bool ReceivesUpdates() const override { return false; }
};
ENG_REGISTER(HeldFinishGame)

namespace {

struct Ending {
  const char* what;
  bool gameOver;
  bool letGo;
  bool cleared;
};
void PrintTo(const Ending& e, std::ostream* os) { *os << e.what; }

class FinishGameEnding : public BossStageWorld, public ::testing::WithParamInterface<Ending> {};

TEST_P(FinishGameEnding, EndsThePlayAndCountsAGameOverAsALoss) {
  const Ending& e = GetParam();
  PoolController(eBossKind::Normal, "Orvane.BossController");
  PoolModel(0, true);
  stageRow().finish_game_type = eFinishGameType::Bamboo;
  eng::GameObject* live = eng::GameObject::Create("BambooSlashGame");
  live->SetActive(false);
  auto* game = live->AddComponent<HeldFinishGame>();
  PoolLive(live);
  StageBoss* stage = Build();
  ASSERT_EQ(stage->finishGame(), game);
  Player* player = stage->player();
  ASSERT_NE(player, nullptr);
  // The character at the goal with every wave behind it.
  stage->_stage_waves.clear();
  player->IsPlayingFinishGame = true;
  ASSERT_TRUE(stage->IsPlayingFinishGame());

  Routine finish = Co::Run(stage->FinishGame());
  Frames(30);
  ASSERT_TRUE(Co::IsRun(finish)) << "the finish game plays on";
  EXPECT_EQ(game->executions, 1);
  if (e.gameOver) player->gameOver()->Damage(nullptr, false, 9999);
  if (e.letGo) game->letGo = true;
  EXPECT_TRUE(Until([&] { return !Co::IsRun(finish); }, 120)) << "the play ends";
  EXPECT_EQ(stage->IsClear(), e.cleared);
  Co::End(finish);
  stage->TearDown();
}

INSTANTIATE_TEST_SUITE_P(Endings, FinishGameEnding,
                         ::testing::Values(Ending{"PlayedThrough", false, true, true},
                                           Ending{"GameOverWhileItWaits", true, false, false},
                                           Ending{"GameOverAsItEnds", true, true, false}),
                         [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace Orvane::bosstest
