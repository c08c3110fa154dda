/*
 * Supplies the slicing tests with solids to cut, random planes to cut them with, and a judge of
 * the result. The mesh helpers move, join or turn solids inside out to make harder inputs, and the
 * measuring helpers read volumes, cap areas and piece counts. SoundCut is the core: it checks each
 * piece alone, gathers volumes, positions and cap triangles by side, and then compares the two
 * sides with each other and with the input. It relies on the cap being the last sub-mesh of a
 * piece, and it returns at the first rule broken.
 */
#include "slice_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/render/primitives.h"
#include "engine/slice/mesh_adapter.h"
#include "engine/slice/solids.h"

namespace slicetest {

using eng::SliceInput;
using eng::SliceOutput;
using eng::SlicePiece;
using eng::SlicePlane;
using eng::SliceSide;
using eng::Vector3;

// Built on the first call and kept for the rest of the run, so callers share one list and may hold
// references into it.
const std::vector<Solid>& Solids() {
  static const std::vector<Solid> solids = [] {
    namespace P = eng::Primitives;
    namespace S = eng::SliceSolids;
    std::vector<Solid> v;
    v.push_back({"cube", eng::SliceMeshOf(*P::Box())});
    v.push_back({"sphere", eng::SliceMeshOf(*P::Sphere(0.5f, 16, 10))});
    v.push_back({"capsule", eng::SliceMeshOf(*P::Capsule())});
    v.push_back({"torus", eng::SliceMeshOf(*P::Torus())});
    v.push_back({"rounded-cube", eng::SliceMeshOf(*P::RoundedBox())});
    v.push_back({"l-solid", S::LSolid()});
    v.push_back({"holed-solid", S::HoledSolid()});
    v.push_back({"star-prism", S::StarPrism(12)});
    v.push_back({"grid-box", S::Box({2, 2, 2}, 4)});
    return v;
  }();
  return solids;
}

eng::SlicePlane RandomPlane(std::mt19937& rng, const Vector3& lo, const Vector3& hi) {
  std::uniform_real_distribution<float> u(0, 1);
  std::normal_distribution<float> g(0, 1);
  SlicePlane p;
  // Keeps the point within the middle 80 percent of the box on each axis: between -1 and 1 it
  // falls from -0.8 to 0.8. A solid that does not fill its box may still be missed.
  p.point = lo + (hi - lo) * Vector3(0.1f + 0.8f * u(rng), 0.1f + 0.8f * u(rng), 0.1f + 0.8f * u(rng));
  // Three normal draws favour no direction, unlike three uniform ones. A vector too short to
  // normalise well is drawn again.
  do p.normal = Vector3(g(rng), g(rng), g(rng));
  while (glm::length(p.normal) < 1e-3f);
  p.normal = glm::normalize(p.normal);
  return p;
}

// An empty mesh throws at the first access, as there is no point to start the box from.
void Bounds(const eng::SliceMesh& m, Vector3& lo, Vector3& hi) {
  lo = hi = m.positions.at(0);
  for (const Vector3& p : m.positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
}

double Volume(const SliceInput& m) { return eng::MeasureMesh(m).volume; }

// Scales about the origin before shifting, so 1 with scale 2 and offset 3 becomes 5. Normals stay
// as they are, which holds for a positive scale.
eng::SliceMesh Moved(eng::SliceMesh m, float scale, const Vector3& offset) {
  for (Vector3& p : m.positions) p = p * scale + offset;
  return m;
}

// Indices of b are shifted past the vertices of a: with 24 vertices in a, index 5 becomes 29. Only
// the first sub-mesh of b is taken, and both meshes need the same vertex attributes for the lists
// to stay aligned.
eng::SliceMesh Merged(const eng::SliceMesh& a, const eng::SliceMesh& b) {
  eng::SliceMesh m = a;
  const uint32_t base = uint32_t(a.positions.size());
  m.positions.insert(m.positions.end(), b.positions.begin(), b.positions.end());
  m.normals.insert(m.normals.end(), b.normals.begin(), b.normals.end());
  m.uvs.insert(m.uvs.end(), b.uvs.begin(), b.uvs.end());
  m.colors.insert(m.colors.end(), b.colors.begin(), b.colors.end());
  for (uint32_t i : b.subMeshes.at(0)) m.subMeshes[0].push_back(base + i);
  return m;
}

// Swapping two corners turns (0, 1, 2) into (0, 2, 1), which reverses the winding. The normals are
// negated to agree with it.
eng::SliceMesh Inverted(eng::SliceMesh m) {
  for (auto& list : m.subMeshes)
    for (size_t i = 0; i + 2 < list.size(); i += 3) std::swap(list[i + 1], list[i + 2]);
  for (Vector3& n : m.normals) n = -n;
  return m;
}

// Adds half the cross product's length for each triangle, so the winding has no effect on the
// result.
double CapArea(const SlicePiece& piece) {
  double a = 0;
  const auto& cap = piece.subMeshes.back();
  for (size_t i = 0; i + 2 < cap.size(); i += 3)
    a += glm::length(glm::cross(piece.positions[cap[i + 1]] - piece.positions[cap[i]],
                                piece.positions[cap[i + 2]] - piece.positions[cap[i]])) /
         2;
  return a;
}

size_t PiecesOn(const SliceOutput& out, SliceSide side) {
  size_t n = 0;
  for (const SlicePiece& p : out.pieces()) n += p.side == side;
  return n;
}

namespace {

using Tri = std::array<std::array<float, 3>, 3>;

// The same triangle whatever corner it starts from.
Tri Canonical(Vector3 a, Vector3 b, Vector3 c) {
  Tri t{{{a.x, a.y, a.z}, {b.x, b.y, b.z}, {c.x, c.y, c.z}}};
  auto first = std::min_element(t.begin(), t.end());
  // Rotating the smallest corner to the front keeps the cyclic order, so b-c-a becomes a-b-c while
  // the opposite winding a-c-b stays different.
  std::rotate(t.begin(), first, t.end());
  return t;
}

}  // namespace

::testing::AssertionResult SoundCut(const SliceInput& input, const SlicePlane& plane, const SliceOutput& out) {
  if (!out.success) return ::testing::AssertionFailure() << "cut refused: " << out.reason;
  if (out.pieces().size() < 2) return ::testing::AssertionFailure() << "fewer than two pieces";
  const double inVolume = Volume(input);
  // Distances in double: meshes can be huge or tiny.
  const glm::dvec3 n = glm::normalize(glm::dvec3(plane.normal)), origin(plane.point);
  Vector3 lo = input.positions[0], hi = lo;
  for (const Vector3& p : input.positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
  // The allowance grows with the size of the mesh and the plane's distance from the origin, as
  // float rounding does. A diagonal of 2 and a plane point 100 away give 0.00002 + 0.0001 =
  // 0.00012.
  const double slack = 1e-5 * glm::length(glm::dvec3(hi) - glm::dvec3(lo)) + 1e-6 * glm::length(origin);

  double sum = 0;
  bool sides[2] = {false, false};
  std::vector<Tri> caps[2];
  std::map<std::array<float, 3>, size_t> owner[2];  // position -> piece, per side
  for (size_t k = 0; k < out.pieces().size(); ++k) {
    const SlicePiece& piece = out.pieces()[k];
    const int s = piece.side == SliceSide::Positive ? 0 : 1;
    sides[s] = true;
    eng::MeshStats st = eng::MeasureMesh(piece.input());
    if (!st.closed) return ::testing::AssertionFailure() << "piece " << k << " is not closed";
    // Written as a negated comparison so that a volume that is not a number fails as well.
    if (!(st.volume > 0)) return ::testing::AssertionFailure() << "piece " << k << " has volume " << st.volume;
    sum += st.volume;
    if (piece.subMeshes.size() != size_t(input.subMeshes.size()) + 1)
      return ::testing::AssertionFailure() << "piece " << k << " has " << piece.subMeshes.size() << " sub-meshes";
    if (piece.topology.size() != piece.positions.size())
      return ::testing::AssertionFailure() << "piece " << k << " topology list length";

    // One piece is one connected part: its triangles join all its vertices.
    std::vector<uint32_t> up(piece.positions.size());
    // A union-find over the vertices: each starts as its own root, and root() shortens the path as
    // it climbs.
    for (size_t i = 0; i < up.size(); ++i) up[i] = uint32_t(i);
    auto root = [&](uint32_t x) {
      while (up[x] != x) x = up[x] = up[up[x]];
      return x;
    };
    // Vertices with the same topology id are joined first. Triangles on two sides of a seam use
    // different vertices, and without this step they would look like separate parts.
    std::map<uint32_t, uint32_t> firstOfId;
    for (size_t i = 0; i < piece.topology.size(); ++i) {
      auto [it, fresh] = firstOfId.insert({piece.topology[i], uint32_t(i)});
      if (!fresh) up[root(uint32_t(i))] = root(it->second);
    }
    for (const auto& list : piece.subMeshes)
      for (size_t i = 0; i + 2 < list.size(); i += 3) {
        up[root(list[i + 1])] = root(list[i]);
        up[root(list[i + 2])] = root(list[i]);
      }
    for (size_t i = 1; i < up.size(); ++i)
      if (root(uint32_t(i)) != root(0)) return ::testing::AssertionFailure() << "piece " << k << " falls apart";
    // Pieces of one side share no point, or they would be one piece.
    for (const Vector3& p : piece.positions) {
      // Positions are compared exactly. A piece may repeat its own points, so only an owner with
      // another number is an error.
      auto [it, fresh] = owner[s].insert({{p.x, p.y, p.z}, k});
      if (!fresh && it->second != k)
        return ::testing::AssertionFailure() << "pieces " << it->second << " and " << k << " touch";
    }

    std::vector<char> used(piece.positions.size(), 0);
    for (const auto& list : piece.subMeshes)
      for (uint32_t i : list) {
        if (i >= used.size()) return ::testing::AssertionFailure() << "index out of range in piece " << k;
        used[i] = 1;
      }
    if (std::count(used.begin(), used.end(), 0) != 0)
      return ::testing::AssertionFailure() << "piece " << k << " has unused vertices";

    for (const Vector3& p : piece.positions) {
      // Signed distance along the normal: the positive side may not go below -slack, nor the other
      // side above +slack. Cap points on the plane pass for both.
      const double d = glm::dot(glm::dvec3(p) - origin, n);
      if ((s == 0 && d < -slack) || (s == 1 && d > slack))
        return ::testing::AssertionFailure() << "piece " << k << " reaches " << d << " across the plane";
    }

    const auto& cap = piece.subMeshes.back();
    // The cap faces away from the material, so on the positive side it looks against the plane's
    // normal.
    const Vector3 out_n = Vector3(s == 0 ? -n : n);
    for (size_t i = 0; i < cap.size(); i += 3) {
      Vector3 a = piece.positions[cap[i]], b = piece.positions[cap[i + 1]], c = piece.positions[cap[i + 2]];
      if (!piece.normals.empty())
        for (int j = 0; j < 3; ++j)
          if (glm::dot(piece.normals[cap[i + j]], out_n) < 0.999f)
            return ::testing::AssertionFailure() << "cap vertex normal of piece " << k << " does not face out";
      // A sliver thinner than the float grid of its coordinates points
      // anywhere once rounded; only triangles clear of that grid are judged.
      const glm::dvec3 f = glm::cross(glm::dvec3(b) - glm::dvec3(a), glm::dvec3(c) - glm::dvec3(a));
      const double fl = glm::length(f);
      const double longest = std::max({glm::length(b - a), glm::length(c - b), glm::length(a - c)});
      // About one float step at the size of the coordinates: 0.0000012 for a corner 10 from the
      // origin.
      const double grid = 1.2e-7 * std::max({glm::length(a), glm::length(b), glm::length(c)});
      // The cross product's length is the longest side times the triangle's height, so the first
      // test asks for a height above 100 grid steps. The second shuts out triangles without area,
      // which also keeps the division by fl from being reached with zero.
      if (fl > 100 * grid * longest && fl > 1e-12 * longest * longest && glm::dot(f / fl, glm::dvec3(out_n)) < 0.99)
        return ::testing::AssertionFailure() << "cap triangle of piece " << k << " faces "
                                             << glm::dot(f / fl, glm::dvec3(out_n));
      // The caps face opposite ways, so the other side's triangles are turned round before they
      // are stored and can then match exactly.
      caps[s].push_back(s == 0 ? Canonical(a, b, c) : Canonical(a, c, b));
    }
  }
  // Two pieces could both lie on one side, so the count checked at the start is not enough.
  if (!sides[0] || !sides[1]) return ::testing::AssertionFailure() << "a side has no piece";
  if (std::fabs(sum - inVolume) > 1e-4 * std::fabs(inVolume))
    return ::testing::AssertionFailure() << "volumes add up to " << sum << ", not " << inVolume;
  // Pieces and triangles come in no agreed order. Sorting lets the lists be compared as sets in
  // which repeats still count.
  std::sort(caps[0].begin(), caps[0].end());
  std::sort(caps[1].begin(), caps[1].end());
  if (caps[0] != caps[1]) return ::testing::AssertionFailure() << "the two sides' caps differ";
  // Two empty lists are equal and would pass the comparison above.
  if (caps[0].empty()) return ::testing::AssertionFailure() << "no cap";
  return ::testing::AssertionSuccess();
}

}  // namespace slicetest
