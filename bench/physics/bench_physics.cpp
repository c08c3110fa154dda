// One physics step of a busy stage: 200 small pieces over a floor (just cut
// and flying, or come to rest) and 30 triggers, plus the stroke's 20 rays a
// frame. A frame has about 1 ms for physics.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {

using eng::GameObject;
using eng::Vector3;

// Times physics steps and raycasts over a scene that the constructor fills with a floor, triggers
// and loose pieces. Stage owns the world, and its list of pieces holds plain pointers that are
// good only while that world lives. One benchmark rebuilds the scene every 50 steps to keep pieces
// in flight, one runs 400 steps first so they can settle, and one casts rays into a scene that no
// longer moves. Steps go to PhysicsWorld::Get(), not to a world passed in.
struct Stage {
  std::unique_ptr<eng::World> world = std::make_unique<eng::World>();
  std::vector<eng::Rigidbody*> pieces;

  Stage() {
    GameObject* floor = GameObject::Create("Floor");
    // Centred half a unit down with a height of 1, so the top of the floor lies at y = 0, below
    // the lowest piece at 0.5.
    floor->transform()->setPosition({0, -0.5f, 0});
    floor->AddComponent<eng::BoxCollider>()->setSize({40, 1, 40});
    // Positions, sizes, masses and blast strengths are drawn from this one generator in turn, so
    // an added draw shifts the values after it.
    auto& rnd = world->random();
    for (int i = 0; i < 30; ++i) {
      GameObject* t = GameObject::Create("Trigger");
      t->transform()->setPosition({rnd.Range(-8.0f, 8.0f), rnd.Range(0.0f, 2.0f), rnd.Range(-8.0f, 8.0f)});
      auto* c = t->AddComponent<eng::BoxCollider>();
      c->setSize({1.5f, 1.5f, 1.5f});
      c->setIsTrigger(true);
    }
    for (int i = 0; i < 200; ++i) {
      GameObject* p = GameObject::Create("Piece");
      // The ray mask 1 << 22 in BM_StrokeRays selects this layer, so the two must change together.
      p->setLayer(22);
      p->transform()->setPosition({rnd.Range(-10.0f, 10.0f), rnd.Range(0.5f, 3.0f), rnd.Range(-10.0f, 10.0f)});
      if (i % 2) {
        p->AddComponent<eng::BoxCollider>()->setSize({rnd.Range(0.1f, 0.3f), rnd.Range(0.1f, 0.3f), 0.2f});
      } else {
        auto* c = p->AddComponent<eng::CapsuleCollider>();
        c->setRadius(0.08f);
        c->setHeight(0.4f);
        c->setDirection(eng::CapsuleDirection::Z);
      }
      auto* rb = p->AddComponent<eng::Rigidbody>();
      rb->setMass(rnd.Range(0.1f, 0.5f));
      rb->AddExplosionForce(rnd.Range(2.0f, 3.0f), {0, 0, 0}, 10, 0.3f, eng::ForceMode::VelocityChange);
      pieces.push_back(rb);
    }
  }
  void Step(int n) {
    for (int i = 0; i < n; ++i) eng::PhysicsWorld::Get().Step();
  }
};

void BM_StepFlyingPieces(benchmark::State& state) {
  auto stage = std::make_unique<Stage>();
  int steps = 0;
  for (auto _ : state) {
    if (steps == 50) {
      state.PauseTiming();
      // The old stage goes first; plain assignment would build the new world while the old one
      // still lived.
      stage.reset();
      stage = std::make_unique<Stage>();
      steps = 0;
      state.ResumeTiming();
    }
    eng::PhysicsWorld::Get().Step();
    ++steps;
  }
}
BENCHMARK(BM_StepFlyingPieces)->Unit(benchmark::kMicrosecond);

void BM_StepRestingPieces(benchmark::State& state) {
  Stage stage;
  stage.Step(400);
  int sleeping = 0;
  // Counts the pieces at rest before timing starts. A figure well below 200 means the benchmark
  // also measured moving pieces.
  for (eng::Rigidbody* rb : stage.pieces) sleeping += rb->IsSleeping();
  for (auto _ : state) eng::PhysicsWorld::Get().Step();
  state.counters["sleeping"] = sleeping;
}
BENCHMARK(BM_StepRestingPieces)->Unit(benchmark::kMicrosecond);

// The stroke: 20 rays a frame against the cut layer.
void BM_StrokeRays(benchmark::State& state) {
  Stage stage;
  stage.Step(10);
  int hits = 0;
  for (auto _ : state) {
    for (int i = 0; i < 20; ++i) {
      eng::RaycastHit hit;
      // The rays start at x = -4.0 for i = 0 and end at 3.6 for i = 19, all at height 2 and
      // pointing along +z.
      float x = -4.0f + 0.4f * float(i);
      hits += eng::Physics::Raycast(eng::Ray{{x, 2, -10}, {0, 0, 1}}, hit, 30, 1 << 22);
    }
  }
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_StrokeRays)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
