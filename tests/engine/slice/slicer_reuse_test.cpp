// One slicer cutting again and again: pieces cut again, the weld cache, and
// slicers on several threads at once.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <thread>

#include "engine/render/primitives.h"
#include "engine/slice/mesh_adapter.h"
#include "engine/slice/slicer.h"
#include "engine/slice/solids.h"
#include "slice_check.h"

namespace {

using namespace slicetest;
using eng::SliceMesh;
using eng::SliceOutput;
using eng::SlicePiece;
using eng::SlicePlane;
using eng::Vector3;
namespace S = eng::SliceSolids;

// Distinct positions of a closed genus-0 surface: F / 2 + 2 by Euler's
// formula, fewer where the surface touches itself at a point (which welding
// makes of two sheets meeting there). A stray or doubled vertex would make
// more.
size_t DistinctPositions(const SlicePiece& p) {
  std::map<std::array<float, 3>, int> seen;
  for (const Vector3& v : p.positions) seen[{v.x, v.y, v.z}] = 1;
  return seen.size();
}

// The piece's own topology says no more than its positions do.
size_t DistinctIds(const SlicePiece& p) {
  std::map<uint32_t, int> seen;
  for (uint32_t t : p.topology) seen[t] = 1;
  return seen.size();
}

const SlicePiece& Largest(const SliceOutput& out) {
  const SlicePiece* best = &out.pieces()[0];
  for (const SlicePiece& p : out.pieces())
    if (Volume(p.input()) > Volume(best->input())) best = &p;
  return *best;
}

SlicePlane ThroughMiddle(std::mt19937& rng, const SlicePiece& p, float from = 0.3f, float to = 0.7f) {
  std::normal_distribution<float> g(0, 1);
  std::uniform_real_distribution<float> u(from, to);
  SlicePlane plane;
  plane.point = p.boundsMin + (p.boundsMax - p.boundsMin) * Vector3(u(rng), u(rng), u(rng));
  plane.normal = glm::normalize(Vector3(g(rng), g(rng), g(rng)));
  return plane;
}

// Input triangles the plane crosses (corners strictly on both sides).
size_t Crossed(const eng::SliceInput& in, const SlicePlane& plane) {
  const Vector3 n = glm::normalize(plane.normal);
  size_t count = 0;
  for (int s = 0; s < in.subMeshes.size(); ++s) {
    auto idx = in.subMeshes[s];
    for (size_t i = 0; i < idx.size(); i += 3) {
      bool above = false, below = false;
      for (int k = 0; k < 3; ++k) {
        float d = glm::dot(in.positions[idx[i + k]] - plane.point, n);
        above |= d > 1e-5f, below |= d < -1e-5f;
      }
      count += above && below;
    }
  }
  return count;
}

// Cutting the larger piece again and again (a slice off it each time, so it
// stays a fair size): each cut is sound, and a piece never carries more than
// its triangles need.
TEST(SlicerRecut, PiecesCutAgainAndAgainStaySoundAndLean) {
  for (bool viaTopology : {true, false}) {
    SCOPED_TRACE(viaTopology ? "with the pieces' topology" : "welded afresh");
    eng::Slicer slicer;
    SliceOutput out;
    std::mt19937 rng(5);
    SlicePiece piece;
    static_cast<SliceMesh&>(piece) = S::Box();
    piece.boundsMin = Vector3(-0.5f);
    piece.boundsMax = Vector3(0.5f);
    for (int round = 0; round < 60; ++round) {
      eng::SliceInput in = piece.input();
      if (!viaTopology) {
        in.topology = {};
        in.connected = false;
      }
      SlicePlane plane;
      do plane = ThroughMiddle(rng, piece, 0.15f, 0.35f);
      while (!slicer.Cut(in, plane, out) && out.status == eng::SliceStatus::Missed);  // a corner of the box can be empty
      ASSERT_TRUE(out.success) << "round " << round << ": " << out.reason;
      ASSERT_TRUE(SoundCut(in, plane, out)) << "round " << round;
      size_t outTris = 0, capTris = 0;
      for (const SlicePiece& p : out.pieces()) {
        outTris += p.triangleCount();
        capTris += p.subMeshes.back().size() / 3;
        EXPECT_LE(DistinctPositions(p), p.triangleCount() / 2 + 2) << "round " << round;
        EXPECT_EQ(DistinctIds(p), DistinctPositions(p)) << "round " << round;
        EXPECT_LE(p.positions.size(), 3 * p.triangleCount());
      }
      // Only what the cut needs: a crossed triangle becomes at most three,
      // and the caps; nothing else is added.
      EXPECT_LE(outTris, piece.triangleCount() + 2 * Crossed(in, plane) + capTris) << "round " << round;
      const SlicePiece keep = Largest(out);
      piece = keep;
    }
    EXPECT_GT(Volume(piece.input()), 0);
  }
}

// A piece cut again can put its new cap with the old one, so a chain of cuts
// keeps one sub-mesh per material.
TEST(SlicerRecut, NewCapsCanJoinTheCapSubMesh) {
  eng::Slicer slicer;
  SliceOutput out;
  std::mt19937 rng(11);
  ASSERT_TRUE(slicer.Cut(S::Box().input(), {{0.1f, 0, 0}, {1, 0.2f, 0}}, out));
  SlicePiece piece = Largest(out);
  for (int round = 0; round < 10; ++round) {
    eng::SliceInput in = piece.input();
    in.capSubMesh = 1;
    const double before = Volume(in);
    SlicePlane plane;
    do plane = ThroughMiddle(rng, piece, 0.2f, 0.4f);
    while (!slicer.Cut(in, plane, out) && out.status == eng::SliceStatus::Missed);
    ASSERT_TRUE(out.success) << out.reason;
    double after = 0;
    for (const SlicePiece& p : out.pieces()) {
      ASSERT_EQ(p.subMeshes.size(), 2u);
      EXPECT_TRUE(eng::MeasureMesh(p.input()).closed);
      after += Volume(p.input());
    }
    EXPECT_NEAR(after, before, 1e-4 * before);
    piece = Largest(out);
    // The box's own faces stay in the first sub-mesh; caps pile up in the second.
    for (uint32_t i : piece.subMeshes[0]) {
      const Vector3 n = glm::abs(piece.normals[i]);
      EXPECT_NEAR(std::max({n.x, n.y, n.z}), 1.0f, 1e-5f);
    }
    size_t onThisPlane = 0;
    const auto& caps = piece.subMeshes[1];
    for (size_t i = 0; i < caps.size(); i += 3) {
      bool on = true;
      for (int k = 0; k < 3; ++k)
        on &= std::fabs(glm::dot(piece.positions[caps[i + size_t(k)]] - plane.point, glm::normalize(plane.normal))) < 1e-5f;
      onThisPlane += on;
    }
    EXPECT_GT(onThisPlane, 0u) << "the new cap is in the cap sub-mesh";
    EXPECT_LT(onThisPlane, caps.size() / 3) << "and so are the earlier ones";
  }
}

// The game's own round trip: pieces become engine meshes, which are cut again.
TEST(SlicerRecut, EngineMeshesRoundTrip) {
  auto mesh = eng::Primitives::Capsule();
  eng::Slicer slicer;
  SliceOutput out;
  std::mt19937 rng(8);
  for (int round = 0; round < 20; ++round) {
    const eng::SliceInput in = eng::SliceInputOf(*mesh);
    SlicePiece bounds;
    bounds.boundsMin = mesh->bounds().min();
    bounds.boundsMax = mesh->bounds().max();
    const SlicePlane plane = ThroughMiddle(rng, bounds);
    ASSERT_TRUE(slicer.Cut(in, plane, out)) << out.reason;
    ASSERT_TRUE(SoundCut(in, plane, out));
    auto next = eng::Mesh::Create("piece");
    eng::CopyToMesh(Largest(out), *next);
    EXPECT_EQ(next->Validate(), "");
    EXPECT_EQ(next->subMeshCount(), mesh->subMeshCount() + 1);
    // Keep one material plus the cap for the next round.
    std::vector<uint32_t> all = next->triangles();
    next->SetSubMeshCount(1);
    next->SetTriangles(all, 0);
    mesh = next;
  }
}

TEST(SlicerWeldCache, WeldsEachMeshOnce) {
  SliceMesh a = S::Sphere(1, 24, 12), b = S::Box({1, 1, 1}, 3);
  eng::SliceInput ia = a.input(), ib = b.input();
  ia.cacheKey = 1;
  ia.version = 1;
  ib.cacheKey = 2;
  ib.version = 1;
  eng::Slicer slicer;
  SliceOutput out;
  const SlicePlane plane{{0, 0.1f, 0}, {0.2f, 1, 0}};
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(slicer.Cut(ia, plane, out));
    ASSERT_TRUE(slicer.Cut(ib, plane, out));
  }
  EXPECT_EQ(slicer.stats().welds, 2u);
  EXPECT_EQ(slicer.stats().cacheHits, 8u);

