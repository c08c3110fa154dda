#pragma once
// What every sound cut must satisfy, checked piece by piece.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/slice/mesh_stats.h"
#include "engine/slice/slice_types.h"

namespace slicetest {

struct Solid {
  std::string name;
  eng::SliceMesh mesh;
};

// The closed solids the property tests cut: the engine's primitives as the
// game uses them and the slicer's own concave and holed ones.
const std::vector<Solid>& Solids();

// A plane through a random point of the box with a random direction.
eng::SlicePlane RandomPlane(std::mt19937& rng, const eng::Vector3& lo, const eng::Vector3& hi);

void Bounds(const eng::SliceMesh& m, eng::Vector3& lo, eng::Vector3& hi);

// Checks a successful cut of a closed mesh: closed pieces on their own side,
// volumes adding up, caps facing out and the same on both sides.
::testing::AssertionResult SoundCut(const eng::SliceInput& input, const eng::SlicePlane& plane,
                                    const eng::SliceOutput& out);

double Volume(const eng::SliceInput& m);

// Mesh helpers for building cases.
eng::SliceMesh Moved(eng::SliceMesh m, float scale, const eng::Vector3& offset);
eng::SliceMesh Merged(const eng::SliceMesh& a, const eng::SliceMesh& b);
eng::SliceMesh Inverted(eng::SliceMesh m);
// Area of a piece's cap (its last sub-mesh).
double CapArea(const eng::SlicePiece& piece);
size_t PiecesOn(const eng::SliceOutput& out, eng::SliceSide side);

}  // namespace slicetest
