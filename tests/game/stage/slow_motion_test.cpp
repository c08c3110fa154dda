// Slow scales: the stage's scale by mode, the stage-wide factor on top, slow
// particles, and the whole-stage slow-down.
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "game/frame/routine/co.h"
#include "game/stage/cleaner.h"
#include "game/stage/slow_objects_holder.h"
#include "game/stage/play_data.h"
#include "game/stage/slow_particle.h"
#include "tests/game/stage/stage_test_util.h"

namespace Orvane::stagetest {
namespace {

// The fixture adds nothing of its own; it gives these tests a suite name on top of the shared
// stage world.
class SlowMotion : public StageWorld {};

struct ScaleCase {
  const char* name;
  eSlowMode mode;
  float stageScale;
  float reactionValue;
  float whole;
  float object;    // the stage object's scale after a frame
  float particle;  // the slow particle's simulation speed (its own speed 1)
};

// Each row gives the inputs of one slow-down and the two speeds expected a frame later. The whole
// scale multiplies both: 0.4 x 0.5 = 0.2 for the object and 0.02 x 0.5 = 0.01 for the particle. A
// whole scale of 1.5 counts as 1, so 0.4 stays 0.4.
TEST_F(SlowMotion, ScaleProductsByModeTable) {
  const ScaleCase cases[] = {
      {"normal", eSlowMode::Normal, 0.3f, 0.0f, 1.0f, 0.3f, 0.02f},
      {"reaction upgrade slows further", eSlowMode::Normal, 0.3f, 50.0f, 1.0f, 0.2f, 0.02f},
      {"bonus uses the stage scale", eSlowMode::Bonus, 0.3f, 0.0f, 1.0f, 0.3f, 0.2f},
      {"fever stands still, particles crawl", eSlowMode::Fever, 0.3f, 0.0f, 1.0f, 0.0f, 0.02f},
      {"legendary freeze", eSlowMode::LegendarySkill, 0.3f, 0.0f, 1.0f, 0.0f, 0.02f},
      {"whole scale multiplies", eSlowMode::Normal, 0.4f, 0.0f, 0.5f, 0.2f, 0.01f},
      {"whole scale above 1 is clamped", eSlowMode::Normal, 0.4f, 0.0f, 1.5f, 0.4f, 0.02f},
      {"released", eSlowMode::None, 0.3f, 0.0f, 1.0f, 1.0f, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    stageRow().slow_scale = c.stageScale;
    SetReactionRate(c.reactionValue);
    // WholeSlowScale is static and still holds the previous row's value. Set-up copies it into new
    // objects, so it goes back to 1 first, and the row's own value is applied only once both
    // objects exist.
    StageObjectBase::WholeSlowScale = 1.0f;
    TestDefeatable* obj = MakeTarget({0, 0, 5});
    eng::GameObject* pg = eng::GameObject::Create("Wind");
    auto* ps = pg->AddComponent<eng::ParticleSystem>();
    auto* particle = pg->AddComponent<SlowParticle>();
    Cleaner::instance()->SetUp(particle);
    StageObjectBase::WholeSlowScale = c.whole;
    SlowObjectsHolder::instance()->SlowAll(c.mode);
    Frames(1);
    EXPECT_NEAR(obj->slowScale(), c.object, 1e-5f);
    EXPECT_NEAR(ps->main.simulationSpeed, c.particle, 1e-5f);
    EXPECT_EQ(StageObjectBase::SlowMode, c.mode);
    // Released and destroyed objects need one more frame to leave the registry, otherwise the next
    // row would slow them as well.
    SlowObjectsHolder::instance()->ReleaseAll();
    eng::Destroy(obj->gameObject());
    eng::Destroy(pg);
    Frames(1);
  }
}

TEST_F(SlowMotion, NewScaleStandsAtOnceAndIsTakenOverNextFrame) {
  StageObjectBase::WholeSlowScale = 0.5f;
  TestDefeatable* obj = MakeTarget({0, 0, 5});
  EXPECT_FLOAT_EQ(obj->slowScale(), 0.5f) << "set-up starts at the stage-wide scale";
  obj->Slow(eSlowMode::Normal);
  EXPECT_FLOAT_EQ(obj->slowScale(), 0.3f) << "subclasses read the new target right after the call";
  Frames(1);
  // The frame multiplies in the stage-wide factor: 0.3 x 0.5 = 0.15.
  EXPECT_FLOAT_EQ(obj->slowScale(), 0.15f);
}

TEST_F(SlowMotion, MissingStageRowKeepsObjectsAtSpeed) {
  // The installed table holds only id 1, so the object must fall back to full speed instead of a
  // scale of 0.
  PlayData::System().stage = 7;  // no such row
  TestDefeatable* obj = MakeTarget({0, 0, 5});
  obj->Slow(eSlowMode::Normal);
  Frames(1);
  EXPECT_FLOAT_EQ(obj->slowScale(), 1.0f);
}

TEST_F(SlowMotion, AllSlowMovesTheWholeScaleOverItsDuration) {
  StageObjectBase::AllSlow(0.2f, 0.5f);
  EXPECT_FLOAT_EQ(StageObjectBase::WholeSlowScale, 1.0f) << "first step at elapsed 0";
  Frames(15, 1.0f / 60);  // 0.25 s
  // Halfway through, 1 + (0.2 - 1) x 0.5 = 0.6. One frame moves the scale by 0.8 / 30, about
  // 0.027, so the tolerance allows for being a frame off.
  EXPECT_NEAR(StageObjectBase::WholeSlowScale, 0.6f, 0.03f);
  // A second call replaces the first, starting from where it stood.
  StageObjectBase::AllSlow(1.0f, 0.1f);
  Frames(10);
  EXPECT_FLOAT_EQ(StageObjectBase::WholeSlowScale, 1.0f);
  // Another half second outlasts the first call's duration; were it still running, it would pull
  // the scale back towards 0.2.
  Frames(30);
  EXPECT_FLOAT_EQ(StageObjectBase::WholeSlowScale, 1.0f) << "the first slow-down was stopped";
}

TEST_F(SlowMotion, RegistryReachesInactiveObjectsAndForgetsDestroyedOnes) {
  TestDefeatable* a = MakeTarget({0, 0, 5});
  TestDefeatable* b = MakeTarget({1, 0, 5});
  b->gameObject()->SetActive(false);
  SlowObjectsHolder::instance()->SlowAll(eSlowMode::Fever);
  EXPECT_FLOAT_EQ(b->slowScale(), 0.0f) << "a pooled, inactive object is slowed too";
  // The size is compared with itself before the destruction, so the test does not depend on what
  // else is registered.
  const size_t before = SlowObjectsHolder::instance()->SlowObjectList.size();
  eng::Destroy(a->gameObject());
  Frames(1);
  EXPECT_EQ(SlowObjectsHolder::instance()->SlowObjectList.size(), before - 1);
}

}  // namespace
}  // namespace Orvane::stagetest
