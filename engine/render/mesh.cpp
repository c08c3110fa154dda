/*
 * Holds vertex attributes and per-sub-mesh index lists, and derives bounds and normals from them.
 * The setters do not compare list lengths or index ranges, so the lists can be filled in whatever
 * order suits; Validate checks the whole afterwards. Bounds follow SetVertices by themselves, but
 * normals change only when set, copied, cleared or recomputed, and RecalculateNormals needs
 * vertices and triangles in place first.
 */
#include "engine/render/mesh.h"

#include <fmt/format.h>

namespace eng {

Mesh::Mesh(const Mesh& o) : Asset() { *this = o; }

Mesh& Mesh::operator=(const Mesh& o) {
  if (this == &o) return *this;
  setName(o.name());
  vertices_ = o.vertices_;
  normals_ = o.normals_;
  uv_ = o.uv_;
  colors_ = o.colors_;
  subMeshes_ = o.subMeshes_;
  bounds_ = o.bounds_;
  // The gpu slot is not copied; the new number marks an upload this mesh already has as out of
  // date.
  ++version_;
  return *this;
}

void Mesh::SetVertices(std::vector<Vector3> v) {
  vertices_ = std::move(v);
  RecalculateBounds();
  ++version_;
}
void Mesh::SetNormals(std::vector<Vector3> n) {
  normals_ = std::move(n);
  ++version_;
}
void Mesh::SetUVs(std::vector<Vector2> uv) {
  uv_ = std::move(uv);
  ++version_;
}
void Mesh::SetColors(std::vector<Color> c) {
  colors_ = std::move(c);
  ++version_;
}

void Mesh::SetSubMeshCount(int n) {
  subMeshes_.resize(size_t(std::max(0, n)));
  ++version_;
}

void Mesh::SetTriangles(std::vector<uint32_t> indices, int subMesh) {
  if (subMesh < 0) return;
  // Setting sub-mesh 3 of an empty mesh leaves 0 to 2 present but empty.
  if (size_t(subMesh) >= subMeshes_.size()) subMeshes_.resize(size_t(subMesh) + 1);
  subMeshes_[size_t(subMesh)] = std::move(indices);
  ++version_;
}

const std::vector<uint32_t>& Mesh::GetTriangles(int subMesh) const {
  // A static list keeps the returned reference valid for an index out of range.
  static const std::vector<uint32_t> none;
  return (subMesh >= 0 && size_t(subMesh) < subMeshes_.size()) ? subMeshes_[size_t(subMesh)] : none;
}

std::vector<uint32_t> Mesh::triangles() const {
  std::vector<uint32_t> all;
  all.reserve(indexCount());
  for (const auto& s : subMeshes_) all.insert(all.end(), s.begin(), s.end());
  return all;
}

size_t Mesh::indexCount() const {
  size_t n = 0;
  for (const auto& s : subMeshes_) n += s.size();
  return n;
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starts from a real vertex, as a zero start would pull the origin into the box.
  Vector3 lo = vertices_[0], hi = vertices_[0];
  for (const Vector3& v : vertices_) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  bounds_.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> n(vertices_.size(), Vector3(0.0f));
  for (const auto& s : subMeshes_) {
    // One or two leftover indices at the end are ignored, and a triangle with an index out of
    // range is skipped whole.
    for (size_t i = 0; i + 2 < s.size(); i += 3) {
      uint32_t a = s[i], b = s[i + 1], c = s[i + 2];
      if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) continue;
      // The cross product's length is twice the area: larger faces weigh more.
      Vector3 f = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
      // Added without normalising: faces of area 2 and 0.5 add vectors of length 4 and 1.
      n[a] += f;
      n[b] += f;
      n[c] += f;
    }
  }
  for (Vector3& v : n) v = Vec3::Normalized(v);
  normals_ = std::move(n);
  ++version_;
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  colors_.clear();
  subMeshes_.clear();
  bounds_ = Bounds();
  ++version_;
}

std::string Mesh::Validate() const {
  size_t n = vertices_.size();
  if (!normals_.empty() && normals_.size() != n) return fmt::format("{} normals for {} vertices", normals_.size(), n);
  if (!uv_.empty() && uv_.size() != n) return fmt::format("{} uvs for {} vertices", uv_.size(), n);
  if (!colors_.empty() && colors_.size() != n) return fmt::format("{} colours for {} vertices", colors_.size(), n);
  for (size_t s = 0; s < subMeshes_.size(); ++s) {
    if (subMeshes_[s].size() % 3 != 0)
      return fmt::format("sub-mesh {} has {} indices, not a multiple of 3", s, subMeshes_[s].size());
    // Valid indices are 0 to n - 1, so a mesh without vertices passes only with no indices.
    for (uint32_t i : subMeshes_[s])
      if (i >= n) return fmt::format("sub-mesh {} index {} out of range ({} vertices)", s, i, n);
  }
  return {};
}

}  // namespace eng
