// The firewood finish game: the stack laid level under level from a table
// row, the blade that always sinks and steers only while held, and a whole
// ride down played headless: the opening jump, the wait for the finger, the
// sphere casts that split every block the blade passes, a bonus rate for
// each block, the landing on the floor.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/content/master/firewood_data_table.h"
#include "game/content/master/master_data_manager.h"
#include "game/frame/routine/co.h"
#include "game/skins/skin_weapon.h"
#include "tests/game/opponents/finish/finish_world.h"

namespace Orvane::finishtest {
namespace {

class Firewood : public FinishWorld {
 protected:
  Firewood() {
    game = MakeFirewoodGame();
    game->_variant_ids = {0, 0, 0, 0, 0, 0};
    game->gameObject()->SetActive(true);
  }
  void SetTable(const std::vector<std::vector<int32_t>>& rows) {
    auto table = std::make_unique<MasterData_FirewoodData>();
    int32_t id = 1;
    for (const auto& r : rows) table->firewoodData.push_back({id++, r});
    MasterDataManager::instance()->Set(std::move(table));
  }
  float LocalY(const eng::Transform* t) const { return t->localPosition.y; }

  FirewoodSlashGame* game = nullptr;
  MovableStandIn* movable = MakeMovable({0, 0, -8});
};

TEST_F(Firewood, GroupNamesJoinTheLookAndThePatternNumber) {
  EXPECT_EQ(FirewoodSlashGame::GroupName(0, 3), "Firewood03");
  EXPECT_EQ(FirewoodSlashGame::GroupName(1, 7), "Soap07");
  EXPECT_EQ(FirewoodSlashGame::GroupName(5, 12), "Slime12");
  EXPECT_EQ(FirewoodSlashGame::GroupName(-1, 1), "Firewood01");
}

// Each level sits right under the one above; the floor under the last; the
// backboard spans the whole stack.
TEST_F(Firewood, TheStackIsLaidLevelUnderLevel) {
  struct Case {
    std::vector<int32_t> row;
    std::vector<float> levels;
    float floor;
  };
  // Patterns 1, 3 and 4 have three blocks, pattern 2 has two.
  FirewoodGroupTemplate("Firewood01", 3);
  FirewoodGroupTemplate("Firewood02", 2);
  FirewoodGroupTemplate("Firewood03", 3);
  FirewoodGroupTemplate("Firewood04", 3);
  const Case cases[] = {
      {{3, 1, 4}, {0.0f, -1.32f, -2.64f}, -3.96f},
      {{2, 1, 2}, {0.0f, -0.88f, -2.2f}, -3.08f},
      {{9, 1}, {0.0f}, -1.32f},  // no level 9: skipped, not a gap
      {{}, {}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.row));
    game->LayStack(c.row);
    ASSERT_EQ(game->firewoods().size(), c.levels.size());
    for (size_t i = 0; i < c.levels.size(); ++i) {
      EXPECT_NEAR(LocalY(game->firewoods()[i]->transform()), c.levels[i], 1e-5f) << "level " << i;
      EXPECT_EQ(game->firewoods()[i]->transform()->parent(), game->_firewood_root.get());
    }
    EXPECT_NEAR(LocalY(game->_floor.get()), c.floor, 1e-5f);
    EXPECT_NEAR(LocalY(game->_collider.get()), c.floor * 0.5f, 1e-5f);
    EXPECT_NEAR(game->_collider->localScale.y, -c.floor, 1e-5f);
    EXPECT_NEAR(game->endPosition().y, game->_floor->position().y + game->_skin_height * 0.5f, 1e-5f);
    EXPECT_EQ(game->endPosition().z, game->_start_point->position().z);
  }
}

TEST_F(Firewood, SetUpLaysARowOfTheTableInTheChosenLook) {
  FirewoodGroupTemplate("Firewood01", 3);
  FirewoodGroupTemplate("Firewood02", 2);
  SetTable({{2, 1, 2}});
  game->SetUp(movable);
  EXPECT_EQ(game->currentVariant(), 0);
  ASSERT_EQ(game->firewoods().size(), 3u);
  EXPECT_EQ(StripCloneSuffixes(game->firewoods()[1]->gameObject()->name()), "Firewood01");
  EXPECT_TRUE(game->_weapon_root->gameObject()->activeSelf());
  EXPECT_EQ(game->_weapon_root->localPosition, eng::Vec3::zero);
  EXPECT_FALSE(game->IsAllDefeated());

  game->TearDown();
  for (const char* name : {"Firewood01", "Firewood02"}) EXPECT_EQ(ActiveCopies(name), 0) << name << " returned";
}

// Without a table the game still sets up, with nothing to cut.
TEST_F(Firewood, NoTableLeavesAnEmptyStack) {
  game->SetUp(movable);
  EXPECT_TRUE(game->firewoods().empty());
  EXPECT_TRUE(game->IsAllDefeated());
}

// The blade sinks at its speed whatever the finger does, and steers only
// while held, never past its limit.
TEST_F(Firewood, TheBladeAlwaysSinksAndSteersOnlyWhileHeld) {
  struct Case {
    const char* name;
    float axis;
    bool held;
    float seconds;
    eng::Vector3 to;
  };
  const Case cases[] = {
      {"not held", 1.0f, false, 1.0f, {0, -0.2f, 0}},
      {"held still", 0.0f, true, 1.0f, {0, -0.2f, 0}},
      {"held right", 1.0f, true, 1.0f, {0.1f, -0.2f, 0}},
      {"held left, long", -1.0f, true, 40.0f, {-1.2f, -8.0f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game->_weapon_root->localPosition = eng::Vec3::zero;
    const int steps = int(c.seconds * 60.0f + 0.5f);
    for (int i = 0; i < steps; ++i) game->MoveWeapon(c.axis, c.held, 1.0f / 60.0f);
    const eng::Vector3 p = game->_weapon_root->localPosition;
    EXPECT_NEAR(p.x, c.to.x, 1e-4f);
    EXPECT_NEAR(p.y, c.to.y, 1e-3f);
    EXPECT_NEAR(p.z, c.to.z, 1e-6f);
  }
}

TEST_F(Firewood, ARideDownSplitsEveryBlockAndLandsOnTheFloor) {
  PoolTestWeapon();
  FirewoodGroupTemplate("Firewood01", 3);
  FirewoodGroupTemplate("Firewood02", 2);
  SetTable({{1, 2}});
  game->SetUp(movable);
  Routine run = Co::Run(game->Execute());

  // The opening jump and the short pause; then it waits for the finger.
  Frames(int((game->_start_move_duration + 0.3f) / kFrame) + 30);
  ASSERT_TRUE(Co::IsRun(run));
  ASSERT_FALSE(movable->moves.empty());
  EXPECT_TRUE(movable->moves[0].parabola);
  EXPECT_EQ(movable->moves[0].to, game->_start_point->position());
  EXPECT_FLOAT_EQ(movable->moves[0].duration, game->_start_move_duration);
  EXPECT_EQ(movable->lookResets, 1);
  EXPECT_EQ(game->_weapon_root->localPosition, eng::Vec3::zero) << "nothing moves before the finger is down";
  SkinWeapon* weapon = game->_weapon_parent->GetComponentInChildren<SkinWeapon>();
  ASSERT_NE(weapon, nullptr) << "the equipped weapon rides in the blade's place";

  const bool done = RunUntilDone(run, 3000, [this] { FrameWithPointer(true, {540, 960}); });
  ASSERT_TRUE(done) << "the ride ends";
  EXPECT_TRUE(game->IsAllDefeated()) << "every block was passed and split";
  EXPECT_EQ(hud()->rates.size(), 5u) << "one rate per block, on its first cut only";
  EXPECT_NEAR(hud()->total(), 5 * 0.05f, 1e-5f);
  EXPECT_GT(movable->follows, 0) << "the character rode down with the blade";
  EXPECT_FALSE(game->_weapon_root->gameObject()->activeSelf());
  ASSERT_GE(movable->moves.size(), 2u);
  EXPECT_FALSE(movable->moves.back().parabola);
  EXPECT_EQ(movable->moves.back().to, game->endPosition()) << "it lands on the floor";
  ASSERT_GE(vibrations.size(), 5u) << "a medium buzz per split block";
  EXPECT_EQ(vibrations[0], StageServices::eVibration::Medium);

  game->TearDown();
  EXPECT_EQ(ActiveCopies("SkinWeapon01"), 0) << "the weapon went back";
}

// Blocks the blade cannot reach (off the cut layer): the ride goes on until
// the blade has sunk past the goal line under the floor.
TEST_F(Firewood, ARideThatCutsNothingEndsAtTheGoalLine) {
  PoolTestWeapon();
  FirewoodGroupTemplate("Firewood01", 3);
  SetTable({{1}});
  game->SetUp(movable);
  for (eng::Transform* block : game->firewoods()[0]->transform()->children()) block->gameObject()->setLayer(0);
  game->_weapon_move_speed = 4.0f;
  Routine run = Co::Run(game->Execute());
  ASSERT_TRUE(RunUntilDone(run, 3000, [this] { FrameWithPointer(true, {540, 960}); }));
  const float goal = game->endPosition().y + game->_offset_goal_line;
  EXPECT_LT(game->_weapon_root->position().y, goal);
  EXPECT_GT(game->_weapon_root->position().y, goal - 4.0f * 2 * kFrame) << "it stopped at the line";
  EXPECT_FALSE(game->IsAllDefeated());
  EXPECT_TRUE(hud()->rates.empty());
  EXPECT_EQ(movable->moves.back().to, game->endPosition());
}

}  // namespace
}  // namespace Orvane::finishtest
