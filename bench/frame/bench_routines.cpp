// One tick of the per-frame routine list with 512 running routines: the time
// per routine, and the memory a tick allocates, which must be none once the
// routines are running.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"

// Every allocation of the program is counted, so a tick's allocations show.
namespace {
size_t g_bytes = 0;
size_t g_count = 0;

void* Allocate(std::size_t n) {
  g_bytes += n;
  ++g_count;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace Orvane;
using eType = CoroutineManager::eType;

constexpr int kRoutines = 512;

Routine Forever() {
  for (;;) co_yield nullptr;
}

Routine WaitsLong() { co_yield Wait::Seconds(1e9f); }

class Walker : public eng::Component {
 public:
  Routine Walk() {
    for (;;) {
      ++steps;
      co_yield nullptr;
    }
  }
  int steps = 0;
};

// Ticks the per-frame list and reports per routine and per tick figures.
void TickAndReport(benchmark::State& state, int listed) {
  MiniCoroutine& list = Co::manager()->coroutines(eType::Update);
  list.Run();  // passes over the routines just started; from here on, steady
  list.Run();
  // Counted around the tick alone: the benchmark's own loop may allocate.
  size_t bytes = 0, count = 0;
  for (auto _ : state) {
    const size_t b = g_bytes, c = g_count;
    list.Run();
    bytes += g_bytes - b;
    count += g_count - c;
  }
  const double ticks = double(state.iterations());
  state.counters["routines"] = listed;
  state.counters["ns_per_routine"] =
      benchmark::Counter(double(listed), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["bytes_per_tick"] = double(bytes) / ticks;
  state.counters["allocs_per_tick"] = double(count) / ticks;
  if (list.runNum() != listed) state.SkipWithError("the list lost routines");
}

void BM_TickPerFrameList(benchmark::State& state) {
  eng::World world;
  std::vector<Routine> held;
  for (int i = 0; i < kRoutines; ++i) held.push_back(Co::Run(Forever()));
  TickAndReport(state, kRoutines);
}
BENCHMARK(BM_TickPerFrameList);

// The same list, each routine a member routine of its own component: the cost
// of checking that the owner still lives before every step.
void BM_TickOwnedRoutines(benchmark::State& state) {
  eng::World world;
  std::vector<Routine> held;
  for (int i = 0; i < kRoutines; ++i) {
    auto* w = eng::GameObject::Create("walker")->AddComponent<Walker>();
    held.push_back(Co::Run(w->Walk()));
  }
  TickAndReport(state, kRoutines);
}
BENCHMARK(BM_TickOwnedRoutines);

// 512 parents suspended on waits: the listed routines are the waits.
void BM_TickWaitingParents(benchmark::State& state) {
  eng::World world;
  std::vector<Routine> held;
  for (int i = 0; i < kRoutines; ++i) held.push_back(Co::Run(WaitsLong()));
  TickAndReport(state, kRoutines);
}
BENCHMARK(BM_TickWaitingParents);

Routine OneStep(int& steps) {
  ++steps;
  co_return;
}

// Starting a routine that ends on its first step: the coroutine frame is the
// only allocation.
void BM_StartRoutine(benchmark::State& state) {
  eng::World world;
  Co::manager();
  int steps = 0;
  size_t count = 0;
  for (auto _ : state) {
    const size_t c = g_count;
    Co::Run(OneStep(steps));
    count += g_count - c;
  }
  state.counters["allocs_per_routine"] = double(count) / double(state.iterations());
}
BENCHMARK(BM_StartRoutine);

// Asking whether a routine runs, against a full list with suspended parents.
void BM_IsRunWithNestedRoutines(benchmark::State& state) {
  eng::World world;
  std::vector<Routine> held;
  for (int i = 0; i < kRoutines; ++i) held.push_back(Co::Run(WaitsLong()));
  Routine absent = Forever();
  for (auto _ : state) benchmark::DoNotOptimize(Co::IsRun(absent));
}
BENCHMARK(BM_IsRunWithNestedRoutines);

}  // namespace

BENCHMARK_MAIN();
