// The connect finish game played headless: doors drawn without repeats, the
// circles shown once the character stands at the door, the rules that clear
// a door (all circles; two or more and the finger lifts; two or more held
// past the input time; never one and a lift), the line through the circles
// and the finger, the door's collapse, the walk to the next door, and the
// tear-down.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "game/frame/routine/co.h"
#include "tests/game/opponents/finish/finish_world.h"

namespace Orvane::finishtest {
namespace {

constexpr eng::Vector2 kFinger{540, 700};

class ConnectGame : public FinishWorld {
 protected:
  ConnectGame() {
    camera = MakeMainCamera({0, 1.5f, -4});
    PoolTestWeapon();
  }
  // A game of `waves` doors that always shows the first look, from two door
  // patterns of four places each (so three circles a door).
  ConnectSlashGame* PinnedGame(int waves) {
    for (int p = 0; p < 2; ++p) DoorTemplate(ConnectSlashGame::DoorName(0, p), 4);
    ConnectSlashGame* game = MakeConnectGame(waves);
    game->_variant_ids = {0, 0, 0};
    game->_max_door_pattern_num = 2;
    game->gameObject()->SetActive(true);
    game->SetUp(movable);
    return game;
  }
  // Starts the game and waits until the first door's circles show.
  Routine Start(ConnectSlashGame* game) {
    Routine run = Co::Run(game->Execute());
    EXPECT_TRUE(FramesUntil([game] { return TargetsShown(game->door(0)); }, 400)) << "the circles show";
    return run;
  }
  static bool TargetsShown(const ConnectSlashDoor* door) {
    if (!door || door->targets().empty()) return false;
    for (const auto& t : door->targets())
      if (!t->gameObject()->activeSelf()) return false;
    return true;
  }
  // The finger, held down, passes over circle `i` of the current door.
  void Connect(ConnectSlashGame* game, size_t i) {
    FrameWithPointer(true, kFinger);
    ConnectSlashDoor* door = game->currentDoor();
    ASSERT_NE(door, nullptr);
    ASSERT_LT(i, door->targets().size());
    door->OnEnterTargetPoint(door->targets()[i].get());
  }
  void Hold(float seconds) {
    for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) FrameWithPointer(true, kFinger);
  }
  void Release(float seconds) { Frames(int(seconds / kFrame + 0.5f)); }

