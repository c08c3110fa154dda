#pragma once
// Cuts a mesh apart along a plane into capped, connected pieces.
//
// A Slicer owns all the memory a cut needs and keeps it, so after the first
// few cuts it no longer allocates; give each worker thread its own Slicer and
// its own SliceOutput. A Slicer is not shared between threads.
//
//   eng::Slicer slicer;            // one per worker thread, kept
//   eng::SliceOutput out;          // likewise: its pieces' buffers are reused
//   const eng::SlicePlane plane =
//       eng::PlaneToLocal({hitPoint, strokeNormal}, transform->localToWorldMatrix());
//   if (slicer.Cut(eng::SliceInputOf(*mesh), plane, out))   // mesh_adapter.h
//     for (const eng::SlicePiece& piece : out.pieces()) Hand(piece);  // copy out before the next cut
//   else
//     Report(out.reason);
//
// A piece cut again goes in as piece.input(): it brings its own topology and
// is known to be connected, so it needs neither welding nor a search for
// its parts.
//
// What a cut guarantees, on success: every piece lies wholly on its side of
// the plane; a closed input gives closed pieces (every edge, by welded
// position, shared by two triangles running opposite ways); the caps of both
// sides are the same triangles, wound opposite ways, facing out of their
// piece, with planar texture coordinates; vertices made on a cut edge are
// shared bit for bit by every triangle that uses that edge. A cut that could
// not be closed is refused instead, and the mesh is to be left whole.
#include <memory>

#include "engine/slice/slice_types.h"

namespace eng {

class Slicer {
 public:
  explicit Slicer(const SliceSettings& settings = {});
  ~Slicer();
  Slicer(Slicer&&) noexcept;
  Slicer& operator=(Slicer&&) noexcept;
  Slicer(const Slicer&) = delete;
  Slicer& operator=(const Slicer&) = delete;

  // Cuts `mesh` by `plane`, both in the mesh's local space, into `out`.
  // Returns out.success; on failure out.status and out.reason say why and
  // out holds no pieces.
  bool Cut(const SliceInput& mesh, const SlicePlane& plane, SliceOutput& out);

  const SliceSettings& settings() const;
  // Forgets the welds of meshes cut so far.
  void ClearCache();

  struct Stats {
    uint64_t cuts = 0;
    uint64_t welds = 0;      // meshes welded (not found in the cache)
    uint64_t cacheHits = 0;  // cuts that reused a weld
  };
  const Stats& stats() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
