#pragma once
// Closed solids in the slicer's layout, for checking and measuring cuts: the
// tool cuts them by name, the tests and benchmarks cut them by the thousand.
// All face outwards; flat faces have vertices of their own (hard edges, so
// every solid has seams), with normals and texture coordinates.
#include <span>
#include <vector>

#include "engine/slice/slice_types.h"

namespace eng::SliceSolids {

// A box centred on the origin, each face a grid of `divisions` × `divisions` quads.
SliceMesh Box(const Vector3& size = {1, 1, 1}, int divisions = 1);
// A smooth sphere about the origin with a texture seam and a vertex per
// segment at each pole; 2 × segments × (rings − 1) triangles.
SliceMesh Sphere(float radius = 0.5f, int segments = 24, int rings = 12);
// A straight prism along Z, from −height/2 to +height/2, over a polygon given
// by its outline (counter-clockwise seen from +Z) and holes (clockwise).
// Empty when the polygon cannot be triangulated.
SliceMesh Prism(std::span<const Vector2> outline, std::span<const std::vector<Vector2>> holes, float height);
// An L-shaped prism: two unit-wide arms, two units long (concave).
SliceMesh LSolid();
// A 2 × 2 × 1 block with a 0.8 × 0.8 square hole through it along Z.
SliceMesh HoledSolid();
// A prism over a star of `points` spikes (2 × points outline vertices).
SliceMesh StarPrism(int points, float outerRadius = 1.0f, float innerRadius = 0.6f, float height = 1.0f);

}  // namespace eng::SliceSolids
