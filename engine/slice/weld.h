#pragma once
// Welding positions into topological vertices. Meshes carry separate vertices
// wherever an attribute changes (UV seams, hard edges); the slicer needs to see
// through those to find cut edges, outlines and connected pieces, so each
// vertex gets the id of the first vertex near enough to it.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/slice/slice_types.h"

namespace eng {

struct WeldedMesh {
  SliceStatus status = SliceStatus::Ok;
  const char* reason = "";
  std::vector<uint32_t> topology;  // per vertex: its topological id
  std::vector<Vector3> points;     // per topological id: the position of its first vertex
  Vector3 lo{0, 0, 0}, hi{0, 0, 0};
  double diagonal = 0;  // of the box around the points
  bool ok() const { return status == SliceStatus::Ok; }

  // The mesh's connected parts by welded vertex, found by the slicer the
  // first time it needs them (they depend on the triangles too).
  std::vector<uint32_t> component;  // per topological id
  uint32_t componentCount = 0;
  size_t componentIndices = ~size_t(0);  // the index count they were found for
};

// Keeps its hash tables between calls, so welding allocates only while a
// larger mesh than before comes along.
class Welder {
 public:
  // `relTolerance` is a fraction of the bounding-box diagonal.
  void Weld(std::span<const Vector3> positions, double relTolerance, WeldedMesh& out);
  // Takes ids the caller already has (from an earlier cut), renumbered densely.
  // Fails when an id is out of range.
  void Adopt(std::span<const Vector3> positions, std::span<const uint32_t> ids, WeldedMesh& out);

 private:
  struct Cell {
    int32_t x, y, z;
    uint32_t head;  // first representative in the cell, or kNone
  };
  bool Prepare(std::span<const Vector3> positions, WeldedMesh& out);
  void Run(std::span<const Vector3> positions, const Vector3& lo, double tol, double cell, std::vector<uint32_t>& ids,
           std::vector<Vector3>& reps);
  uint32_t FindCell(int32_t x, int32_t y, int32_t z) const;
  uint32_t InsertCell(int32_t x, int32_t y, int32_t z);

  std::vector<Cell> cells_;
  std::vector<uint32_t> chain_;  // per topological id: next representative in its cell
  std::vector<uint32_t> dense_;  // id renumbering for Adopt
  uint32_t mask_ = 0;
};

// A cheap fingerprint of the positions, to tell a recycled cache key from the
// mesh it used to name.
uint64_t PositionFingerprint(std::span<const Vector3> positions);

// The welds of the last few meshes a slicer cut, by key and version.
class WeldCache {
 public:
  explicit WeldCache(int capacity = 8) : capacity_(capacity < 1 ? 1 : capacity) { entries_.reserve(size_t(capacity_)); }
  // The stored weld of these positions, or nullptr.
  WeldedMesh* Find(uint64_t key, uint64_t version, std::span<const Vector3> positions);
  // A slot to weld these positions into, replacing the least recently used entry.
  WeldedMesh& Store(uint64_t key, uint64_t version, std::span<const Vector3> positions);
  void Clear();

 private:
  struct Entry {
    uint64_t key = 0, version = 0, fingerprint = 0, lastUse = 0;
    size_t count = 0;
    bool used = false;
    WeldedMesh mesh;
  };
  std::vector<Entry> entries_;
  int capacity_;
  uint64_t clock_ = 0;
};

}  // namespace eng
