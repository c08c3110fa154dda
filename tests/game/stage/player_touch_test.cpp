// The stroke sampling and the tag rules of what a stroke may cut.
#include <gtest/gtest.h>

#include "tests/game/stage/player_world.h"

namespace Orvane::stagetest {
namespace {

// The tests share one method: spawn the recording player, run a frame, feed pointer positions
// frame by frame, then read what the player and its slasher wrote down. Rays are logged in
// RecordingPlayer before the real cast, so they count even when they hit nothing.
class PlayerTouch : public PlayerWorld {};

// The start point is left out and the end point is included. From 100 to 300 the step is 200 / 20
// = 10, so the rays fall at 110, 120 and so on up to 300.
TEST_F(PlayerTouch, StrokeCastsTwentyRaysBetweenTouchPositions) {
  RecordingPlayer* p = Spawn();
  Frames(1);
  FrameWithPointer(true, {100, 100});
  EXPECT_TRUE(p->rays.empty()) << "a touch that did not move casts nothing";
  FrameWithPointer(true, {300, 100});
  ASSERT_EQ(p->rays.size(), 20u);
  for (int i = 0; i < 20; ++i) {
    EXPECT_FLOAT_EQ(p->rays[size_t(i)].x, 110.0f + 10.0f * float(i));
    EXPECT_FLOAT_EQ(p->rays[size_t(i)].y, 100.0f);
  }
  FrameWithPointer(true, {300, 100});
  EXPECT_EQ(p->rays.size(), 20u) << "held still: nothing";
}

// The crossing stroke stands at right angles on the drag's midpoint and is twice as long. For a
// drag from (100, 100) to (300, 100) it runs at x = 200 from y = -100 to y = 300, in steps of 20,
// so its first ray is at y = -80.
TEST_F(PlayerTouch, Weapon57AddsACrossingStrokeWithoutStrengthAndTheNextFrameStartsFromTheTouch) {
  EquipLegendary(eSkinType::Weapon, 57);
  RecordingPlayer* p = Spawn();
  Frames(1);
  FrameWithPointer(true, {100, 100});
  FrameWithPointer(true, {300, 100});
  // An ASSERT, because the loop below indexes both logs up to entry 39. Entries 0 to 19 belong to
  // the drag and 20 to 39 to the crossing stroke.
  ASSERT_EQ(p->rays.size(), 40u);
  for (int i = 0; i < 20; ++i) {
    EXPECT_FLOAT_EQ(p->rays[size_t(20 + i)].x, 200.0f);
    EXPECT_FLOAT_EQ(p->rays[size_t(20 + i)].y, -100.0f + 20.0f * float(i + 1));
    EXPECT_EQ(p->strengths[size_t(20 + i)], 0);
    EXPECT_EQ(p->strengths[size_t(i)], 1);
  }
  EXPECT_EQ(slasherOf(p)->slashStrength, 1) << "restored";
  // Only the rays are cleared. From here on the strengths log no longer lines up with them by
  // index.
  p->rays.clear();
  FrameWithPointer(true, {320, 100});
  ASSERT_EQ(p->rays.size(), 40u);
  // The drag from 300 to 320 has a step of 1, so it begins at 301. Had the crossing stroke's end
  // at (200, 300) been kept as the last position, the first ray would be at x = 206.
  EXPECT_FLOAT_EQ(p->rays.front().x, 301.0f) << "from the real touch position";
}

TEST_F(PlayerTouch, WithoutTheSkillTheCrossingStrokeStaysOff) {
  EquipLegendary(eSkinType::Weapon, 57, false);
  RecordingPlayer* p = Spawn();
  Frames(1);
  FrameWithPointer(true, {100, 100});
  FrameWithPointer(true, {300, 100});
  EXPECT_EQ(p->rays.size(), 20u);
}

// One row of the table: the target's tag and defeat flag, the slow mode set before the stroke, and
// whether the target must be defeated at least once.
struct TagCase {
  const char* name;
  const char* tag;
  bool defeatObject;
  eSlowMode mode;
  bool cut;
};

TEST_F(PlayerTouch, WhatAStrokeCutsByTagTable) {
  const TagCase cases[] = {
      {"slow object before slow motion", "SlowObject", true, eSlowMode::None, false},
      {"slow object in slow motion", "SlowObject", true, eSlowMode::Normal, true},
      {"prop at any time", "Untagged", false, eSlowMode::None, true},
      {"untagged defeat object waits for slow motion", "Untagged", true, eSlowMode::None, false},
      {"untagged defeat object in slow motion", "Untagged", true, eSlowMode::Normal, true},
      {"boss part outside the boss phase", "Character", true, eSlowMode::Normal, false},
      {"fever stops the rays", "Untagged", false, eSlowMode::Fever, false},
  };
  ASSERT_NE(Spawn(), nullptr);
  Frames(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestDefeatable* t = MakeTarget({0, 1.5f, 6}, c.tag, c.defeatObject);
    StageObjectBase::SlowMode = c.mode;
    // The stroke is 300 pixels wide and centred on the target, so its rays are 15 pixels apart and
    // the tenth lands on the target's centre. A row that expects no cut therefore fails on the
    // rules, not on aim.
    const eng::Vector2 mid = Screen({0, 1.5f, 6});
    Stroke(mid - eng::Vector2(150, 0), mid + eng::Vector2(150, 0));
    EXPECT_EQ(t->defeats > 0, c.cut);
    // The next row puts its target at the same point, so this one has to be gone first or it could
    // take the stroke instead.
    eng::Destroy(t->gameObject());
    Frames(1);
  }
}

TEST_F(PlayerTouch, BombFuseExplodesAndCostsAHitPoint) {
  RecordingPlayer* p = Spawn();
  Frames(1);
  TestDefeatable* bomb = MakeTarget({0, 1.5f, 8}, "SlowObject");
  bomb->gameObject()->transform()->setPosition({0, 4, 8});  // the body is out of the stroke
  eng::GameObject* fuse = eng::GameObject::Create("Fuse");
  fuse->setLayer(22);
  fuse->setTag("FailureObject");
  // The fuse is placed after the bomb has been moved up, and by world position. Moving the bomb
  // later would carry its child out of the stroke as well.
  fuse->transform()->SetParent(bomb->transform(), false);
  fuse->transform()->setPosition({0, 1.5f, 8});
  fuse->AddComponent<eng::SphereCollider>()->setRadius(0.3f);
  StageObjectBase::SlowMode = eSlowMode::Normal;
  const int hp = p->gameOver()->currentHP();
  const eng::Vector2 mid = Screen({0, 1.5f, 8});
  Stroke(mid - eng::Vector2(150, 0), mid + eng::Vector2(150, 0));
  EXPECT_EQ(bomb->failures, 1) << "once, however many rays crossed the fuse";
  EXPECT_EQ(p->gameOver()->currentHP(), hp - 1);
  EXPECT_TRUE(slasherOf(p)->calls.empty());
}

// The set-up mirrors the bomb fuse: a part tagged FailureObject hangs below a body that the stroke
// misses. The gimmick component on the parent is what changes the outcome from a lost hit point to
// a cut.
TEST_F(PlayerTouch, GimmickFailurePartCutsTheGimmickAndCostsNothing) {
  RecordingPlayer* p = Spawn();
  Frames(1);
  TestDefeatable* splash = MakeTarget({0, 4, 8}, "SlowObject");
  splash->gameObject()->AddComponent<TestGimmick>()->kind = eGimmickKind::ObstacleSplash;
  eng::GameObject* part = eng::GameObject::Create("Splash");
  part->setLayer(22);
  part->setTag("FailureObject");
  part->transform()->SetParent(splash->transform(), false);
  part->transform()->setPosition({0, 1.5f, 8});
  part->AddComponent<eng::SphereCollider>()->setRadius(0.3f);
  StageObjectBase::SlowMode = eSlowMode::Normal;
  const int hp = p->gameOver()->currentHP();
  const eng::Vector2 mid = Screen({0, 1.5f, 8});
  Stroke(mid - eng::Vector2(150, 0), mid + eng::Vector2(150, 0));
  EXPECT_EQ(p->gameOver()->currentHP(), hp);
  ASSERT_FALSE(slasherOf(p)->calls.empty());
  // The slasher is handed the part that the ray met, not the parent that carries the gimmick.
  EXPECT_EQ(slasherOf(p)->calls.front().target.get(), part);
}

TEST_F(PlayerTouch, OneGimmickPerPress) {
  RecordingPlayer* p = Spawn();
  Frames(1);
  TestDefeatable* a = MakeTarget({-1, 1.5f, 8}, "GimmickObject");
  TestDefeatable* b = MakeTarget({1, 1.5f, 8}, "GimmickObject");
  StageObjectBase::SlowMode = eSlowMode::Normal;
  // The drag covers five units at the targets' depth, so rays are 0.25 units apart there and pass
  // over both centres, at -1 and at 1, within a single frame.
  const eng::Vector2 l = Screen({-2.5f, 1.5f, 8}), r = Screen({2.5f, 1.5f, 8});
  FrameWithPointer(true, l);
  FrameWithPointer(true, r);
  // The sum leaves open which of the two is cut; the rule is only that the second gets nothing
  // while the pointer stays down.
  EXPECT_EQ(a->defeats + b->defeats, 1);
  EXPECT_EQ(slasherOf(p)->calls.size(), 1u);
}

TEST_F(PlayerTouch, CutCarriesTheStrokePlaneAndDirection) {
  RecordingPlayer* p = Spawn();
  Frames(1);
  TestDefeatable* t = MakeTarget({0, 1.5f, 6}, "SlowObject");
  StageObjectBase::SlowMode = eSlowMode::Normal;
  const eng::Vector2 mid = Screen({0, 1.5f, 6});
  Stroke(mid - eng::Vector2(150, 0), mid + eng::Vector2(150, 0));
  ASSERT_EQ(t->defeats, 1);
  const auto& call = slasherOf(p)->calls.front();
  EXPECT_NEAR(call.dir.x, 1.0f, 1e-5f);
  EXPECT_FLOAT_EQ(call.pause, -1.0f);
  EXPECT_FALSE(call.ignoreGimmick);
  EXPECT_NEAR(call.hitPos.z, 6.0f, 1e-4f) << "the centre of the collider's bounds";
  // The plane holds the ray (about +z) and the stroke (+x): its normal is about ±y.
  EXPECT_GT(std::fabs(call.normal.y), 0.9f * glm::length(call.normal));
}

}  // namespace
}  // namespace Orvane::stagetest
