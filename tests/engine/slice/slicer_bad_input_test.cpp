// Bad meshes and planes: never a crash or a hang; either a sound cut or a
// refusal that says why, with no pieces.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/slice/slicer.h"
#include "engine/slice/solids.h"
#include "slice_check.h"

namespace {

using namespace slicetest;
using eng::SliceMesh;
using eng::SliceOutput;
using eng::SlicePlane;
using eng::SliceStatus;
using eng::Vector3;
namespace S = eng::SliceSolids;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

SliceMesh WithoutFace(SliceMesh m, float normalY) {
  auto& list = m.subMeshes[0];
  std::vector<uint32_t> kept;
  for (size_t i = 0; i < list.size(); i += 3)
    if (m.normals[list[i]].y != normalY) kept.insert(kept.end(), {list[i], list[i + 1], list[i + 2]});
  list = kept;
  return m;
}

struct BadCase {
  const char* name;
  SliceMesh mesh;
  SlicePlane plane;
  std::optional<SliceStatus> status;  // none: either outcome, as long as it is sound
  bool closed;                        // a successful cut must be checked as closed
};

std::vector<BadCase> Cases() {
  const SlicePlane mid{{0, 0.05f, 0}, {0.1f, 1, 0.2f}};
  std::vector<BadCase> v;
  v.push_back({"no vertices", SliceMesh{}, mid, SliceStatus::BadMesh, false});
  {
    SliceMesh m = S::Box();
    m.subMeshes[0].clear();
    v.push_back({"no triangles", m, mid, SliceStatus::BadMesh, false});
  }
  {
    SliceMesh m = S::Box();
    m.subMeshes[0][7] = 1000;
    v.push_back({"index out of range", m, mid, SliceStatus::BadMesh, false});
  }
  {
    SliceMesh m = S::Box();
    m.subMeshes[0].pop_back();
    v.push_back({"index count not a multiple of three", m, mid, SliceStatus::BadMesh, false});
  }
  {
    SliceMesh m = S::Box();
    m.positions[3].y = kNaN;
    v.push_back({"a NaN position", m, mid, SliceStatus::BadMesh, false});
  }
  {
    SliceMesh m = S::Box();
    m.positions[0].x = -kInf;
    v.push_back({"an infinite position", m, mid, SliceStatus::BadMesh, false});
  }
  {
    SliceMesh m = S::Box();
    m.normals.pop_back();
    v.push_back({"a short normal list", m, mid, SliceStatus::BadMesh, false});
  }
  {
    SliceMesh m = S::Box();
    for (Vector3& p : m.positions) p = {1, 2, 3};
    v.push_back({"every vertex in one place", m, mid, SliceStatus::BadMesh, false});
  }
  v.push_back({"a zero normal", S::Box(), {{0, 0, 0}, {0, 0, 0}}, SliceStatus::BadPlane, false});
  v.push_back({"a NaN normal", S::Box(), {{0, 0, 0}, {kNaN, 1, 0}}, SliceStatus::BadPlane, false});
  v.push_back({"an infinite plane point", S::Box(), {{kInf, 0, 0}, {1, 0, 0}}, SliceStatus::BadPlane, false});
  v.push_back({"a plane far away", S::Box(), {{0, 1e30f, 0}, {0, 1, 0}}, SliceStatus::Missed, false});
  v.push_back({"an open box cut across its hole", WithoutFace(S::Box(), 1), {{0, 0, 0}, {1, 0, 0.1f}},
               SliceStatus::OpenOutline, false});
  v.push_back({"an open box cut below its hole", WithoutFace(S::Box(), 1), {{0, 0, 0}, {0, 1, 0.1f}}, SliceStatus::Ok,
               false});
  v.push_back({"an inside-out box", Inverted(S::Box()), mid, SliceStatus::CapFailed, false});
  {
    // Two boxes sharing one edge: four faces meet along it.
    SliceMesh m = Merged(Moved(S::Box(), 1, {0.5f, 0.5f, 0}), Moved(S::Box(), 1, {-0.5f, -0.5f, 0}));
    v.push_back({"two boxes on one edge, cut across it", m, {{0, 0, 0.1f}, {0, 0.1f, 1}}, std::nullopt, false});
    v.push_back({"two boxes on one edge, cut along it", m, {{0, 0, 0}, {1, -1, 0}}, std::nullopt, false});
  }
  {
    // Slivers, repeated corners and a repeated triangle on top of a sound box.
    SliceMesh m = S::Box({1, 1, 1}, 2);
    auto& list = m.subMeshes[0];
    list.insert(list.end(), {0, 0, 1, 2, 2, 2, 3, 4, 3});
    m.positions.push_back(m.positions[0]);
    m.positions.push_back((m.positions[0] + m.positions[1]) * 0.5f);
    m.normals.resize(m.positions.size(), {0, 1, 0});
    m.uvs.resize(m.positions.size());
    list.insert(list.end(), {0, uint32_t(m.positions.size() - 1), uint32_t(m.positions.size() - 2)});
    v.push_back({"degenerate triangles", m, mid, std::nullopt, false});
  }
  v.push_back({"a huge mesh", Moved(S::Sphere(1, 16, 8), 1e30f, {0, 0, 0}), {{0, 1e29f, 0}, {0.1f, 1, 0}},
               SliceStatus::Ok, true});
  v.push_back({"a tiny mesh", Moved(S::Sphere(1, 16, 8), 1e-30f, {0, 0, 0}), {{0, 1e-31f, 0}, {0.1f, 1, 0}},
               SliceStatus::Ok, true});
  // Far enough out that a float's last digit is a thousandth of the size.
  v.push_back({"a mesh far from its origin", Moved(S::Sphere(1, 16, 8), 1, {1e4f, -2e4f, 3e3f}),
               {{1e4f, -2e4f + 0.1f, 3e3f}, {0.1f, 1, 0}}, SliceStatus::Ok, true});
  // Farther still, positions are too coarse to keep the surface closed by
  // position; the cut must still not fail or break.
  v.push_back({"a mesh very far from its origin", Moved(S::Sphere(1, 16, 8), 1, {1e5f, -2e5f, 3e5f}),
               {{1e5f, -2e5f + 0.1f, 3e5f}, {0.1f, 1, 0}}, SliceStatus::Ok, false});
  {
    // A fin: a quad seen from both sides encloses nothing.
    SliceMesh m;
    m.positions = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    m.subMeshes = {{0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2}};
    v.push_back({"a two-sided quad", m, {{0, 0, 0}, {1, 0.2f, 0.3f}}, std::nullopt, false});
  }
  return v;
}

TEST(SlicerBadInput, RefusesOrCutsSoundly) {
  for (const BadCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    eng::Slicer slicer;
    SliceOutput out;
    const eng::SliceInput in = c.mesh.input();
    const bool ok = slicer.Cut(in, c.plane, out);
    EXPECT_EQ(ok, out.success);
    if (c.status) {
      EXPECT_EQ(out.status, *c.status) << out.reason;
    }
    if (!ok) {
      EXPECT_TRUE(out.pieces().empty());
      EXPECT_STRNE(out.reason, "");
      continue;
    }
    EXPECT_STREQ(out.reason, "");
    if (c.closed) {
      EXPECT_TRUE(SoundCut(in, c.plane, out));
    }
    for (const eng::SlicePiece& piece : out.pieces())
      for (const Vector3& p : piece.positions) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  }
}

// The same slicer goes on cutting soundly after refusing bad input.
TEST(SlicerBadInput, RefusalsLeaveTheSlicerWorking) {
  eng::Slicer slicer;
  SliceOutput out;
  const SliceMesh ball = S::Sphere(1, 16, 8);
  const SlicePlane plane{{0, 0.2f, 0}, {0.3f, 1, 0}};
  for (const BadCase& c : Cases()) {
    slicer.Cut(c.mesh.input(), c.plane, out);
    ASSERT_TRUE(slicer.Cut(ball.input(), plane, out)) << "after " << c.name;
    ASSERT_TRUE(SoundCut(ball.input(), plane, out)) << "after " << c.name;
  }
}

}  // namespace