  // A new version is welded again.
  for (Vector3& p : a.positions) p *= 2.0f;
  ia.version = 2;
  ASSERT_TRUE(slicer.Cut(ia, plane, out));
  EXPECT_EQ(slicer.stats().welds, 3u);
  EXPECT_TRUE(SoundCut(ia, plane, out));

  // A different mesh arriving under an old key and version (a recycled
  // address) is told apart by its positions.
  SliceMesh c = S::Sphere(1.5f, 24, 12);
  eng::SliceInput ic = c.input();
  ic.cacheKey = 1;
  ic.version = 2;
  ASSERT_TRUE(slicer.Cut(ic, plane, out));
  EXPECT_EQ(slicer.stats().welds, 4u);
  EXPECT_TRUE(SoundCut(ic, plane, out));

  // Without a key every cut welds.
  ASSERT_TRUE(slicer.Cut(a.input(), plane, out));
  ASSERT_TRUE(slicer.Cut(a.input(), plane, out));
  EXPECT_EQ(slicer.stats().welds, 6u);
}

TEST(SlicerWeldCache, KeepsTheMostRecentMeshes) {
  eng::SliceSettings settings;
  settings.weldCacheSize = 2;
  eng::Slicer slicer(settings);
  SliceOutput out;
  std::vector<SliceMesh> meshes;
  for (int i = 0; i < 3; ++i) meshes.push_back(S::Sphere(1 + 0.1f * float(i), 12, 6));
  auto input = [&](int i) {
    eng::SliceInput in = meshes[size_t(i)].input();
    in.cacheKey = uint64_t(i + 1);
    in.version = 1;
    return in;
  };
  const SlicePlane plane{{0, 0.1f, 0}, {0, 1, 0}};
  for (int i : {0, 1, 0, 2, 0}) ASSERT_TRUE(slicer.Cut(input(i), plane, out));
  // 0 and 1 welded, 0 hit, 2 welded (1 dropped), 0 hit.
  EXPECT_EQ(slicer.stats().welds, 3u);
  EXPECT_EQ(slicer.stats().cacheHits, 2u);
  ASSERT_TRUE(slicer.Cut(input(1), plane, out));
  EXPECT_EQ(slicer.stats().welds, 4u);
}

