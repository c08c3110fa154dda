// Cutting speed on one worker: closed spheres of 1 000, 10 000 and 100 000
// triangles cut by planes through their middle, a star prism whose cut is a
// 3 000-vertex concave outline, welding (the first cut of a mesh), and pieces
// cut again. Every cut counts its heap allocations after warm-up.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include "engine/slice/cap_triangulator.h"
#include "engine/slice/slicer.h"
#include "engine/slice/solids.h"
#include "engine/slice/weld.h"

// Every allocation of the program is counted, so a cut's allocations show.
namespace {
std::atomic<uint64_t> g_allocations{0};

[[gnu::noinline]] void* Allocate(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n ? n : 1);
}
[[gnu::noinline]] void Release(void* p) noexcept { std::free(p); }
}  // namespace

void* operator new(std::size_t n) {
  if (void* p = Allocate(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

namespace {

using namespace eng;

// Planes through the middle third of the unit sphere, in every direction.
const std::vector<SlicePlane>& Planes() {
  static const std::vector<SlicePlane> planes = [] {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(-0.15f, 0.15f);
    std::normal_distribution<float> g(0, 1);
    std::vector<SlicePlane> v;
    for (int i = 0; i < 16; ++i) {
      SlicePlane p;
      p.point = {u(rng), u(rng), u(rng)};
      p.normal = glm::normalize(Vector3(g(rng), g(rng), g(rng)));
      v.push_back(p);
    }
    return v;
  }();
  return planes;
}

const SliceMesh& SphereOf(int triangles) {
  static SliceMesh s1 = SliceSolids::Sphere(0.5f, 25, 21);     // 1 000
  static SliceMesh s10 = SliceSolids::Sphere(0.5f, 100, 51);   // 10 000
  static SliceMesh s100 = SliceSolids::Sphere(0.5f, 250, 201); // 100 000
  return triangles <= 1000 ? s1 : (triangles <= 10000 ? s10 : s100);
}

using Clock = std::chrono::steady_clock;

// Figures in plain units (the library's own rate counters print seconds).
void Report(benchmark::State& state, Clock::duration spent, size_t triangles, uint64_t allocs) {
  const double cuts = double(state.iterations());
  const double ns = double(std::chrono::duration_cast<std::chrono::nanoseconds>(spent).count());
  state.counters["us_per_cut"] = cuts ? ns / cuts / 1000 : 0.0;
  state.counters["ns_per_tri"] = cuts ? ns / cuts / double(triangles) : 0.0;
  state.counters["allocs_per_cut"] = cuts ? double(allocs) / cuts : 0.0;
  state.counters["triangles"] = double(triangles);
}

size_t CapVertices(const SliceOutput& out) {
  if (!out.success) return 0;
  std::vector<uint32_t> v(out.pieces()[0].subMeshes.back());
  std::sort(v.begin(), v.end());
  return size_t(std::unique(v.begin(), v.end()) - v.begin());
}

void BM_CutSphere(benchmark::State& state) {
  const SliceMesh& mesh = SphereOf(int(state.range(0)));
  SliceInput in = mesh.input();
  in.cacheKey = 1;
  in.version = 1;
  Slicer slicer;
  SliceOutput out;
  const auto& planes = Planes();
  for (int warm = 0; warm < 3; ++warm)
    for (const SlicePlane& p : planes) slicer.Cut(in, p, out);
  size_t i = 0, failed = 0;
  const uint64_t before = g_allocations.load();
  const auto start = Clock::now();
  for (auto _ : state) {
    failed += !slicer.Cut(in, planes[i++ % planes.size()], out);
    benchmark::DoNotOptimize(out.pieceCount);
  }
  Report(state, Clock::now() - start, mesh.triangleCount(), g_allocations.load() - before);
  state.counters["failed"] = double(failed);
}
BENCHMARK(BM_CutSphere)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A cut across a star prism of 750 spikes: its 1 500 corners and the points
// where the plane crosses the wall diagonals give a 3 000-vertex concave cap.
void BM_ConcaveCap(benchmark::State& state) {
  static const SliceMesh star = SliceSolids::StarPrism(750, 1.0f, 0.6f, 1.0f);
  SliceInput in = star.input();
  in.cacheKey = 2;
  in.version = 1;
  Slicer slicer;
  SliceOutput out;
  const SlicePlane planes[] = {{{0, 0, 0.1f}, {0, 0, 1}}, {{0, 0, -0.2f}, {0.05f, 0.02f, 1}}};
  for (int warm = 0; warm < 3; ++warm)
    for (const SlicePlane& p : planes) slicer.Cut(in, p, out);
  size_t i = 0, failed = 0;
  const uint64_t before = g_allocations.load();
  const auto start = Clock::now();
  for (auto _ : state) {
    failed += !slicer.Cut(in, planes[i++ % 2], out);
    benchmark::DoNotOptimize(out.pieceCount);
  }
  Report(state, Clock::now() - start, star.triangleCount(), g_allocations.load() - before);
  state.counters["cap_vertices"] = double(CapVertices(out));
  state.counters["failed"] = double(failed);
}
BENCHMARK(BM_ConcaveCap)->Unit(benchmark::kMicrosecond);

// The cap triangulation alone, on a 3 000-vertex star (1 500 reflex corners).
void BM_CapTriangulation(benchmark::State& state) {
  std::vector<Point2> pts;
  std::vector<uint32_t> idx;
  for (int k = 0; k < 3000; ++k) {
    double a = 3.14159265358979 * k / 1500.0, r = (k % 2 == 0) ? 1.0 : 0.6;
    pts.push_back({r * std::cos(a), r * std::sin(a)});
    idx.push_back(uint32_t(k));
  }
  const CapRing ring{0, 3000};
  CapTriangulator tri;
  std::vector<uint32_t> out;
  out.reserve(3 * 3000);
  bool ok = true;
  for (auto _ : state) {
    out.clear();
    ok &= tri.Triangulate(pts, idx, {&ring, 1}, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["triangles"] = double(out.size() / 3);
  state.counters["ok"] = ok;
}
BENCHMARK(BM_CapTriangulation)->Unit(benchmark::kMicrosecond);

// What the first cut of a mesh pays once: welding its positions.
void BM_Weld(benchmark::State& state) {
  const SliceMesh& mesh = SphereOf(int(state.range(0)));
  Welder welder;
  WeldedMesh w;
  for (auto _ : state) {
    welder.Weld(mesh.positions, 1e-6, w);
    benchmark::DoNotOptimize(w.points.data());
  }
  state.counters["vertices"] = double(mesh.positions.size());
}
BENCHMARK(BM_Weld)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A piece cut again, as the game does while pieces fly: its topology comes
// with it, so there is no weld to look up.
void BM_RecutPiece(benchmark::State& state) {
  const SliceMesh& mesh = SphereOf(10000);
  Slicer slicer;
  SliceOutput first;
  slicer.Cut(mesh.input(), {{0, 0, 0}, {1, 0, 0}}, first);
  const SlicePiece piece = first.pieces()[0];
  SliceInput in = piece.input();
  SliceOutput out;
  const SlicePlane planes[] = {{{0.2f, 0, 0}, {0, 1, 0}}, {{0.2f, 0.1f, 0}, {0, 0.3f, 1}}};
  for (int warm = 0; warm < 3; ++warm)
    for (const SlicePlane& p : planes) slicer.Cut(in, p, out);
  size_t i = 0;
  const uint64_t before = g_allocations.load();
  const auto start = Clock::now();
  for (auto _ : state) {
    slicer.Cut(in, planes[i++ % 2], out);
    benchmark::DoNotOptimize(out.pieceCount);
  }
  Report(state, Clock::now() - start, piece.triangleCount(), g_allocations.load() - before);
}
BENCHMARK(BM_RecutPiece)->Unit(benchmark::kMicrosecond);

}  // namespace
