// The Cleaner registry, particle emitters and trail resets.
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "game/frame/routine/co.h"
#include "game/stage/cleaner.h"
#include "game/stage/extend_trail_renderer.h"
#include "game/stage/particle_emitter.h"
#include "tests/game/stage/stage_test_util.h"

namespace Orvane::stagetest {
namespace {

// Adds nothing to StageWorld; the tests below share its world and differ only in the objects they
// build.
class Cleanup : public StageWorld {};

// Records its calls and the point it was set up from.
class Recorder : public eng::Component, public ICleanable {
  ENG_COMPONENT(Recorder, eng::Component)
 public:
  // Shared by every Recorder, and null means that nothing is logged. A test that points it at a
  // local vector has to set it back to null before that vector goes out of scope.
  static inline std::vector<std::string>* log = nullptr;
  eng::Transform* lastPoint = nullptr;
  bool sawInfo = false;
  // A null info also clears lastPoint, so a point from an earlier set-up cannot linger. sawInfo
  // tells "no info" apart from info whose point is empty.
  void SetUp(const CleanerSetUpInfo* info) override {
    sawInfo = info != nullptr;
    lastPoint = info ? info->point.get() : nullptr;
    if (log) log->push_back("setup " + gameObject()->name());
  }
  void TearDown() override {
    if (log) log->push_back("teardown " + gameObject()->name());
  }
};
ENG_REGISTER(Recorder)

Recorder* MakeRecorder(const char* name) { return eng::GameObject::Create(name)->AddComponent<Recorder>(); }

// Registering the same object twice keeps one entry, and the later info wins: p2 replaces p1, then
// null replaces p2.
TEST_F(Cleanup, RegisterReplacesInfoAndSetUpUsesIt) {
  Cleaner* cleaner = Cleaner::instance();
  Recorder* r = MakeRecorder("A");
  eng::Transform* p1 = eng::GameObject::Create("P1")->transform();
  eng::Transform* p2 = eng::GameObject::Create("P2")->transform();
  cleaner->Register(r, CleanerSetUpInfo{p1});
  cleaner->Register(r, CleanerSetUpInfo{p2});
  EXPECT_EQ(cleaner->entryCount(), 1u);
  cleaner->SetUp(r);
  EXPECT_EQ(r->lastPoint, p2);
  cleaner->Register(r, nullptr);
  cleaner->SetUp(r);
  EXPECT_FALSE(r->sawInfo) << "registered again without info";
}

// TearDown on an unknown object must not add an entry, while SetUp on one does, with null info.
TEST_F(Cleanup, SetUpRegistersUnknownObjectsAndTearDownNeedsNoEntry) {
  Cleaner* cleaner = Cleaner::instance();
  Recorder* r = MakeRecorder("B");
  cleaner->TearDown(r);
  EXPECT_FALSE(cleaner->IsRegistered(r));
  cleaner->SetUp(r);
  EXPECT_TRUE(cleaner->IsRegistered(r));
  EXPECT_FALSE(r->sawInfo);
}

TEST_F(Cleanup, AllTearDownRunsInRegistrationOrderKeepsEntriesAndSkipsDestroyed) {
  std::vector<std::string> log;
  Recorder::log = &log;
  Cleaner* cleaner = Cleaner::instance();
  Recorder* a = MakeRecorder("A");
  Recorder* b = MakeRecorder("B");
  Recorder* c = MakeRecorder("C");
  for (Recorder* r : {c, a, b}) cleaner->Register(r, nullptr);
  // A is registered second and destroyed before the tear-down, so the order C, A, B must shrink to
  // C, B. The frame that follows lets the destruction finish first.
  eng::Destroy(a->gameObject());
  Frames(1);
  cleaner->AllTearDown();
  EXPECT_EQ(log, (std::vector<std::string>{"teardown C", "teardown B"}));
  EXPECT_TRUE(cleaner->IsRegistered(c)) << "entries stay for the next use";
  // The vector is local to this test. The checks above are EXPECTs, which do not return early, so
  // this reset is reached even when one fails.
  Recorder::log = nullptr;
}

// ---- particle emitters -----------------------------------------------------------

struct EmitterRig {
  eng::GameObject* object;
  eng::ParticleSystem* particles;
  ParticleEmitter* emitter;
};

// The emitter component goes on last, when the particle system already has its settings. Particles
// live 0.2 s, so a one-shot effect is over about 0.2 s after its duration.
EmitterRig MakeEmitter(bool loop, float duration) {
  eng::GameObject* g = eng::GameObject::Create("Effect");
  auto* ps = g->AddComponent<eng::ParticleSystem>();
  ps->main.loop = loop;
  ps->main.duration = duration;
  ps->main.startLifetime = eng::RangeF(0.2f);
  ps->main.playOnAwake = false;
  auto* e = g->AddComponent<ParticleEmitter>();
  return {g, ps, e};
}

// Nothing here calls Register: adding the component is enough to put the emitter in the Cleaner.
TEST_F(Cleanup, EmitterRegistersAtItsOwnPlace) {
  EmitterRig rig = MakeEmitter(false, 0.5f);
  const auto* info = Cleaner::instance()->InfoOf(rig.emitter);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->point.get(), rig.object->transform());
}

TEST_F(Cleanup, PlayWhileEndPausesAtItsTimeAndEndsWithoutStopping) {
  EmitterRig rig = MakeEmitter(false, 1.0f);
  Routine r = Co::Run(rig.emitter->PlayWhileEnd(0.12f, false));
  // Five steps of 0.02 s make 0.1 s, short of the 0.12 s pause time. The three further steps reach
  // 0.16 s, still far from the effect's own 1 s duration, so the pause cannot come from the effect
  // ending.
  Frames(5, 0.02f);
  EXPECT_FALSE(rig.particles->isPaused()) << "0.1 s in";
  // The routine starts ticking with the next frame and float steps may take one more.
  Frames(3, 0.02f);
  EXPECT_FALSE(Co::IsRun(r));
  EXPECT_TRUE(rig.particles->isPaused()) << "a frozen effect stays on screen";
  EXPECT_TRUE(rig.object->activeSelf());
}

TEST_F(Cleanup, PlayWhileEndDestroysTheEmitterWhenAsked) {
  EmitterRig rig = MakeEmitter(false, 0.2f);
  // The Ref reads as empty once the object is destroyed; the raw pointer in the rig could not be
  // tested then.
  eng::Ref<eng::GameObject> held(rig.object);
  Routine r = Co::Run(rig.emitter->PlayWhileEnd(-1.0f, true));
  // A time of -1 sets no pause, so the routine waits for the particles. The cap of 120 frames
  // keeps a routine that never ends from hanging the test.
  for (int i = 0; i < 120 && Co::IsRun(r); ++i) Frames(1);
  Frames(1);
  EXPECT_FALSE(held) << "destroyed once its particles ended";
}

TEST_F(Cleanup, LoopingEffectIsNeverWaitedFor) {
  EmitterRig rig = MakeEmitter(true, 0.2f);
  Routine r = Co::Run(rig.emitter->PlayWhileEnd(-1.0f, false));
  // A loop has no end to wait for, so the routine is over at once while the effect plays on until
  // TearDown.
  EXPECT_FALSE(Co::IsRun(r));
  EXPECT_TRUE(rig.emitter->IsPlaying());
  rig.emitter->TearDown();
  EXPECT_FALSE(rig.object->activeSelf()) << "tear-down stops and hides it";
}

// ---- trails ----------------------------------------------------------------

TEST_F(Cleanup, TwoTrailResetsWithinATenthLeaveTheShortestTrail) {
  eng::GameObject* g = eng::GameObject::Create("Trail");
  auto* trail = g->AddComponent<eng::TrailRenderer>();
  trail->time = 0.5f;
  ExtendTrailRenderer::Reset(trail);
  EXPECT_FALSE(g->activeSelf());
  EXPECT_FLOAT_EQ(trail->time, 0.0f);
  // The second reset comes at 0.04 s, while the first still holds the time at 0, and that 0 is
  // what it saves.
  Frames(2, 0.02f);
  ExtendTrailRenderer::Reset(trail);  // remembers 0
  // Now 0.12 s after the first reset, whose tenth of a second is over, and 0.08 s after the
  // second, which is still waiting.
  Frames(4, 0.02f);
  EXPECT_TRUE(g->activeSelf()) << "the first reset shows it again";
  EXPECT_FLOAT_EQ(trail->time, 0.5f);
  // At 0.20 s the second reset has finished too. Its saved value was 0, so the trail gets
  // TRAIL_TIME and the 0.5 restored a moment ago is lost.
  Frames(4, 0.02f);
  EXPECT_FLOAT_EQ(trail->time, ExtendTrailRenderer::TRAIL_TIME);
}

}  // namespace
}  // namespace Orvane::stagetest
