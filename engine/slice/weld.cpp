/*
 * Gives vertices that lie near each other one shared id, so the slicer can see across seams. Weld
 * and Adopt both start with Prepare, which resets the result, rejects unusable input and measures
 * the box; Weld then groups points through a hashed grid in Run, while Adopt renumbers ids it is
 * handed. Either way ids are dense and numbered by first appearance, and a failure shows in the
 * result's status. WeldCache keeps finished results, checked by a fingerprint of the positions.
 */
#include "engine/slice/weld.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace eng {

namespace {

// Marks an empty cell, the end of a chain and an id not yet renumbered. Prepare's limit on the
// vertex count keeps real ids below it.
constexpr uint32_t kNone = 0xFFFFFFFFu;

// Callers keep only the low bits, and a multiply carries only upwards, so the last shift folds
// high bits back down.
uint64_t HashCell(int32_t x, int32_t y, int32_t z) {
  uint64_t h = uint64_t(uint32_t(x)) * 0x9E3779B97F4A7C15ull;
  h ^= uint64_t(uint32_t(y)) * 0xC2B2AE3D27D4EB4Full;
  h ^= uint64_t(uint32_t(z)) * 0x165667B19E3779F9ull;
  return h ^ (h >> 29);
}

}  // namespace

// Clears what an earlier mesh left, since a cache slot is reused. Resetting componentIndices marks
// the connected parts as not yet found for this mesh.
bool Welder::Prepare(std::span<const Vector3> positions, WeldedMesh& out) {
  out.status = SliceStatus::Ok;
  out.reason = "";
  out.topology.clear();
  out.points.clear();
  out.diagonal = 0;
  out.componentCount = 0;
  out.componentIndices = ~size_t(0);
  if (positions.empty()) {
    out.status = SliceStatus::BadMesh;
    out.reason = "the mesh has no vertices";
    return false;
  }
  // Below 2^30 points, Run's table needs at most 2^31 cells, so its mask still fits 32 bits.
  if (positions.size() >= size_t(1) << 30) {
    out.status = SliceStatus::BadMesh;
    out.reason = "the mesh has too many vertices";
    return false;
  }
  Vector3 lo = positions[0], hi = positions[0];
  bool finite = true;
  for (const Vector3& p : positions) {
    finite &= std::isfinite(p.x) & std::isfinite(p.y) & std::isfinite(p.z);
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  if (!finite) {
    out.status = SliceStatus::BadMesh;
    out.reason = "the mesh has a vertex position that is not a finite number";
    return false;
  }
  out.lo = lo;
  out.hi = hi;
  // Taken in double, because the difference or square of large floats could overflow a float.
  double dx = double(hi.x) - lo.x, dy = double(hi.y) - lo.y, dz = double(hi.z) - lo.z;
  out.diagonal = std::sqrt(dx * dx + dy * dy + dz * dz);
  // Points that all coincide fail here, so Weld never divides by a zero cell size.
  if (!(out.diagonal > 0) || !std::isfinite(out.diagonal)) {
    out.status = SliceStatus::BadMesh;
    out.reason = "the mesh has no extent";
    return false;
  }
  return true;
}

// Probes onward until the cell or an empty slot turns up. It ends because Run leaves at least half
// of the table empty.
uint32_t Welder::FindCell(int32_t x, int32_t y, int32_t z) const {
  for (uint32_t i = uint32_t(HashCell(x, y, z)) & mask_;; i = (i + 1) & mask_) {
    const Cell& c = cells_[i];
    if (c.head == kNone) return kNone;
    if (c.x == x && c.y == y && c.z == z) return i;
  }
}

// A new slot gets its coordinates but still counts as empty until the caller sets its head, which
// must happen before the next lookup.
uint32_t Welder::InsertCell(int32_t x, int32_t y, int32_t z) {
  for (uint32_t i = uint32_t(HashCell(x, y, z)) & mask_;; i = (i + 1) & mask_) {
    Cell& c = cells_[i];
    if (c.head == kNone) {
      c.x = x;
      c.y = y;
      c.z = z;
      return i;
    }
    if (c.x == x && c.y == y && c.z == z) return i;
  }
}

void Welder::Weld(std::span<const Vector3> positions, double relTolerance, WeldedMesh& out) {
  if (!Prepare(positions, out)) return;
  // A negative tolerance becomes zero, which welds equal positions only. The cell floor of a
  // billionth of the diagonal limits cell numbers to about 1e9, inside int32_t.
  const double tol = std::max(0.0, relTolerance) * out.diagonal;
  // Cells sixteen times the tolerance wide, so that most points are far from
  // every face of their cell; the floor keeps cell numbers in range.
  Run(positions, out.lo, tol, std::max(16.0 * tol, out.diagonal * 1e-9), out.topology, out.points);
}

// A partner within the tolerance is in a point's own cell, or across a face
// of it the point lies within the tolerance of: mostly one cell to look in,
// at most eight.
void Welder::Run(std::span<const Vector3> positions, const Vector3& lo, double tol, double cell,
                 std::vector<uint32_t>& ids, std::vector<Vector3>& reps) {
  const size_t n = positions.size();
  ids.resize(n);
  reps.clear();
  const double tol2 = tol * tol;
  const double inv = 1.0 / cell;
  const double reach = tol * inv;  // the tolerance as a fraction of a cell

  // A power of two, so the mask can replace a modulo: 100 points need 200 slots and get 256.
  size_t cap = 64;
  while (cap < 2 * n) cap <<= 1;
  cells_.resize(cap);
  for (Cell& c : cells_) c.head = kNone;
  mask_ = uint32_t(cap - 1);
  chain_.clear();

  for (size_t i = 0; i < n; ++i) {
    const Vector3 p = positions[i];
    const double q[3] = {(double(p.x) - lo.x) * inv, (double(p.y) - lo.y) * inv, (double(p.z) - lo.z) * inv};
    int32_t c[3], o[3];
    int near = 0;  // one bit per axis where a neighbour needs a look
    // With cells sixteen tolerances wide, reach is 0.0625: a fraction of 0.03 looks at the cell
    // below, 0.98 at the one above, 0.5 at neither.
    for (int k = 0; k < 3; ++k) {
      const double f = std::floor(q[k]), frac = q[k] - f;
      c[k] = int32_t(f);
      o[k] = frac < reach ? -1 : (frac > 1 - reach ? 1 : 0);
      near |= o[k] != 0 ? 1 << k : 0;
    }
    uint32_t found = kNone;
    // Each m is a set of axes to step along, the point's own cell first. If near is 5 (x and z),
    // only m = 0, 1, 4 and 5 are tried.
    for (int m = 0; m < 8 && found == kNone; ++m) {
      if (m & ~near) continue;
      uint32_t slot = FindCell(c[0] + ((m & 1) ? o[0] : 0), c[1] + ((m & 2) ? o[1] : 0), c[2] + ((m & 4) ? o[2] : 0));
      if (slot == kNone) continue;
      for (uint32_t r = cells_[slot].head; r != kNone; r = chain_[r]) {
        const Vector3& s = reps[r];
        double ex = double(s.x) - p.x, ey = double(s.y) - p.y, ez = double(s.z) - p.z;
        // Compares with representatives only and takes the first in range, not the nearest. Along
        // a line at 0, 0.8 and 1.6 tolerances, the second point joins the first but the third
        // starts a new id, so vertex order matters.
        if (ex * ex + ey * ey + ez * ez <= tol2) {
          found = r;
          break;
        }
      }
    }
    // chain_ and reps grow together, so one id indexes both; the new representative becomes the
    // head of its cell's chain.
    if (found == kNone) {
      found = uint32_t(reps.size());
      reps.push_back(p);
      uint32_t slot = InsertCell(c[0], c[1], c[2]);
      chain_.push_back(cells_[slot].head);
      cells_[slot].head = found;
    }
    ids[i] = found;
  }
}

void Welder::Adopt(std::span<const Vector3> positions, std::span<const uint32_t> ids, WeldedMesh& out) {
  if (!Prepare(positions, out)) return;
  const size_t n = positions.size();
  if (ids.size() != n) {
    out.status = SliceStatus::BadMesh;
    out.reason = "the topology list is not as long as the vertex list";
    return;
  }
  out.topology.resize(n);
  // Ids {3, 3, 0, 3} become {0, 0, 1, 0}, with points taken from vertices 0 and 2. Positions that
  // share an id are not compared.
  dense_.assign(n, kNone);
  for (size_t i = 0; i < n; ++i) {
    uint32_t id = ids[i];
    if (id >= n) {
      out.status = SliceStatus::BadMesh;
      out.reason = "a topology id is out of range";
      return;
    }
    if (dense_[id] == kNone) {
      dense_[id] = uint32_t(out.points.size());
      out.points.push_back(positions[i]);
    }
    out.topology[i] = dense_[id];
  }
}

uint64_t PositionFingerprint(std::span<const Vector3> positions) {
  // Eight independent lanes keep the multiplies from waiting on each other.
  const size_t words = positions.size() * 3;
  // Reads the positions as one run of floats, so Vector3 must stay three packed floats.
  const float* f = words ? &positions[0].x : nullptr;
  constexpr uint64_t kMul = 0x100000001B3ull;
  uint64_t h0 = 0x243F6A8885A308D3ull, h1 = 0x13198A2E03707344ull, h2 = 0xA4093822299F31D0ull,
           h3 = 0x082EFA98EC4E6C89ull, h4 = 0x452821E638D01377ull, h5 = 0xBE5466CF34E90C6Cull,
           h6 = 0xC0AC29B7C97C50DDull, h7 = 0x3F84D5B5B5470917ull;
  size_t i = 0;
  for (; i + 8 <= words; i += 8) {
    h0 = (h0 ^ std::bit_cast<uint32_t>(f[i])) * kMul;
    h1 = (h1 ^ std::bit_cast<uint32_t>(f[i + 1])) * kMul;
    h2 = (h2 ^ std::bit_cast<uint32_t>(f[i + 2])) * kMul;
    h3 = (h3 ^ std::bit_cast<uint32_t>(f[i + 3])) * kMul;
    h4 = (h4 ^ std::bit_cast<uint32_t>(f[i + 4])) * kMul;
    h5 = (h5 ^ std::bit_cast<uint32_t>(f[i + 5])) * kMul;
    h6 = (h6 ^ std::bit_cast<uint32_t>(f[i + 6])) * kMul;
    h7 = (h7 ^ std::bit_cast<uint32_t>(f[i + 7])) * kMul;
  }
  // Words left over go into the first lane: three vertices make nine words, one full round and one
  // extra.
  for (; i < words; ++i) h0 = (h0 ^ std::bit_cast<uint32_t>(f[i])) * kMul;
  uint64_t r = words;
  for (uint64_t x : {h0, h1, h2, h3, h4, h5, h6, h7}) r = (r ^ (x >> 31) ^ x) * 0x9E3779B97F4A7C15ull;
  return r;
}

WeldedMesh* WeldCache::Find(uint64_t key, uint64_t version, std::span<const Vector3> positions) {
  for (Entry& e : entries_) {
    if (!e.used || e.key != key || e.version != version || e.count != positions.size()) continue;
    // Store keeps one used entry per key, so no later entry could match either.
    if (e.fingerprint != PositionFingerprint(positions)) return nullptr;
    e.lastUse = ++clock_;
    return &e.mesh;
  }
  return nullptr;
}

// The slot counts as used at once, so the caller must fill the returned mesh before the next Find.
// The constructor reserves the full capacity, so adding an entry does not move the others.
WeldedMesh& WeldCache::Store(uint64_t key, uint64_t version, std::span<const Vector3> positions) {
  Entry* slot = nullptr;
  for (Entry& e : entries_)
    if (e.used && e.key == key) slot = &e;  // an older version of the same mesh
  if (!slot && int(entries_.size()) < capacity_) slot = &entries_.emplace_back();
  if (!slot) slot = &*std::min_element(entries_.begin(), entries_.end(),
                                       [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
  slot->key = key;
  slot->version = version;
  slot->count = positions.size();
  slot->fingerprint = PositionFingerprint(positions);
  slot->lastUse = ++clock_;
  slot->used = true;
  return slot->mesh;
}

// Entries stay in place, so their vectors' memory can be reused.
void WeldCache::Clear() {
  for (Entry& e : entries_) e.used = false;
}

}  // namespace eng
