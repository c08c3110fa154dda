// A bullet's flight on the physics step under slow motion: slowed with the
// stage, still while time stands, and off at full speed x slow scale once
// time runs again; a cut bullet stops.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "game/stage/slow_objects_holder.h"
#include "tests/game/opponents/bullets/bullets_world.h"

namespace Orvane::bullettest {
namespace {

class Flight : public BulletsWorld {
 protected:
  // The body's actual velocity, with the slow scale applied, where baseVelocity() gives the full
  // speed. There is no null check, so the bullet needs a Rigidbody, which the code-made templates
  // have.
  static eng::Vector3 Velocity(const BulletBase* b) { return b->GetComponent<eng::Rigidbody>()->velocity(); }
};

TEST_F(Flight, ABulletFiredWhileTimeStandsStartsOnceTimeRuns) {
  // Time has to stand before the shot, so that the bullet has no base velocity yet; the flight
  // starts only when the scale is raised below.
  StageObjectBase::WholeSlowScale = 0.0f;
  Gun* gun = MakeGun({0, 1.5f, 20}, BulletTemplate<Bullet>("Plain"));
  gun->_speed = 4.0f;
  BulletBase* b = Fire(gun);
  ASSERT_NE(b, nullptr);
  const eng::Vector3 at = b->transform()->position();
  Frames(30);
  EXPECT_NEAR(glm::length(b->transform()->position() - at), 0.0f, 1e-4f) << "it stands still";
  EXPECT_EQ(b->baseVelocity(), eng::Vec3::zero);

  StageObjectBase::WholeSlowScale = 0.5f;
  Frames(10);
  EXPECT_NEAR(glm::length(b->baseVelocity()), 4.0f, 1e-3f) << "the full speed is its base";
  // 4 x 0.5 = 2, negative because MakeGun turns the gun to face -z.
  EXPECT_NEAR(Velocity(b).z, -2.0f, 1e-3f) << "flying at full speed x slow scale";
  const float z = b->transform()->position().z;
  Frames(30);
  // 30 frames last half a second, which at 2 units a second is 1 unit; the tolerance is a little
  // over one frame's travel.
  EXPECT_NEAR(b->transform()->position().z, z - 2.0f * 0.5f, 0.05f);
}

TEST_F(Flight, SlowMotionSlowsTheFlightAndReleaseRestoresIt) {
  // The Normal mode takes its scale from the stage row, so this is set before SlowAll: 4 x 0.25
  // gives the 1.0 expected below, while Fever gives 0 and None brings back the full 4.
  stageRow().slow_scale = 0.25f;
  Gun* gun = MakeGun({0, 1.5f, 20}, BulletTemplate<Bullet>("Plain"));
  gun->_speed = 4.0f;
  BulletBase* b = Fire(gun);
  ASSERT_NE(b, nullptr);
  Frames(3);
  EXPECT_NEAR(Velocity(b).z, -4.0f, 1e-3f);
  SlowObjectsHolder::instance()->SlowAll(eSlowMode::Normal);
  Frames(3);
  EXPECT_NEAR(Velocity(b).z, -1.0f, 1e-3f);
  SlowObjectsHolder::instance()->SlowAll(eSlowMode::Fever);
  Frames(3);
  EXPECT_NEAR(glm::length(Velocity(b)), 0.0f, 1e-4f) << "the fever slash freezes it";
  SlowObjectsHolder::instance()->SlowAll(eSlowMode::None);
  Frames(3);
  EXPECT_NEAR(Velocity(b).z, -4.0f, 1e-3f);
}

TEST_F(Flight, ACutBulletStopsAndStaysStoppedAfterTheRelease) {
  BulletBase* b = Fire(MakeGun({0, 1.5f, 5}, BulletTemplate<Bullet>("Plain")));
  ASSERT_NE(b, nullptr);
  Frames(2);
  SlowObjectsHolder::instance()->SlowAll(eSlowMode::Normal);
  Frames(2);
  Slash(b->gameObject());
  Frames(1);
  ASSERT_TRUE(b->IsDefeated());
  EXPECT_EQ(cutEvents.size(), 1u) << "a defeat object of the wave";
  // For a bullet in flight this release restores the velocity. Here it must not, because the cut
  // ended the flight routine that would set it.
  SlowObjectsHolder::instance()->SlowAll(eSlowMode::None);
  Frames(3);
  EXPECT_NEAR(glm::length(Velocity(b)), 0.0f, 1e-4f);
  EXPECT_FALSE(Co::IsRun(b->shootMoveRoutine())) << "the flight has ended";
}

TEST_F(Flight, TearDownDestroysTheBullet) {
  BulletBase* b = Fire(MakeGun({0, 1.5f, 20}, BulletTemplate<Bullet>("Plain")));
  ASSERT_NE(b, nullptr);
  // Taken before the teardown, since `b` cannot be used once its object is destroyed, while the
  // reference then tests false.
  eng::Ref<eng::GameObject> g = b->gameObject();
  Cleaner::instance()->TearDown(b);
  Frames(1);
  EXPECT_FALSE(g) << "never pooled: gone";
}

}  // namespace
}  // namespace Orvane::bullettest
