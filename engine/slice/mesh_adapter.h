#pragma once
// Between eng::Mesh and the slicer's lists. Header-only, so that eng_slice
// itself needs no GL: whoever includes this links eng_render.
#include <cstdint>
#include <span>

#include "engine/render/mesh.h"
#include "engine/slice/slice_types.h"

namespace eng {

// A view of the mesh for a cut, valid while the mesh is not changed. The weld
// cache knows the mesh by its address and version (and checks the positions,
// so a new mesh at a recycled address is not mistaken for the old one).
inline SliceInput SliceInputOf(const Mesh& mesh) {
  SliceInput in;
  in.positions = mesh.vertices();
  in.normals = mesh.normals();
  in.uvs = mesh.uv();
  in.colors = mesh.colors();
  in.subMeshes = IndexLists(mesh.subMeshCount(), &mesh, [](const void* m, int i) {
    return std::span<const uint32_t>(static_cast<const Mesh*>(m)->GetTriangles(i));
  });
  in.cacheKey = uint64_t(reinterpret_cast<uintptr_t>(&mesh));
  in.version = mesh.version();
  return in;
}

// Replaces the mesh's lists with copies of the piece's (one sub-mesh per
// material, the cap's last); the piece keeps its buffers for the next cut.
inline void CopyToMesh(const SliceMesh& piece, Mesh& mesh) {
  mesh.Clear();
  mesh.SetVertices(piece.positions);
  mesh.SetNormals(piece.normals);
  mesh.SetUVs(piece.uvs);
  mesh.SetColors(piece.colors);
  mesh.SetSubMeshCount(int(piece.subMeshes.size()));
  for (size_t s = 0; s < piece.subMeshes.size(); ++s) mesh.SetTriangles(piece.subMeshes[s], int(s));
}

// The mesh's lists as a SliceMesh (for tools and tests).
inline SliceMesh SliceMeshOf(const Mesh& mesh) {
  SliceMesh m;
  m.positions = mesh.vertices();
  m.normals = mesh.normals();
  m.uvs = mesh.uv();
  m.colors = mesh.colors();
  for (int s = 0; s < mesh.subMeshCount(); ++s) m.subMeshes.push_back(mesh.GetTriangles(s));
  return m;
}

}  // namespace eng
