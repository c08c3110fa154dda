#pragma once
// Triangle meshes as the CPU sees them.
//
// Winding: a triangle (a, b, c) faces the way of cross(b - a, c - a); seen from
// that side it runs clockwise on the screen. Primitives, the mesh slicer and
// the renderer's back-face culling all agree on this.
//
// Attributes are parallel lists: normals, uv and colors are either empty or as
// long as vertices (empty colours read as white, empty normals are made flat by
// the lit shaders). Each sub-mesh is a list of triangle indices drawn with the
// renderer's material of the same index. Every change bumps `version()`.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "engine/render/bounds.h"
#include "engine/render/gpu_slot.h"

namespace eng {

class Mesh : public Asset {
 public:
  Mesh() = default;
  explicit Mesh(std::string name) { setName(std::move(name)); }
  // Copies the data (not the GPU upload).
  Mesh(const Mesh& o);
  Mesh& operator=(const Mesh& o);

  static std::shared_ptr<Mesh> Create(std::string name) { return std::make_shared<Mesh>(std::move(name)); }

  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<Vector3>& normals() const { return normals_; }
  const std::vector<Vector2>& uv() const { return uv_; }
  const std::vector<Color>& colors() const { return colors_; }
  int vertexCount() const { return int(vertices_.size()); }

  // Setting vertices recomputes the bounds.
  void SetVertices(std::vector<Vector3> v);
  void SetNormals(std::vector<Vector3> n);
  void SetUVs(std::vector<Vector2> uv);
  void SetColors(std::vector<Color> c);

  int subMeshCount() const { return int(subMeshes_.size()); }
  // Grows with empty sub-meshes or drops the last ones.
  void SetSubMeshCount(int n);
  // Sets the indices of one sub-mesh, growing the list when needed.
  void SetTriangles(std::vector<uint32_t> indices, int subMesh = 0);
  const std::vector<uint32_t>& GetTriangles(int subMesh) const;
  // All sub-meshes' indices, in order.
  std::vector<uint32_t> triangles() const;
  size_t indexCount() const;

  const Bounds& bounds() const { return bounds_; }
  void RecalculateBounds();
  // Area-weighted normals of the triangles sharing each vertex.
  void RecalculateNormals();
  void Clear();

  // Empty when every index is in range and every attribute list is empty or full.
  std::string Validate() const;

  uint64_t version() const { return version_; }
  void MarkModified() { ++version_; }

  // The renderer's upload; see gpu_slot.h.
  mutable std::unique_ptr<GpuSlot> gpu;

 private:
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<Color> colors_;
  std::vector<std::vector<uint32_t>> subMeshes_;
  Bounds bounds_;
  uint64_t version_ = 1;
};

}  // namespace eng
