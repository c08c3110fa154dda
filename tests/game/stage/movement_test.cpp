// Path movement: straight and parabola segments, slow motion, clearing,
// turns, the view's look target.
#include <gtest/gtest.h>

#include "game/frame/routine/co.h"
#include "game/stage/playable_movement.h"
#include "tests/game/stage/stage_test_util.h"

namespace Orvane::stagetest {
namespace {

// A bare runner with two children: `look` is the view that Execute turns, `turn` the part that
// SlerpRotate turns. No character or stage is involved.
class Movement : public StageWorld {
 protected:
  Movement() {
    eng::GameObject* g = eng::GameObject::Create("Runner");
    look = eng::GameObject::Create("View")->transform();
    look->SetParent(g->transform(), false);
    turn = eng::GameObject::Create("Turn")->transform();
    turn->SetParent(g->transform(), false);
    move = g->AddComponent<PlayableMovement>();
    move->_look_at_trans = look;
    move->_rot_trans = turn;
    // Comes after both transforms are assigned, so that SetUp finds them in place.
    move->SetUp(nullptr);
  }
  eng::Vector3 pos() const { return move->transform()->position(); }
  PlayableMovement* move;
  eng::Transform* look;
  eng::Transform* turn;
};

TEST_F(Movement, StraightSegmentEndsExactlyOnItsPoint) {
  Routine r = Co::Run(move->LerpMovement({0, 0, 10}, 1.0f, std::nullopt));
  // 31 steps of 1/60 s are about 0.52 s, which puts the runner near z = 5.2. The tolerance leaves
  // room for a routine that starts a step late.
  Frames(31, 1.0f / 60);
  EXPECT_NEAR(pos().z, 5.0f, 0.4f);
  Frames(40, 1.0f / 60);
  EXPECT_FALSE(Co::IsRun(r));
  // Exact equality on purpose: the segment must finish on the point itself, not on the last
  // interpolated value.
  EXPECT_EQ(pos(), eng::Vector3(0, 0, 10));
}

TEST_F(Movement, ZeroDurationJumpsOnTheFirstStep) {
  // No frame runs between the call and the check: Co::Run carries out the first step itself, and a
  // zero duration must finish there without a division by zero.
  Co::Run(move->LerpMovement({3, 0, 4}, 0.0f, std::nullopt));
  EXPECT_EQ(pos(), eng::Vector3(3, 0, 4));
  Co::Run(move->ParabolaMovement({0, 2, 8}, -1.8f, 0.0f));
  EXPECT_EQ(pos(), eng::Vector3(0, 2, 8));
}

TEST_F(Movement, SlowScaleZeroFreezesTheSegmentAndItResumesWhereItStood) {
  Routine r = Co::Run(move->LerpMovement({0, 0, 10}, 1.0f, std::nullopt));
  Frames(20);
  move->SlowScale = 0.0f;
  // Two frames let the new scale take effect before the position is noted; the next 60 must not
  // move it at all.
  Frames(2);
  const eng::Vector3 held = pos();
  Frames(60);
  EXPECT_EQ(pos(), held);
  EXPECT_TRUE(Co::IsRun(r));
  move->SlowScale = 1.0f;
  Frames(60);
  EXPECT_EQ(pos(), eng::Vector3(0, 0, 10));
}

TEST_F(Movement, ClearStopsAStraightSegmentButNotAParabola) {
  Routine straight = Co::Run(move->LerpMovement({0, 0, 10}, 1.0f, std::nullopt));
  Frames(20);
  move->Clear();
  Frames(2);
  EXPECT_FALSE(Co::IsRun(straight));
  // Between the two bounds means the runner stays where it was stopped, neither sent back to the
  // start nor put on the end point.
  EXPECT_GT(pos().z, 0.5f);
  EXPECT_LT(pos().z, 9.5f);
  // Nothing in the test undoes the Clear, so the arc starts right after it and must still land.
  Routine arc = Co::Run(move->ParabolaMovement({0, 0, 20}, -1.8f, 0.5f));
  Frames(60);
  EXPECT_FALSE(Co::IsRun(arc));
  EXPECT_EQ(pos(), eng::Vector3(0, 0, 20)) << "the parabola does not look at the clear flag";
}

TEST_F(Movement, ParabolaRisesAndLandsOnItsPointAtItsDuration) {
  Routine r = Co::Run(move->ParabolaMovement({0, 1, 6}, -1.8f, 2.0f));
  float top = 0;
  for (int i = 0; i < 125 && Co::IsRun(r); ++i) {
    Frames(1);
    // The height is sampled once a frame, so the highest sample can fall slightly below the true
    // peak; the tolerance allows for it.
    top = std::max(top, pos().y);
  }
  EXPECT_FALSE(Co::IsRun(r));
  // The launch speed in the note below also gives the landing height: 2.3 * 2 - 0.9 * 4 = 1.0.
  EXPECT_EQ(pos(), eng::Vector3(0, 1, 6));
  // vn = (1 + 0.9 * 4) / 2 = 2.3; the top is at t = 2.3 / 1.8 ≈ 1.28 s: 2.3 * 1.28 - 0.9 * 1.63 ≈ 1.47.
  EXPECT_NEAR(top, 1.47f, 0.05f);
}

TEST_F(Movement, TurnWithinToleranceEndsAtOnceWithoutTouchingTheTransform) {
  turn->localRotation = eng::Quat::Euler(0, 10, 0);
  // Half a degree is within the tolerance, so the rotation must stay at 10 and not be rounded off
  // to 10.5.
  Routine same = Co::Run(move->SlerpRotate(eng::Quat::Euler(0, 10.5f, 0), 1.0f));
  EXPECT_FALSE(Co::IsRun(same));
  EXPECT_EQ(turn->localRotation, eng::Quat::Euler(0, 10, 0));
  Routine r = Co::Run(move->SlerpRotate(eng::Quat::Euler(0, 90, 0), 0.5f));
  Frames(40);
  EXPECT_FALSE(Co::IsRun(r));
  EXPECT_NEAR(turn->localEulerAngles().y, 90.0f, 0.01f);
}

TEST_F(Movement, ViewFollowsTravelAndDropsALookTargetBehind) {
  eng::Transform* target = eng::GameObject::Create("Target")->transform();
  target->setPosition({10, 0, 10});
  move->SetLookAtTarget(target);
  // The move from z = 0 to 1 gives Execute a forward direction. The target at (10, 0, 10) is 9
  // ahead along it; later, at z = -10 with the runner at 2, it is 12 behind.
  move->transform()->setPosition({0, 0, 1});
  move->Execute();
  EXPECT_EQ(move->lookAtTarget(), target) << "in front: kept";
  target->setPosition({0, 0, -10});
  move->transform()->setPosition({0, 0, 2});
  move->Execute();
  EXPECT_EQ(move->lookAtTarget(), nullptr) << "behind: dropped";
}

// Without travel there is no direction to face, so the 30 degrees set by hand must survive both
// calls.
TEST_F(Movement, StandingStillKeepsTheView) {
  look->setRotation(eng::Quat::Euler(0, 30, 0));
  move->Execute();
  Frames(1);
  move->Execute();
  EXPECT_NEAR(look->eulerAngles().y, 30.0f, 0.01f);
}

TEST_F(Movement, FollowCopiesOnlyTheNamedAxes) {
  eng::Transform* target = eng::GameObject::Create("Follow")->transform();
  target->setPosition({10, 10, 10});
  // Sets the frame time the follow uses: 0.25 s at speed 2 covers half the distance, so 0 moves to
  // 5 on x and z.
  Frames(1, 0.25f);
  move->UpdateFollowTarget(target, 2.0f, eAxis::XZ);
  EXPECT_NEAR(pos().x, 5.0f, 1e-4f);
  EXPECT_EQ(pos().y, 0.0f);
  EXPECT_NEAR(pos().z, 5.0f, 1e-4f);
  // Another half step would take x from 5 to 7.5, so a value still at 5 shows that the call did
  // nothing.
  move->UpdateFollowTarget(target, 2.0f, eAxis(42));
  EXPECT_NEAR(pos().x, 5.0f, 1e-4f) << "an unknown axis changes nothing";
}

}  // namespace
}  // namespace Orvane::stagetest
