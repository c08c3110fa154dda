// The generated finish games played headless as a player would: the
// firewood blade rides down a stack laid from the designers' table and
// splits every level, and a generated door cut ahead of time collapses when
// its circles are connected. These catch content the code cannot play: a
// block off the cut layer, a blade pointing the wrong way, a door without
// pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/core/input.h"
#include "game/content/master/firewood_data_table.h"
#include "game/content/master/master_data_manager.h"
#include "game/frame/routine/co.h"
#include "tests/game/opponents/finish/finish_world.h"

namespace Orvane::finishtest {
namespace {

namespace fs = std::filesystem;

// Long enough for any cut on a loaded machine; the wait ends when the cut does.
constexpr float kAnswerWithinFrameMs = 5000.0f;

class GeneratedGames : public FinishWorld {
 protected:
  void SetUp() override {
    if (!HasGeneratedContent()) GTEST_SKIP() << "no generated finish-game content";
    PoolGeneratedFinishGames([this](eng::GameObject* t, bool multi) { AddPool(t, multi); });
    PoolTestWeapon();
    camera = MakeMainCamera({0, 1.5f, -4});
  }
  template <class T>
  T* Rent(const char* name) {
    T* game = StagePool::Rent<T>(name);
    EXPECT_NE(game, nullptr) << name;
    if (game) game->gameObject()->SetActive(true);
    return game;
  }
  static std::vector<std::vector<int32_t>> DesignersFirewoodRows() {
    const auto table = stagetest::DesignersTable<MasterData_FirewoodData>("firewood_data");
    std::vector<std::vector<int32_t>> rows;
    for (const auto& r : table->firewoodData) rows.push_back(r.array_pattern);
    return rows;
  }
  static void UseFirewoodRow(const std::vector<int32_t>& row) {
    auto table = std::make_unique<MasterData_FirewoodData>();
    table->firewoodData.push_back({1, row});
    MasterDataManager::instance()->Set(std::move(table));
  }
  // How far the finger moves this frame to bring the blade over the
  // highest block still standing (narrow blocks off the middle need it).
  static float SteerTo(FirewoodSlashGame* game) {
    const MeshCombineObject* next = nullptr;
    for (const auto& g : game->firewoods())
      for (const auto& block : g->_mesh_combine_objs)
        if (!block->IsDefeat() && (!next || block->transform()->position().y > next->transform()->position().y))
          next = block.get();
    if (!next) return 0.0f;
    const eng::Transform* blade = game->_weapon_root.get();
    const float gap = blade->parent()->InverseTransformPoint(next->transform()->position()).x - blade->localPosition.x;
    // One full axis moves the blade this far in a frame.
    const float full = game->_drag_speed * game->_weapon_move_speed * kFrame;
    const float pixels = float(eng::Screen::width()) / 100.0f;
    return std::clamp(gap / full, -1.0f, 1.0f) * pixels;
  }

  eng::Camera* camera = nullptr;
  MovableStandIn* movable = MakeMovable({0, 0, -6});
};

// Every row of the designers' table, each in the look the game chooses: a
// player who steers over the blocks splits them all.
TEST_F(GeneratedGames, TheFirewoodBladeSplitsEveryLevelOfEveryTableRow) {
  auto* game = Rent<FirewoodSlashGame>("FirewoodSlashGame");
  ASSERT_NE(game, nullptr);
  // The steering goes for the highest block not yet split, so it must see a
  // block split in the frame of its stroke: on a loaded machine the cutting
  // worker answered frames later, the finger stayed on the block already
  // struck and the blade went down past its neighbour on the same level.
  // Each frame waits for the cuts it asked for instead, as the cutting
  // tests' slicers do.
  ASSERT_NE(game->_cutter.get(), nullptr);
  game->_cutter->_result_wait_ms = kAnswerWithinFrameMs;
  const auto rows = DesignersFirewoodRows();
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row));
    UseFirewoodRow(row);
    hud()->rates.clear();
    game->SetUp(movable);
    SCOPED_TRACE(FirewoodSlashGame::_variants[size_t(game->currentVariant())]);
    ASSERT_EQ(game->firewoods().size(), row.size()) << "every level of the row was found";
    size_t blocks = 0;
    for (const auto& g : game->firewoods()) blocks += g->_mesh_combine_objs.size();
    Routine run = Co::Run(game->Execute());
    float finger = 540.0f;
    ASSERT_TRUE(RunUntilDone(run, 12000, [&] { FrameWithPointer(true, {finger += SteerTo(game), 960}); }))
        << "the ride ends";
    EXPECT_TRUE(game->IsAllDefeated()) << "the blade passed through every block";
    EXPECT_EQ(hud()->rates.size(), blocks);
    EXPECT_EQ(movable->moves.back().to, game->endPosition());
    game->TearDown();
  }
}

