// Particle systems, trails and lines without GL: the simulation runs in the
// world's frame, and the geometry a camera would draw is collected directly.
#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"

namespace eng {
namespace {

// Steps particle systems, trails and lines through a World in fixed frames of a sixtieth of a
// second, then checks counts, playback state and positions. The fixture holds the World; a test
// sets up a component, advances time with Run or world.Frame, and reads the component back. The
// geometry tests advance no time and call Collect with a camera and an empty DrawList, whose
// vertices they measure. Expected numbers follow from lifetimes, rates and the frame length, so
// changing kDt or the shared defaults can shift them.
constexpr float kDt = 1.0f / 60.0f;

class Effects : public ::testing::Test {
 protected:
  // The defaults give half a second of life, unit speed and no emission, so particles come from
  // what a test adds. The fixed seed makes runs repeatable and gives two systems the same random
  // sequence.
  ParticleSystem* MakeSystem(const char* name = "Fx") {
    GameObject* g = GameObject::Create(name);
    ParticleSystem* ps = g->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.startLifetime = RangeF(0.5f);
    ps->main.startSpeed = RangeF(1.0f);
    ps->emission.rateOverTime = 0;
    ps->randomSeed = 42;
    // Woken at once with the default playOnAwake: start from a clean stop.
    ps->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    return ps;
  }
  void Run(float seconds) {
    // The small margin absorbs rounding in the summed time. Run(0.3f) steps 18 frames; without the
    // margin a sum just under 0.3 would add a nineteenth.
    for (float t = 0; t < seconds - 1e-4f; t += kDt) world.Frame(kDt);
  }
  World world;
};

TEST_F(Effects, OneShotBurstPlaysUntilItsLastParticleDies) {
  ParticleSystem* ps = MakeSystem();
  ps->main.loop = false;
  ps->main.duration = 0.2f;
  ps->emission.bursts = {{0, 30, 1, 0.1f}};
  EXPECT_TRUE(ps->isStopped());
  ps->Play();
  world.Frame(kDt);
  EXPECT_EQ(ps->particleCount(), 30);
  EXPECT_TRUE(ps->isPlaying());
  // About 0.32 s have now passed: beyond the 0.2 s duration, which ends emission, but short of the
  // 0.5 s lifetime. The system still counts as playing while particles live.
  Run(0.3f);  // past the duration, particles still alive
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FALSE(ps->isEmitting());
  Run(0.3f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isStopped());
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(Effects, RateOverTimeAndLoopingBursts) {
  ParticleSystem* ps = MakeSystem();
  ps->main.startLifetime = RangeF(10);
  ps->main.duration = 0.5f;
  ps->emission.rateOverTime = 100;
  ps->emission.bursts = {{0.25f, 7, 1, 0.1f}};
  ps->Play();
  // One second covers two cycles of 0.5 s, with bursts of 7 at 0.25 s and 0.75 s. The 10 s
  // lifetime keeps every particle alive to be counted, and the tolerance covers rounding of the
  // rate at frame ends.
  Run(1.0f);
  // 100 a second plus the burst in each of the two cycles.
  EXPECT_NEAR(ps->particleCount(), 100 + 14, 2);
  EXPECT_TRUE(ps->isEmitting());
}

TEST_F(Effects, LongFrameStillFiresEveryBurstOfEveryCycle) {
  ParticleSystem* ps = MakeSystem();
  ps->main.startLifetime = RangeF(10);
  ps->main.duration = 0.1f;
  ps->emission.bursts = {{0, 3, 2, 0.05f}};
  ps->Play();
  ps->Advance(0.35f);  // three and a half cycles in one step
  // Cycles begin at 0, 0.1, 0.2 and 0.3 s, and each fires 3 particles twice, 0.05 s apart, giving
  // 24. The last firing is due at 0.35 s, the very end of the step, and still counts.
  EXPECT_EQ(ps->particleCount(), 4 * 6);
}

TEST_F(Effects, PauseFreezesAndPlayResumes) {
  ParticleSystem* ps = MakeSystem();
  ps->main.startLifetime = RangeF(1);
  ps->emission.rateOverTime = 50;
  ps->Play();
  Run(0.2f);
  int n = ps->particleCount();
  // Copied by value, because the particle itself moves on once play resumes.
  Vector3 p = ps->particles().front().position;
  ps->Pause();
  EXPECT_TRUE(ps->isPaused());
  // Twice the particles' lifetime: if pausing stopped only movement and not ageing, they would all
  // be gone by now.
  Run(2.0f);
  EXPECT_EQ(ps->particleCount(), n);
  EXPECT_EQ(ps->particles().front().position, p);
  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
  world.Frame(kDt);
  EXPECT_NE(ps->particles().front().position, p);
}

TEST_F(Effects, StopLetsParticlesFinishOrClearsThem) {
  ParticleSystem* ps = MakeSystem();
  ps->emission.rateOverTime = 100;
  ps->Play();
  Run(0.2f);
  ASSERT_GT(ps->particleCount(), 0);
  ps->Stop();
  // After Stop the system is neither playing nor stopped until its last particle dies. A one-shot
  // that merely runs past its duration differs: it still reports playing during that time.
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->isStopped());  // particles still on screen
  int n = ps->particleCount();
  world.Frame(kDt);
  EXPECT_LE(ps->particleCount(), n);  // no new ones
  Run(0.6f);
  EXPECT_TRUE(ps->isStopped());
  ps->Play();
  Run(0.1f);
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(Effects, SimulationSpeedAndDelayAndCap) {
  ParticleSystem* fast = MakeSystem("Fast");
  fast->main.simulationSpeed = 2;
  fast->emission.bursts = {{0, 5, 1, 0.1f}};
  fast->main.loop = false;
  fast->main.duration = 0.1f;
  ParticleSystem* late = MakeSystem("Late");
  // Nothing may appear by 0.3 s. By 0.6 s the burst has fired and is about 0.1 s old, well within
  // its lifetime, so all 5 are counted.
  late->main.startDelay = 0.5f;
  late->emission.bursts = {{0, 5, 1, 0.1f}};
  ParticleSystem* capped = MakeSystem("Capped");
  capped->main.maxParticles = 8;
  capped->main.startLifetime = RangeF(10);
  // In 0.3 s this rate would give some 300 particles. With a 10 s lifetime none die to make room,
  // so the count sits exactly at the cap.
  capped->emission.rateOverTime = 1000;
  for (auto* ps : {fast, late, capped}) ps->Play();
  Run(0.3f);
  EXPECT_EQ(fast->particleCount(), 0);  // 0.5 s of life gone in 0.25 s
  EXPECT_FALSE(fast->isPlaying());
  EXPECT_EQ(late->particleCount(), 0);
  EXPECT_EQ(capped->particleCount(), 8);
  Run(0.3f);
  EXPECT_EQ(late->particleCount(), 5);
}

TEST_F(Effects, ChildrenFollowAndSeedsRepeat) {
  ParticleSystem* parent = MakeSystem("Parent");
  ParticleSystem* child = MakeSystem("Child");
  child->transform()->SetParent(parent->transform());
  for (auto* ps : {parent, child}) ps->emission.bursts = {{0, 4, 1, 0.1f}};
  // Play reaches child systems by default. Pause(false) below restricts the call to the parent,
  // while Clear without an argument again takes the child along.
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  world.Frame(kDt);
  ASSERT_EQ(child->particleCount(), 4);
  // Same seed, same shape: the same particles.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(parent->particles()[size_t(i)].velocity, child->particles()[size_t(i)].velocity);
  parent->Pause(false);
  EXPECT_TRUE(parent->isPaused());
  EXPECT_TRUE(child->isPlaying());
  parent->Clear();
  EXPECT_EQ(child->particleCount(), 0);
}

TEST_F(Effects, GravityAndWorldSpaceLeaveTheEmitterBehind) {
  ParticleSystem* ps = MakeSystem();
  ps->main.gravityModifier = 1;
  ps->main.startSpeed = RangeF(0);
  ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
  ps->shape.enabled = false;
  ps->emission.bursts = {{0, 1, 1, 0.1f}};
  ps->Play();
  world.Frame(kDt);
  // Moved after the particle was emitted, so a particle simulated in the emitter's own space would
  // be carried to x = 5.
  ps->transform()->setPosition({5, 0, 0});
  Run(0.25f);
  const Particle& p = ps->particles().front();
  EXPECT_NEAR(p.position.x, 0.0f, 1e-5f);  // stayed where it was emitted
  // A pull of 9.8 over 0.25 s gives a speed near 2.45 and a drop near 0.31, so both bounds leave
  // room for frame-by-frame integration.
  EXPECT_LT(p.velocity.y, -2.0f);
  EXPECT_LT(p.position.y, -0.2f);
}

TEST_F(Effects, DisablingClearsAndPlayOnAwakeRestarts) {
  ParticleSystem* ps = MakeSystem();
  ps->main.playOnAwake = true;
  ps->emission.rateOverTime = 100;
  // MakeSystem switched playOnAwake off and stopped the system, so this off-and-on cycle is what
  // makes it play.
  ps->gameObject()->SetActive(false);
  ps->gameObject()->SetActive(true);
  EXPECT_TRUE(ps->isPlaying());
  Run(0.1f);
  EXPECT_GT(ps->particleCount(), 0);
  ps->gameObject()->SetActive(false);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(Effects, BillboardsFaceTheCamera) {
  GameObject* camGo = GameObject::Create("Cam");
  Camera* cam = camGo->AddComponent<Camera>();
  camGo->transform()->setPosition({0, 0, -10});
  ParticleSystem* ps = MakeSystem();
  ps->main.startSize = RangeF(2);
  ps->main.startSpeed = RangeF(0);
  ps->shape.enabled = false;
  // Emits directly, with no Play and no frame. Zero speed and no shape leave all three particles
  // at the origin, which makes the corner positions predictable.
  ps->Emit(3);
  DrawList list;
  ps->Collect(*cam, list);
  ASSERT_EQ(list.items().size(), 1u);
  // Each billboard takes 4 vertices and 6 indices, and the three share one draw item. A size of 2
  // puts the corners 1 unit either side of the centre.
  EXPECT_EQ(list.dynamicVertices().size(), 12u);
  EXPECT_EQ(list.items()[0].indexCount, 18u);
  for (const RenderVertex& v : list.dynamicVertices()) {
    EXPECT_NEAR(v.position.z, 0.0f, 1e-5f);  // in the plane facing the camera
    EXPECT_NEAR(std::fabs(v.position.x), 1.0f, 1e-5f);
  }
}

class Trails : public Effects {
 protected:
  TrailRenderer* MakeTrail() {
    GameObject* g = GameObject::Create("Trail");
    TrailRenderer* t = g->AddComponent<TrailRenderer>();
    t->time = 0.5f;
    t->minVertexDistance = 0.1f;
    return t;
  }
};

TEST_F(Trails, PointsAreDroppedAsItMovesAndFadeAfterTheirTime) {
  TrailRenderer* t = MakeTrail();
  for (int i = 0; i < 10; ++i) {
    // Steps of 0.25 exceed the 0.1 minimum, so each frame adds a point. Ten frames take about 0.17
    // s, too short for the first to expire.
    t->transform()->setPosition({float(i) * 0.25f, 0, 0});
    world.Frame(kDt);
  }
  EXPECT_EQ(t->positionCount(), 10);
  t->transform()->setPosition({2.26f, 0, 0});  // closer than the minimum distance
  world.Frame(kDt);
  EXPECT_EQ(t->positionCount(), 10);
  Run(0.6f);  // standing still: the old points expire, one stays at the object
  EXPECT_EQ(t->positionCount(), 1);
}

TEST_F(Trails, ZeroTimeClearsAndReEnablingStartsFresh) {
  TrailRenderer* t = MakeTrail();
  for (int i = 0; i < 5; ++i) {
    t->transform()->setPosition({float(i), 0, 0});
    world.Frame(kDt);
  }
  t->time = 0;
  world.Frame(kDt);
  EXPECT_EQ(t->positionCount(), 0);
  t->time = 0.5f;
  for (int i = 0; i < 5; ++i) {
    t->transform()->setPosition({float(i), 1, 0});
    world.Frame(kDt);
  }
  // A pooled object moved while switched off must not streak from its old place.
  t->gameObject()->SetActive(false);
  t->transform()->setPosition({50, 0, 0});
  t->gameObject()->SetActive(true);
  EXPECT_EQ(t->positionCount(), 0);
  world.Frame(kDt);
  EXPECT_EQ(t->positionCount(), 1);
  EXPECT_EQ(t->GetPosition(0), Vector3(50, 0, 0));
}

TEST_F(Trails, AutodestructRemovesTheObjectOnceEmpty) {
  TrailRenderer* t = MakeTrail();
  t->autodestruct = true;
  // The reference tests false once the object is destroyed, which the raw component pointer cannot
  // show.
  Ref<GameObject> g = t->gameObject();
  world.Frame(kDt);
  // With emission off no point is kept at the object, so the trail can empty completely after its
  // 0.5 s and trigger the removal.
  t->emitting = false;
  Run(0.7f);
  EXPECT_FALSE(g);
}

TEST_F(Effects, LinePointsWidthsAndColoursAlongItsLength) {
  GameObject* camGo = GameObject::Create("Cam");
  Camera* cam = camGo->AddComponent<Camera>();
  camGo->transform()->setPosition({0, 0, -10});
  LineRenderer* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
  line->setPositionCount(2);
  line->SetPosition(1, {3, 0, 0});
  line->setPositionCount(3);  // grows with a copy of the last point
  EXPECT_EQ(line->GetPosition(2), Vector3(3, 0, 0));
  line->SetPosition(2, {4, 0, 0});
  // The last valid index is 2. Writing past it changes nothing, and reading past it yields the
  // zero vector.
  line->SetPosition(7, {9, 9, 9});  // ignored
  EXPECT_EQ(line->GetPosition(7), Vector3(0, 0, 0));
  line->startWidth = 0;
  line->endWidth = 2;
  line->colorGradient = Gradient(Color(1, 0, 0, 1), Color(0, 0, 1, 0));
  DrawList list;
  line->Collect(*cam, list);
  const auto& v = list.dynamicVertices();
  // Each of the three points gives a pair of vertices, one on either edge. The two segments
  // between them take 6 indices each, hence 12.
  ASSERT_EQ(v.size(), 6u);
  // The middle point is three quarters of the way along the length.
  EXPECT_NEAR(glm::length(v[2].position - v[3].position), 1.5f, 1e-4f);
  EXPECT_NEAR(glm::length(v[4].position - v[5].position), 2.0f, 1e-4f);
  EXPECT_EQ(v[0].color, Color32(255, 0, 0, 255));
  EXPECT_EQ(v[5].color, Color32(0, 0, 255, 0));
  EXPECT_EQ(list.dynamicIndices().size(), 12u);
}

}  // namespace
}  // namespace eng
