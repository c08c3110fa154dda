/*
 * Makes non-owning views for the slicer, carries planes into local space and names statuses. An
 * IndexLists keeps a bare array pointer beside a captureless function that casts it back on each
 * lookup, so the array must outlive the view. The input() functions fill a SliceInput with spans
 * over the mesh's own vectors.
 */
#include "engine/slice/slice_types.h"

namespace eng {

IndexLists::IndexLists(std::span<const std::vector<uint32_t>> lists)
    : owner_(lists.data()),
      at_([](const void* o, int i) {
        return std::span<const uint32_t>(static_cast<const std::vector<uint32_t>*>(o)[i]);
      }),
      count_(int(lists.size())) {}

IndexLists::IndexLists(std::span<const std::span<const uint32_t>> lists)
    : owner_(lists.data()),
      at_([](const void* o, int i) { return static_cast<const std::span<const uint32_t>*>(o)[i]; }),
      count_(int(lists.size())) {}

size_t SliceMesh::triangleCount() const {
  size_t n = 0;
  for (const auto& s : subMeshes) n += s.size() / 3;
  return n;
}

SliceInput SliceMesh::input() const {
  SliceInput in;
  in.positions = positions;
  in.normals = normals;
  in.uvs = uvs;
  in.colors = colors;
  in.subMeshes = IndexLists(std::span<const std::vector<uint32_t>>(subMeshes));
  return in;
}

SliceInput SlicePiece::input() const {
  // Qualified, since a plain input() here would call itself without end.
  SliceInput in = SliceMesh::input();
  in.topology = topology;
  in.connected = true;
  return in;
}

SlicePlane PlaneToLocal(const SlicePlane& world, const Matrix4x4& localToWorld) {
  SlicePlane local;
  local.point = Vector3(glm::inverse(localToWorld) * Vector4(world.point, 1.0f));
  // The plain transpose takes a normal from world to local: with x scaled by 2, (1, 1, 0) becomes
  // (2, 1, 0), no longer the same length.
  local.normal = glm::transpose(glm::mat3(localToWorld)) * world.normal;
  return local;
}

const char* SliceStatusText(SliceStatus s) {
  switch (s) {
    case SliceStatus::Ok: return "ok";
    case SliceStatus::Missed: return "missed";
    case SliceStatus::BadPlane: return "bad plane";
    case SliceStatus::BadMesh: return "bad mesh";
    case SliceStatus::OpenOutline: return "open outline";
    case SliceStatus::CapFailed: return "cap failed";
  }
  // Reached only by a value that matches no enumerator.
  return "unknown";
}

}  // namespace eng
