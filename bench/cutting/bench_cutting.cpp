// From a cut request to piece objects in the scene, as the game does it on
// one cutting thread: the request, the cut on the thread, and on the main
// thread the piece meshes, renderers and cut targets under their container.
// Spheres of about 1 000 and 10 000 triangles; the time a frame gives it is
// about 16 000 µs.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/slice/mesh_adapter.h"
#include "engine/slice/solids.h"
#include "game/cutting/cut_target.h"
#include "game/cutting/mesh_slicer.h"

namespace {

void StrokeToPieces(benchmark::State& state) {
  eng::World world;
  eng::GameObject* cutter = eng::GameObject::Create("Cutter");
  auto* slicer = cutter->AddComponent<Orvane::MeshSlicer>();
  slicer->_thread_num = 1;
  slicer->Initialize();
  slicer->SetUp();

  const int segments = int(state.range(0));
  auto mesh = eng::Mesh::Create("Ball");
  eng::CopyToMesh(eng::SliceSolids::Sphere(0.5f, segments, segments / 2), *mesh);
  eng::GameObject* ball = eng::GameObject::Create("Ball");
  ball->AddComponent<eng::MeshFilter>()->setMesh(mesh);
  ball->AddComponent<eng::MeshRenderer>();
  auto* target = ball->AddComponent<Orvane::CutTarget>();

  size_t pieces = 0;
  float y = -0.2f;
  for (auto _ : state) {
    std::vector<eng::Ref<eng::GameObject>> got;
    slicer->Cut(target, {0, y, 0}, {0.2f, 1, 0.1f},
                [&got](bool, const std::vector<eng::Ref<eng::GameObject>>& p, const Orvane::CutPlane&, eng::Object*) {
                  got = p;
                },
                ball);
    slicer->WaitForCuts(1000.0f);
    slicer->DeliverResults();
    pieces += got.size();
    state.PauseTiming();
    for (const auto& p : got)
      if (p) world.DestroyImmediate(p->transform()->parent() ? p->transform()->parent()->gameObject() : p.get());
    y = y > 0.2f ? -0.2f : y + 0.01f;
    state.ResumeTiming();
  }
  state.counters["triangles"] = double(mesh->indexCount() / 3);
  state.counters["pieces/cut"] = double(pieces) / double(state.iterations());
}
// Real time: the cut itself runs on the cutting thread.
BENCHMARK(StrokeToPieces)->Arg(32)->Arg(100)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