TEST_F(GeneratedGames, AGeneratedDoorCollapsesAlongItsCircles) {
  auto* game = Rent<ConnectSlashGame>("ConnectSlashGame");
  ASSERT_NE(game, nullptr);
  game->SetUp(movable);
  ConnectSlashDoor* door = game->door(0);
  ASSERT_NE(door, nullptr);
  Routine run = Co::Run(game->Execute());
  ASSERT_TRUE(FramesUntil(
      [door] { return !door->targets().empty() && door->targets()[0]->gameObject()->activeInHierarchy(); }, 600));
  ASSERT_GE(door->targets().size(), size_t(door->_min_target_num));
  EXPECT_GT(door->_cutted_root->childCount(), 1) << "cut ahead of time";
  for (const auto& t : door->targets()) {
    FrameWithPointer(true, {540, 900});
    door->OnEnterTargetPoint(t.get());
  }
  ASSERT_TRUE(FramesUntil([game] { return game->currentWaveIndex() == 1; }, 300));
  EXPECT_FALSE(door->doorModel()->activeSelf());
  EXPECT_TRUE(door->_cutted_root->gameObject()->activeSelf());
  EXPECT_NEAR(hud()->total(), door->_coin_rate * float(door->targets().size()), 1e-5f);
  EXPECT_EQ(ActiveCopies("EffectMoney01"), 1) << "the money burst plays at the door";
  Co::End(run);
  game->TearDown();
}

// The finger itself, through the canvas: pressed on the first circle and
// dragged over the others, it connects them in order; lifted, the door falls.
TEST_F(GeneratedGames, AFingerDraggedOverTheCirclesConnectsThem) {
  auto* game = Rent<ConnectSlashGame>("ConnectSlashGame");
  ASSERT_NE(game, nullptr);
  game->SetUp(movable);
  ConnectSlashDoor* door = game->door(0);
  ASSERT_NE(door, nullptr);
  Routine run = Co::Run(game->Execute());
  ASSERT_TRUE(FramesUntil(
      [door] { return !door->targets().empty() && door->targets()[0]->gameObject()->activeInHierarchy(); }, 600));
  Frames(2);
  auto screen = [this](const ConnectTarget* t) {
    const eng::Vector3 s = camera->WorldToScreenPoint(t->position());
    return eng::Vector2(s.x, s.y);
  };
  eng::Vector2 at = screen(door->targets()[0].get());
  FrameWithPointer(true, at);
  for (size_t i = 1; i < door->targets().size(); ++i) {
    const eng::Vector2 to = screen(door->targets()[i].get());
    for (int k = 1; k <= 6; ++k) FrameWithPointer(true, at + (to - at) * (float(k) / 6.0f));
    at = to;
  }
  ASSERT_EQ(door->ConnectList.size(), door->targets().size()) << "every circle the finger passed";
  for (size_t i = 0; i < door->targets().size(); ++i)
    EXPECT_EQ(door->ConnectList[i].get(), door->targets()[i].get()) << "in the order it passed them";
  Frames(2);
  ASSERT_TRUE(FramesUntil([game] { return game->currentWaveIndex() == 1; }, 300));
  EXPECT_FALSE(door->doorModel()->activeSelf());
  Co::End(run);
  game->TearDown();
}

}  // namespace
}  // namespace Orvane::finishtest
