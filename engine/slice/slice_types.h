#pragma once
// The slicer's plain data: what goes in (a view of vertex and index lists the
// caller owns), what comes out (pieces whose buffers the caller keeps and hands
// back for the next cut), and the plane. Nothing here knows about GL or scene
// objects, so a worker thread can cut with it freely.
//
// Winding follows the engine's rule: a triangle (a, b, c) faces the way of
// cross(b - a, c - a). Closed input is expected to face outwards.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace eng {

// A plane by a point on it and its normal. The normal need not be unit length;
// the side it points to is the positive side.
struct SlicePlane {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 1, 0};
};

// A world-space plane carried into an object's local space, given the object's
// local-to-world matrix. Normals go by the inverse transpose, so non-uniform
// scale keeps the cut where it was drawn.
SlicePlane PlaneToLocal(const SlicePlane& world, const Matrix4x4& localToWorld);

// A read-only list of index lists (one per sub-mesh) that does not own them and
// does not allocate: over vectors, over spans, over a single list, or over an
// owner that hands each list out by number.
class IndexLists {
 public:
  using At = std::span<const uint32_t> (*)(const void* owner, int i);

  IndexLists() = default;
  IndexLists(std::span<const std::vector<uint32_t>> lists);     // NOLINT: implicit by design
  IndexLists(std::span<const std::span<const uint32_t>> lists);  // NOLINT
  explicit IndexLists(std::span<const uint32_t> single)
      : owner_(single.data()), single_(single.size()), count_(1) {}
  IndexLists(int count, const void* owner, At at) : owner_(owner), at_(at), count_(count < 0 ? 0 : count) {}

  int size() const { return count_; }
  std::span<const uint32_t> operator[](int i) const {
    if (!at_) return {static_cast<const uint32_t*>(owner_), single_};
    return at_(owner_, i);
  }

 private:
  const void* owner_ = nullptr;
  At at_ = nullptr;
  size_t single_ = 0;
  int count_ = 0;
};

// The mesh to cut. Attribute lists are empty or as long as `positions`.
// `cacheKey` names the mesh asset for the weld cache (0: weld on every cut);
// `version` must change whenever the positions or triangles do. `topology`
// optionally gives the welded vertex ids (as pieces report them), which skips
// welding; `connected` says the mesh is known to be one connected piece (as
// pieces are), which saves finding its parts. The cap goes into a sub-mesh
// of its own after the input's, or into `capSubMesh` when that names one of
// them (a piece cut again, whose last sub-mesh already has the cap material).
struct SliceInput {
  std::span<const Vector3> positions;
  std::span<const Vector3> normals;
  std::span<const Vector2> uvs;
  std::span<const Color> colors;
  IndexLists subMeshes;
  std::span<const uint32_t> topology;
  uint64_t cacheKey = 0;
  uint64_t version = 0;
  bool connected = false;
  int capSubMesh = -1;
};

// A mesh that owns its lists, in the slicer's layout.
struct SliceMesh {
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<Color> colors;
  std::vector<std::vector<uint32_t>> subMeshes;

  size_t triangleCount() const;
  // A view for the slicer; valid while this mesh is neither moved nor resized.
  SliceInput input() const;
};

enum class SliceSide : uint8_t { Positive = 0, Negative = 1 };

// One connected piece of one side. Sub-meshes are the input's, in order, then
// one more for the cap (unless the input named one of its own for it). `topology` holds a welded id per vertex (vertices with
// the same id have bit-identical positions): feed it back to cut the piece
// again without welding.
struct SlicePiece : SliceMesh {
  SliceSide side = SliceSide::Positive;
  std::vector<uint32_t> topology;
  Vector3 boundsMin{0, 0, 0};
  Vector3 boundsMax{0, 0, 0};

  SliceInput input() const;
};

enum class SliceStatus : uint8_t {
  Ok = 0,
  Missed,        // the plane does not pass through the mesh: nothing to cut
  BadPlane,      // a zero or non-finite normal, a non-finite point
  BadMesh,       // no triangles, indices out of range, mismatched or non-finite lists
  OpenOutline,   // the cut's outline does not close (open or non-manifold mesh along the plane)
  CapFailed,     // the outline could not be triangulated into a sound cap
};

const char* SliceStatusText(SliceStatus s);

// The result of one cut. Keep one per worker and pass it to every cut: pieces
// beyond `pieceCount` keep their buffers for later cuts.
struct SliceOutput {
  bool success = false;
  SliceStatus status = SliceStatus::Missed;
  const char* reason = "";  // static text; empty on success

  std::span<const SlicePiece> pieces() const { return {pool.data(), pieceCount}; }
  std::span<SlicePiece> pieces() { return {pool.data(), pieceCount}; }

  // Storage the slicer fills and reuses.
  std::vector<SlicePiece> pool;
  size_t pieceCount = 0;
};

struct SliceSettings {
  // Positions closer than this fraction of the mesh's bounding-box diagonal
  // weld into one topological vertex.
  double weldTolerance = 1e-6;
  // Vertices closer to the plane than this fraction of the diagonal count as on it.
  double planeTolerance = 1e-5;
  // Cap texture coordinates: local-space units to one texture repeat.
  float capUvScale = 1.0f;
  Color capColor = Color::white();
  // Welds kept per slicer, least recently used dropped first.
  int weldCacheSize = 8;
};

}  // namespace eng
