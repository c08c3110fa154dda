/*
 * Adds up area and signed volume from the raw triangle corners, and judges closedness separately
 * on welded vertex ids. A single pass over the sub-meshes feeds both, gathering directed edges
 * that are then sorted and searched for their reverses. When welding fails or an index is out of
 * range, `closed` stays false but the sums are still returned.
 */
#include "engine/slice/mesh_stats.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/slice/weld.h"

namespace eng {

MeshStats MeasureMesh(const SliceInput& mesh, double relWeldTolerance) {
  MeshStats st;
  const size_t V = mesh.positions.size();
  for (int s = 0; s < mesh.subMeshes.size(); ++s) st.triangles += mesh.subMeshes[s].size() / 3;
  if (V == 0) return st;

  Welder welder;
  WeldedMesh w;
  welder.Weld(mesh.positions, relWeldTolerance, w);
  const bool welded = w.ok();
  // Volume and area about the box centre keep large offsets from eating precision.
  Vector3 lo = mesh.positions[0], hi = lo;
  for (const Vector3& p : mesh.positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
  const double cx = (double(lo.x) + hi.x) / 2, cy = (double(lo.y) + hi.y) / 2, cz = (double(lo.z) + hi.z) / 2;

  std::vector<uint64_t> edges;
  bool inRange = true;
  for (int s = 0; s < mesh.subMeshes.size(); ++s) {
    std::span<const uint32_t> idx = mesh.subMeshes[s];
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
      uint32_t v[3] = {idx[i], idx[i + 1], idx[i + 2]};
      // Such a triangle adds nothing to the sums, though `st.triangles` has already counted it.
      if (v[0] >= V || v[1] >= V || v[2] >= V) {
        inRange = false;
        continue;
      }
      double p[3][3];
      for (int k = 0; k < 3; ++k) {
        const Vector3& q = mesh.positions[v[k]];
        p[k][0] = q.x - cx, p[k][1] = q.y - cy, p[k][2] = q.z - cz;
      }
      double ux = p[1][0] - p[0][0], uy = p[1][1] - p[0][1], uz = p[1][2] - p[0][2];
      double wx = p[2][0] - p[0][0], wy = p[2][1] - p[0][1], wz = p[2][2] - p[0][2];
      double fx = uy * wz - uz * wy, fy = uz * wx - ux * wz, fz = ux * wy - uy * wx;
      st.area += std::sqrt(fx * fx + fy * fy + fz * fz) / 2;
      // Signed volume of the tetrahedron from the box centre to this triangle; over a closed mesh
      // the parts lying outside it cancel.
      st.volume += (p[0][0] * (p[1][1] * p[2][2] - p[1][2] * p[2][1]) -
                    p[0][1] * (p[1][0] * p[2][2] - p[1][2] * p[2][0]) +
                    p[0][2] * (p[1][0] * p[2][1] - p[1][1] * p[2][0])) /
                   6;
      if (!welded) continue;
      uint32_t t[3] = {w.topology[v[0]], w.topology[v[1]], w.topology[v[2]]};
      // Collapsed to (4, 4, 7), a triangle would add 4 to 7 and 7 to 4, repeating its neighbours'
      // edges.
      if (t[0] == t[1] || t[1] == t[2] || t[0] == t[2]) continue;
      for (int k = 0; k < 3; ++k) edges.push_back(uint64_t(t[k]) << 32 | t[(k + 1) % 3]);
    }
  }
  if (!welded || !inRange || edges.empty()) return st;

  // Each directed edge must appear once, and its reverse once.
  std::sort(edges.begin(), edges.end());
  for (size_t i = 0; i < edges.size(); ++i) {
    // Sorting makes equal edges adjacent; a repeat means two triangles run along the edge the same
    // way.
    if (i + 1 < edges.size() && edges[i + 1] == edges[i]) return st;
    // Swaps start (high 32 bits) and end (low): 2 to 5 becomes 5 to 2.
    uint64_t rev = (edges[i] << 32) | (edges[i] >> 32);
    if (!std::binary_search(edges.begin(), edges.end(), rev)) return st;
  }
  st.closed = true;
  return st;
}

}  // namespace eng