  eng::Camera* camera = nullptr;
  MovableStandIn* movable = MakeMovable({0, 0, -3});
};

TEST_F(ConnectGame, DoorNamesJoinTheLookAndThePattern) {
  EXPECT_EQ(ConnectSlashGame::DoorName(0, 0), "ConnectSlashDoor00");
  EXPECT_EQ(ConnectSlashGame::DoorName(1, 9), "ChestSlashDoor09");
  EXPECT_EQ(ConnectSlashGame::DoorName(2, 4), "BankSlashDoor04");
}

TEST_F(ConnectGame, TenDoorsUseEveryPatternOnce) {
  ConnectSlashGame* game = MakeConnectGame(10);
  game->SetUp(movable);
  const std::set<int32_t> patterns(game->chosenPatterns().begin(), game->chosenPatterns().end());
  EXPECT_EQ(game->chosenPatterns().size(), 10u);
  EXPECT_EQ(patterns.size(), 10u);
  EXPECT_EQ(*patterns.begin(), 0);
  EXPECT_EQ(*patterns.rbegin(), 9);
}

TEST_F(ConnectGame, SetUpPlacesHiddenCirclesOnTheDoorsPlaces) {
  ConnectSlashGame* game = PinnedGame(2);
  for (size_t w = 0; w < 2; ++w) {
    SCOPED_TRACE(w);
    ConnectSlashDoor* door = game->door(w);
    ASSERT_NE(door, nullptr);
    ASSERT_EQ(door->targets().size(), 3u) << "from the minimum up to one fewer than the places";
    for (size_t i = 0; i < 3; ++i) {
      const ConnectTarget* t = door->targets()[i].get();
      EXPECT_FALSE(t->gameObject()->activeSelf());
      EXPECT_FALSE(t->IsMouseHit);
      EXPECT_NEAR(glm::length(t->position() - door->_target_locators[i]->position()), 0.0f, 1e-4f);
    }
    EXPECT_TRUE(door->ConnectList.empty());
    EXPECT_EQ(door->_canvas->worldCamera, camera);
  }
  // Shown and laid out by the canvas, each circle stays on its own place.
  for (size_t w = 0; w < 2; ++w) game->door(w)->ShowTargets();
  Frames(2);
  for (size_t w = 0; w < 2; ++w) {
    const ConnectSlashDoor* door = game->door(w);
    for (size_t i = 0; i < 3; ++i)
      EXPECT_NEAR(glm::length(door->targets()[i]->position() - door->_target_locators[i]->position()), 0.0f, 1e-4f)
          << "door " << w << " circle " << i;
    EXPECT_GT(door->targets()[0]->position().y, door->transform()->position().y + 0.5f) << "up on the door's face";
  }
  ASSERT_NE(game->lineRenderer(), nullptr);
  EXPECT_EQ(game->lineRenderer()->gameObject()->name(), "LineRendererObject");
  EXPECT_EQ(game->lineRenderer()->gameObject()->layer(), int(GameSettings::eLayer::Model));
  EXPECT_EQ(game->lineRenderer()->positionCount(), 0);
}

TEST_F(ConnectGame, OneCircleAndALiftDoNothing) {
  ConnectSlashGame* game = PinnedGame(1);
  Routine run = Start(game);
  Connect(game, 0);
  Release(4.0f);
  EXPECT_TRUE(Co::IsRun(run));
  EXPECT_EQ(game->currentWaveIndex(), 0);
  EXPECT_FALSE(game->IsWaveClearRunning());
  EXPECT_NEAR(game->currentTime(), 0.0f, 1e-6f) << "the clock waits for a second circle";
  EXPECT_TRUE(game->door(0)->doorModel()->activeSelf()) << "the door stands";
  ASSERT_EQ(hud()->rates.size(), 1u);
  EXPECT_FLOAT_EQ(hud()->rates[0].second, game->door(0)->_coin_rate);
}

TEST_F(ConnectGame, TwoCirclesAndALiftClearTheDoor) {
  ConnectSlashGame* game = PinnedGame(1);
  Routine run = Start(game);
  Connect(game, 0);
  Connect(game, 2);
  Hold(0.5f);
  EXPECT_FALSE(game->IsWaveClearRunning()) << "held: the user may go on";
  Release(1.0f);
  EXPECT_FALSE(Co::IsRun(run)) << "the only door is open";
  EXPECT_EQ(game->currentWaveIndex(), 1);
  EXPECT_EQ(hud()->rates.size(), 2u);
}

TEST_F(ConnectGame, TwoCirclesHeldPastTheInputTimeClearTheDoor) {
  ConnectSlashGame* game = PinnedGame(1);
  Routine run = Start(game);
  Connect(game, 0);
  Connect(game, 1);
  Hold(game->_input_duration - 0.2f);
  EXPECT_FALSE(game->IsWaveClearRunning());
  EXPECT_EQ(game->currentWaveIndex(), 0);
  Hold(0.4f);
  EXPECT_TRUE(game->IsWaveClearRunning() || game->currentWaveIndex() == 1) << "the time ran out";
  Hold(1.0f);
  EXPECT_FALSE(Co::IsRun(run));
  EXPECT_NEAR(game->currentTime(), 0.0f, 1e-6f) << "the clock starts afresh for the next door";
}

TEST_F(ConnectGame, EveryCircleClearsTheDoorEvenWhileHeld) {
  ConnectSlashGame* game = PinnedGame(1);
  Routine run = Start(game);
  for (size_t i = 0; i < 3; ++i) Connect(game, i);
  Hold(1.0f);
  EXPECT_FALSE(Co::IsRun(run));
  EXPECT_EQ(hud()->rates.size(), 3u);
  EXPECT_NEAR(hud()->total(), 3 * game->door(0)->_coin_rate, 1e-5f);
}

// A circle already connected, or a pointer passing without the button, adds nothing.
TEST_F(ConnectGame, ACircleCountsOnceAndOnlyUnderAPressedFinger) {
  ConnectSlashGame* game = PinnedGame(1);
  Start(game);
  ConnectSlashDoor* door = game->currentDoor();
  Frames(1);
  door->OnEnterTargetPoint(door->targets()[0].get());
  EXPECT_TRUE(door->ConnectList.empty()) << "a hovering mouse is not a finger";
  Connect(game, 0);
  Connect(game, 0);
  EXPECT_EQ(door->ConnectList.size(), 1u);
  EXPECT_TRUE(door->targets()[0]->IsMouseHit);
  EXPECT_FALSE(door->targets()[0]->_image->raycastTarget) << "it lets the pointer through";
  EXPECT_EQ(hud()->rates.size(), 1u);
  EXPECT_EQ(vibrations, (std::vector<StageServices::eVibration>{StageServices::eVibration::Light}));
}

// The line runs through the connected circles with 15 points between two,
// the last of them on the circle, and ends at the finger while it is down.
TEST_F(ConnectGame, TheLineRunsThroughTheCirclesToTheFinger) {
  ConnectSlashGame* game = PinnedGame(1);
  Start(game);
  Connect(game, 0);
  Connect(game, 1);
  Hold(0.1f);
  ConnectSlashDoor* door = game->currentDoor();
  const eng::Vector3 a = door->targets()[0]->position(), b = door->targets()[1]->position();
  const std::vector<eng::Vector3> line = game->lineRenderer()->positions;
  ASSERT_EQ(line.size(), 1u + 15u + 1u + 1u);
  EXPECT_NEAR(glm::length(line[0] - a), 0.0f, 1e-5f);
  for (int k = 1; k <= 15; ++k)
    EXPECT_NEAR(glm::length(line[size_t(k)] - eng::Vec3::Lerp(a, b, float(k) / 15.0f)), 0.0f, 1e-4f) << k;
  EXPECT_NEAR(glm::length(line[16] - b), 0.0f, 1e-5f);
  const eng::Vector3 finger = camera->ScreenToWorldPoint({kFinger.x, kFinger.y, camera->nearClipPlane + 1.0f});
  EXPECT_NEAR(glm::length(line[17] - finger), 0.0f, 1e-3f);
}

TEST_F(ConnectGame, AClearedDoorCollapsesAndTheCharacterWalksToTheNext) {
  ConnectSlashGame* game = PinnedGame(2);
  Routine run = Start(game);
  ASSERT_EQ(movable->moves.size(), 1u);
  EXPECT_EQ(movable->moves[0].to, game->_wave_points[0].playerPoint->position());
  EXPECT_EQ(movable->lookResets, 1);
  ASSERT_EQ(movable->rotations.size(), 1u) << "turned to face the first door";
  ConnectSlashDoor* first = game->door(0);
  ASSERT_TRUE(first->IsPreCutDone());
  ASSERT_GT(first->_cutted_root->childCount(), 1) << "the door was cut ahead of time";
  EXPECT_FALSE(first->_cutted_root->gameObject()->activeSelf()) << "its pieces wait hidden";

  Connect(game, 0);
  Connect(game, 1);
  // The lifted finger's touch ends in the frame after the lift.
  Frames(2);
  ASSERT_TRUE(game->IsWaveClearRunning());
  ASSERT_TRUE(FramesUntil([game] { return game->currentWaveIndex() == 1; }, 200));
  EXPECT_TRUE(first->_cutted_root->gameObject()->activeSelf());
  EXPECT_FALSE(first->doorModel()->activeSelf());
  for (const auto& t : first->targets()) EXPECT_FALSE(t->gameObject()->activeSelf());
  int pieces = 0;
  for (eng::Transform* piece : first->_cutted_root->children()) {
    // Pieces that were cut again stay hidden: their own pieces show instead.
    if (!piece->gameObject()->activeSelf()) continue;
    ++pieces;
    EXPECT_NE(piece->GetComponent<eng::Rigidbody>(), nullptr) << "every piece is blown apart";
  }
  EXPECT_GE(pieces, 2);
  EXPECT_EQ(game->lineRenderer()->positionCount(), 0) << "the line is gone";
  EXPECT_NE(std::find(vibrations.begin(), vibrations.end(), StageServices::eVibration::Heavy), vibrations.end());
  EXPECT_EQ(ActiveCopies("SkinWeapon01"), 0) << "the weapon flew and went back";

  ASSERT_TRUE(FramesUntil([&] { return TargetsShown(game->door(1)); }, 400));
  ASSERT_EQ(movable->moves.size(), 2u);
  EXPECT_EQ(movable->moves[1].to, game->_wave_points[1].playerPoint->position());
  EXPECT_FALSE(game->_wave_points[0].objectRoot->gameObject()->activeSelf()) << "the door behind is put away";
  for (size_t i = 0; i < 3; ++i) Connect(game, i);
  Hold(1.0f);
  EXPECT_FALSE(Co::IsRun(run));
}

TEST_F(ConnectGame, TearDownPutsTheDoorsBackWhole) {
  ConnectSlashGame* game = PinnedGame(1);
  Start(game);
  Connect(game, 0);
  Connect(game, 1);
  Release(1.0f);
  eng::Ref<ConnectSlashDoor> door = game->door(0);
  eng::Ref<eng::GameObject> line = game->lineRenderer()->gameObject();
  game->TearDown();
  Frames(1);
  ASSERT_TRUE(door);
  EXPECT_FALSE(door->gameObject()->activeSelf());
  EXPECT_EQ(door->_cutted_root->childCount(), 0) << "its pieces are destroyed";
  EXPECT_TRUE(door->targets().empty());
  EXPECT_TRUE(door->doorModel()->activeSelf()) << "whole for the next game";
  EXPECT_FALSE(line) << "the line object is destroyed";
  EXPECT_EQ(game->door(0), nullptr);

  // The same pooled door is cut afresh in the next game.
  game->SetUp(movable);
  ASSERT_NE(game->door(0), nullptr);
  EXPECT_TRUE(FramesUntil([game] { return game->door(0)->IsPreCutDone(); }));
  EXPECT_GT(game->door(0)->_cutted_root->childCount(), 1);
}

}  // namespace
}  // namespace Orvane::finishtest
