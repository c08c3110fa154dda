// Planes that hit vertices, edges and whole faces exactly, meshes in several
// parts, seams, and what the new vertices carry.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/render/primitives.h"
#include "engine/slice/mesh_adapter.h"
#include "engine/slice/slicer.h"
#include "engine/slice/solids.h"
#include "slice_check.h"

namespace {

using namespace slicetest;
using eng::SliceMesh;
using eng::SliceOutput;
using eng::SlicePlane;
using eng::SliceSide;
using eng::SliceStatus;
using eng::Vector2;
using eng::Vector3;
namespace S = eng::SliceSolids;

struct ExactCase {
  const char* name;
  SliceMesh mesh;
  SlicePlane plane;
  size_t positive, negative;  // pieces on each side
  double positiveVolume;      // of all positive pieces; < 0: not checked
  double capArea;             // < 0: not checked
};

TEST(SlicerExactPlanes, CutsThroughVerticesEdgesAndFaces) {
  const SliceMesh grid = S::Box({2, 2, 2}, 4);  // vertices at -1, -0.5, 0, 0.5, 1
  const SliceMesh cube = S::Box();
  const SliceMesh lsolid = S::LSolid();         // arms x in [-1, 1] below y = 0 and y in [-1, 1] left of x = 0
  const SliceMesh holed = S::HoledSolid();      // 2 x 2 x 1, hole |x|, |y| < 0.4
  const SliceMesh two = Merged(Moved(S::Box(), 1, {-2, 0, 0}), Moved(S::Box(), 1, {2, 0, 0}));
  const ExactCase cases[] = {
      {"grid box through a plane of vertices", grid, {{0, 0, 0}, {1, 0, 0}}, 1, 1, 4.0, 4.0},
      {"grid box through an off-centre plane of vertices", grid, {{0, 0.5f, 0}, {0, 1, 0}}, 1, 1, 2.0, 4.0},
      {"cube through two opposite edges", cube, {{0, 0, 0}, {1, -1, 0}}, 1, 1, 0.5, std::sqrt(2.0)},
      {"cube through one corner", cube, {{0.5f, 0.5f, -0.5f}, {1, 1, 1}}, 1, 1, -1, -1},
      {"cube through three corners", cube, {{0.5f, -0.5f, -0.5f}, {1, 1, 1}}, 1, 1, 5.0 / 6.0, std::sqrt(3.0) / 2},
      {"L-solid along its inner step, facing up", lsolid, {{0, 0, 0}, {0, 1, 0}}, 1, 1, 1.0, 1.0},
      {"L-solid along its inner step, facing down", lsolid, {{0, 0, 0}, {0, -1, 0}}, 1, 1, 2.0, 1.0},
      {"L-solid across both arms", lsolid, {{0.5f, 0, 0}, {1, 1, 0}}, 2, 1, -1, -1},
      {"holed solid across the hole", holed, {{0, 0, 0}, {0, 0, 1}}, 1, 1, 1.68, 4 - 0.64},
      {"holed solid along a wall of the hole", holed, {{0.4f, 0, 0}, {1, 0, 0}}, 1, 1, 1.2, 2 * 0.6},
      {"holed solid across both sides of the hole", holed, {{0, 0, 0}, {1, 0, 0}}, 1, 1, 1.68, 2 * 0.6},
      {"holed solid clipping one side", holed, {{0.7f, 0, 0}, {1, 0, 0}}, 1, 1, 0.6, 2.0},
      {"two boxes, both cut", two, {{0, 0.1f, 0}, {0, 1, 0}}, 2, 2, 0.8, 2.0},
      {"two boxes, one cut", two, {{2.1f, 0, 0}, {1, 0, 0}}, 1, 2, 0.4, 1.0},
      {"sphere through its ring of equator vertices", eng::SliceMeshOf(*eng::Primitives::Sphere(0.5f, 16, 8)),
       {{0, 0, 0}, {0, 1, 0}}, 1, 1, -1, -1},
      {"torus through its mid-plane", eng::SliceMeshOf(*eng::Primitives::Torus()), {{0, 0, 0}, {0, 1, 0}}, 1, 1, -1, -1},
      {"torus across both arms of the ring", eng::SliceMeshOf(*eng::Primitives::Torus()), {{0, 0, 0}, {1, 0, 0}}, 1, 1,
       -1, -1},
      {"torus clipping the far side of the ring", eng::SliceMeshOf(*eng::Primitives::Torus()), {{0, 0, 0.4f}, {0, 0, 1}},
       1, 1, -1, -1},
  };
  for (const ExactCase& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Slicer slicer;
    SliceOutput out;
    const eng::SliceInput in = c.mesh.input();
    slicer.Cut(in, c.plane, out);
    ASSERT_TRUE(SoundCut(in, c.plane, out));
    EXPECT_EQ(PiecesOn(out, SliceSide::Positive), c.positive);
    EXPECT_EQ(PiecesOn(out, SliceSide::Negative), c.negative);
    double volume = 0, cap = 0;
    for (const eng::SlicePiece& p : out.pieces())
      if (p.side == SliceSide::Positive) {
        volume += Volume(p.input());
        cap += CapArea(p);
      }
    if (c.positiveVolume >= 0) {
      EXPECT_NEAR(volume, c.positiveVolume, 1e-5);
    }
    if (c.capArea >= 0) {
      EXPECT_NEAR(cap, c.capArea, 1e-5);
    }
  }
}

TEST(SlicerExactPlanes, PlanesThatOnlyTouchCutNothing) {
  const SliceMesh cube = S::Box();
  const SlicePlane touching[] = {
      {{0.5f, 0, 0}, {1, 0, 0}},    // along a face, the cube behind it
      {{0.5f, 0, 0}, {-1, 0, 0}},   // along a face, the cube in front
      {{0.5f, 0.5f, 0}, {1, 1, 0}},  // along an edge
      {{0.5f, 0.5f, 0.5f}, {1, 1, 1}},  // at a corner
      {{0, 0, 9}, {0, 0, 1}},       // far away
  };
  eng::Slicer slicer;
  SliceOutput out;
  for (const SlicePlane& p : touching) {
    EXPECT_FALSE(slicer.Cut(cube.input(), p, out));
    EXPECT_EQ(out.status, SliceStatus::Missed);
    EXPECT_TRUE(out.pieces().empty());
  }
}

// A cut across the seams of a box: each corner edge is shared by two faces
// with their own normals and UVs. The points made on it must be one position,
// bit for bit, carrying each face's own attributes.
TEST(SlicerSeams, CutPointsOnASeamShareTheirPositionExactly) {
  const SliceMesh cube = S::Box();
  eng::Slicer slicer;
  SliceOutput out;
  const SlicePlane plane{{0, 0.1f, 0}, {0.3f, 1, 0.2f}};
  ASSERT_TRUE(slicer.Cut(cube.input(), plane, out));
  ASSERT_TRUE(SoundCut(cube.input(), plane, out));
  for (const eng::SlicePiece& piece : out.pieces()) {
    // Side-face vertices on the cut, grouped by exact position.
    std::map<std::array<float, 3>, std::vector<size_t>> at;
    const auto& cap = piece.subMeshes.back();
    std::vector<char> isCap(piece.positions.size(), 0);
    for (uint32_t i : cap) isCap[i] = 1;
    for (size_t i = 0; i < piece.positions.size(); ++i) {
      const Vector3& p = piece.positions[i];
      if (isCap[i] || std::fabs(glm::dot(p - plane.point, glm::normalize(plane.normal))) > 1e-5f) continue;
      at[{p.x, p.y, p.z}].push_back(i);
    }
    size_t corners = 0;
    for (const auto& [pos, verts] : at) {
      // A cut point inside a face has one vertex; on a seam, one per face.
      if (verts.size() == 2) {
        ++corners;
        EXPECT_NE(piece.normals[verts[0]], piece.normals[verts[1]]);
        EXPECT_EQ(piece.topology[verts[0]], piece.topology[verts[1]]);
      }
      EXPECT_LE(verts.size(), 2u);
    }
    EXPECT_EQ(corners, 4u) << "the plane crosses four edges of the box";
  }
}

// Positions, UVs and colours all follow the same factor along a cut edge:
// with attributes that are affine in position, a new vertex's attributes
// are those of its own position.
TEST(SlicerAttributes, InterpolatedWithTheEdgeFactor) {
  SliceMesh box = S::Box({1, 2, 1}, 3);
  for (size_t i = 0; i < box.positions.size(); ++i) {
    const Vector3& p = box.positions[i];
    box.uvs[i] = {p.x + 2 * p.y, p.z - p.y};
    box.colors.push_back({p.x + 0.5f, p.y * 0.25f + 0.5f, p.z + 0.5f, 1});
  }
  SliceMesh ball = S::Sphere(1, 24, 12);
  eng::Slicer slicer;
  SliceOutput out;
  const SlicePlane plane{{0.05f, 0.13f, -0.02f}, {0.2f, 1, 0.35f}};
  ASSERT_TRUE(slicer.Cut(box.input(), plane, out));
  for (const eng::SlicePiece& piece : out.pieces()) {
    ASSERT_EQ(piece.colors.size(), piece.positions.size());
    std::vector<char> isCap(piece.positions.size(), 0);
    for (uint32_t i : piece.subMeshes.back()) isCap[i] = 1;
    for (size_t i = 0; i < piece.positions.size(); ++i) {
      if (isCap[i]) continue;
      const Vector3& p = piece.positions[i];
      EXPECT_NEAR(piece.uvs[i].x, p.x + 2 * p.y, 1e-5f);
      EXPECT_NEAR(piece.uvs[i].y, p.z - p.y, 1e-5f);
      EXPECT_NEAR(piece.colors[i].r, p.x + 0.5f, 1e-5f);
      EXPECT_NEAR(piece.colors[i].g, p.y * 0.25f + 0.5f, 1e-5f);
      EXPECT_NEAR(piece.colors[i].b, p.z + 0.5f, 1e-5f);
    }
  }
  // Smooth normals are blended and made unit length again.
  ASSERT_TRUE(slicer.Cut(ball.input(), plane, out));
  for (const eng::SlicePiece& piece : out.pieces())
    for (const Vector3& n : piece.normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f);
}

// The cap's texture is laid flat on the plane at a fixed scale: distances in
// UV are distances on the cap divided by the scale, on both sides alike.
TEST(SlicerAttributes, CapsHavePlanarUvsAtTheSetScaleAndTheirOwnColour) {
  eng::SliceSettings settings;
  settings.capUvScale = 0.5f;
  settings.capColor = {0.2f, 0.4f, 0.6f, 1};
  eng::Slicer slicer(settings);
  SliceMesh ball = S::Sphere(1, 24, 12);
  ball.colors.assign(ball.positions.size(), eng::Color::white());
  SliceOutput out;
  const SlicePlane plane{{0.1f, 0, 0}, {1, 0.5f, 0.25f}};
  ASSERT_TRUE(slicer.Cut(ball.input(), plane, out));
  for (const eng::SlicePiece& piece : out.pieces()) {
    const auto& cap = piece.subMeshes.back();
    ASSERT_GE(cap.size(), 3u);
    for (size_t k = 0; k + 1 < cap.size(); ++k) {
      const uint32_t a = cap[k], b = cap[k + 1];
      EXPECT_NEAR(glm::length(piece.uvs[a] - piece.uvs[b]), glm::length(piece.positions[a] - piece.positions[b]) / 0.5f,
                  1e-4f);
      EXPECT_EQ(piece.colors[a], settings.capColor);
    }
  }
  // The same point of the plane has the same cap UV on both sides.
  std::map<std::array<float, 3>, Vector2> uvAt;
  for (const eng::SlicePiece& piece : out.pieces())
    for (uint32_t i : piece.subMeshes.back()) {
      const Vector3& p = piece.positions[i];
      auto [it, fresh] = uvAt.insert({{p.x, p.y, p.z}, piece.uvs[i]});
      if (!fresh) {
        EXPECT_EQ(it->second, piece.uvs[i]);
      }
    }
}

TEST(SlicerSubMeshes, EachKeepsItsTrianglesAndTheCapComesLast) {
  SliceMesh box = S::Box({1, 1, 1}, 2);
  // Move the +Y and -Y faces' triangles to a second material.
  std::vector<uint32_t> first, second;
  const auto& all = box.subMeshes[0];
  for (size_t i = 0; i < all.size(); i += 3) {
    bool flatY = std::fabs(box.normals[all[i]].y) > 0.5f;
    (flatY ? second : first).insert((flatY ? second : first).end(), {all[i], all[i + 1], all[i + 2]});
  }
  box.subMeshes = {first, second};
  eng::Slicer slicer;
  SliceOutput out;
  const SlicePlane plane{{0, 0, 0.1f}, {0, 0.2f, 1}};
  ASSERT_TRUE(slicer.Cut(box.input(), plane, out));
  ASSERT_TRUE(SoundCut(box.input(), plane, out));
  for (const eng::SlicePiece& piece : out.pieces()) {
    ASSERT_EQ(piece.subMeshes.size(), 3u);
    for (uint32_t i : piece.subMeshes[1]) EXPECT_GT(std::fabs(piece.normals[i].y), 0.5f) << "material 1 is the Y faces";
    for (uint32_t i : piece.subMeshes[0]) EXPECT_LT(std::fabs(piece.normals[i].y), 0.5f);
    EXPECT_FALSE(piece.subMeshes[2].empty());
  }
}

TEST(SlicerPieces, BoundsHoldEveryVertex) {
  const SliceMesh torus = eng::SliceMeshOf(*eng::Primitives::Torus());
  eng::Slicer slicer;
  SliceOutput out;
  ASSERT_TRUE(slicer.Cut(torus.input(), {{0.1f, 0, 0}, {1, 0.2f, 0}}, out));
  for (const eng::SlicePiece& piece : out.pieces()) {
    Vector3 lo = piece.positions[0], hi = lo;
    for (const Vector3& p : piece.positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
    EXPECT_EQ(piece.boundsMin, lo);
    EXPECT_EQ(piece.boundsMax, hi);
  }
}

}  // namespace