// Each worker owns its slicer; cuts of one shared mesh on several threads give
// what one thread gives, bit for bit.
TEST(SlicerThreads, WorkersWithTheirOwnSlicersAgree) {
  const SliceMesh mesh = S::Sphere(1, 48, 24);
  std::vector<SlicePlane> planes;
  std::mt19937 rng(3);
  SlicePiece box;
  box.boundsMin = Vector3(-1);
  box.boundsMax = Vector3(1);
  for (int i = 0; i < 32; ++i) planes.push_back(ThroughMiddle(rng, box));
  auto run = [&](std::vector<std::vector<Vector3>>& results) {
    eng::Slicer slicer;
    SliceOutput out;
    eng::SliceInput in = mesh.input();
    in.cacheKey = 7;
    in.version = 1;
    for (const SlicePlane& p : planes) {
      slicer.Cut(in, p, out);
      std::vector<Vector3> all;
      for (const SlicePiece& piece : out.pieces()) all.insert(all.end(), piece.positions.begin(), piece.positions.end());
      results.push_back(all);
    }
  };
  std::vector<std::vector<Vector3>> reference;
  run(reference);
  std::vector<std::vector<std::vector<Vector3>>> results(4);
  std::vector<std::thread> threads;
  for (auto& r : results) threads.emplace_back([&run, &r] { run(r); });
  for (auto& t : threads) t.join();
  for (const auto& r : results) EXPECT_EQ(r, reference);
}

}  // namespace
