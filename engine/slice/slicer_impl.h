#pragma once
// The slicer's working state, shared by its three stages: splitting the
// triangles (slicer.cpp), closing the cut with caps (slicer_cap.cpp) and
// sorting the result into pieces (slicer_pieces.cpp). Private to engine/slice.
//
// Vertex numbers run over the input's vertices first, then the vertices this
// cut makes (on cut edges, then for the caps). Topological ids run over the
// welded input vertices first, then one per cut edge.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/slice/cap_triangulator.h"
#include "engine/slice/edge_map.h"
#include "engine/slice/slicer.h"
#include "engine/slice/weld.h"

namespace eng {

struct Slicer::Impl {
  explicit Impl(const SliceSettings& s) : settings(s), cache(s.weldCacheSize) {}

  bool Cut(const SliceInput& mesh, const SlicePlane& plane, SliceOutput& out);

  // slicer.cpp
  bool Fail(SliceOutput& out, SliceStatus status, const char* reason);
  WeldedMesh& Weld(const SliceInput& mesh);
  void FindComponents(WeldedMesh& w, size_t indexCount);
  bool Split(SliceOutput& out);
  void SplitTriangle(uint32_t a, uint32_t b, uint32_t c, uint32_t ta, uint32_t tb, uint32_t tc, int8_t sa, int8_t sb,
                     int8_t sc);
  uint32_t CutVertex(uint32_t va, uint32_t vb);
  uint32_t MakeCutVertex(uint32_t k, uint32_t v0, uint32_t v1);
  // slicer_merge.cpp
  void MergeCoincidentPoints();
  uint32_t MergedRoot(uint32_t t);
  // A triangle for a side.
  void AddTri(int side, uint32_t a, uint32_t b, uint32_t c, uint32_t ta) {
    tris[side][triCount[side]++] = {{a, b, c}, ta};
    std::vector<uint32_t>& mark = used[side];
    const uint32_t top = std::max(a, std::max(b, c));
    if (top >= mark.size()) mark.resize(size_t(top) * 2 + 1, 0);
    mark[a] = mark[b] = mark[c] = usedClock[side];
  }
  // Roots are always the smallest id of their set, so no id's parent is
  // larger than itself and one pass in order flattens the whole forest.
  static uint32_t Root(uint32_t* up, uint32_t x) {
    while (up[x] != x) {
      up[x] = up[up[x]];
      x = up[x];
    }
    return x;
  }
  static void Unite(uint32_t* up, uint32_t ta, uint32_t tb, uint32_t tc) {
    uint32_t ra = Root(up, ta), rb = Root(up, tb), rc = Root(up, tc);
    if (ra == rb && rb == rc) return;
    uint32_t r = std::min(ra, std::min(rb, rc));
    up[ra] = r;
    up[rb] = r;
    up[rc] = r;
  }
  // Room for `more` triangles on a side; the lists only ever grow, so that
  // AddTri can write without checking.
  void Reserve(int side, size_t more) {
    if (tris[side].size() < triCount[side] + more) tris[side].resize(triCount[side] + more);
  }
  void AddPlaneEdge(int side, uint32_t fromTopo, uint32_t toTopo) {
    planeEdges[side].push_back(uint64_t(fromTopo) << 32 | toTopo);
  }
  uint32_t TopoOf(uint32_t v) const { return v < V ? topo[v] : xTopo[v - V]; }
  const Vector3& TopoPoint(uint32_t t) const { return t < T ? weld->points[t] : cutPoints[t - T]; }
  double Dist(const Vector3& p) const { return n[0] * p.x + n[1] * p.y + n[2] * p.z - offset; }
  uint32_t CompOf(uint32_t t) const { return comp ? (t < T ? comp[t] : cutComp[t - T]) : 0u; }

  // slicer_cap.cpp
  bool BuildCaps(SliceOutput& out);
  bool Boundaries(SliceOutput& out);
  bool ChainLoops(SliceOutput& out);
  bool QuickLoops();
  bool Triangulate(SliceOutput& out);
  void EmitCaps();
  // Where a welded vertex or cut point lies in the plane's basis.
  Point2 Project(uint32_t t) const;
  uint32_t Mark(uint32_t t) const { return t < topoStamp.size() && topoStamp[t] == stamp ? topoValue[t] : kNone; }
  void SetMark(uint32_t t, uint32_t value) {
    topoStamp[t] = stamp;
    topoValue[t] = value;
  }
  void NextStamp(std::vector<uint32_t>& stamps, uint32_t& clock);

  // slicer_pieces.cpp
  void BuildPieces(SliceOutput& out);
  SlicePiece& NewPiece(SliceOutput& out, int side);
  void OnePiece(SliceOutput& out, int side);
  // Where the triangles of input sub-mesh k (k == S: the cap) go in a piece.
  size_t ListOf(int k) const { return k == S && capInto >= 0 ? size_t(capInto) : size_t(k); }
  void ManyPieces(SliceOutput& out, int side);
  void WriteVertices(SliceOutput& out, size_t firstPiece);

  static constexpr uint32_t kNone = 0xFFFFFFFFu;

  SliceSettings settings;
  Slicer::Stats stats;
  Welder welder;
  WeldCache cache;
  WeldedMesh uncached;
  CapTriangulator triangulator;

  // The cut in progress.
  const SliceInput* in = nullptr;
  const WeldedMesh* weld = nullptr;
  const uint32_t* topo = nullptr;
  uint32_t V = 0, T = 0;
  int S = 0;
  int capInto = -1;      // an input sub-mesh that takes the cap, or -1 for a new one after them
  size_t outLists = 1;   // sub-meshes of each piece
  const uint32_t* comp = nullptr;  // connected part per welded vertex; none: all one part
  uint32_t C = 1;                  // connected parts
  bool anyOnPlane = false;         // some welded vertex lies on the plane
  bool unpairedPlaneEdges = false; // a triangle with an edge in the plane gave it to one side only
  bool hasNormals = false, hasUvs = false, hasColors = false;
  double n[3] = {0, 0, 0};  // unit normal
  double offset = 0;        // n . point on the plane
  double eps = 0;           // distance counted as on the plane
  glm::dvec3 capOrigin{0};  // on the plane, near the mesh: keeps cap coordinates small
  double e1[3] = {0, 0, 0}, e2[3] = {0, 0, 0};  // cap plane basis, e1 x e2 = -n
  Vector3 capNormal{0, 0, 0};                   // of the positive side's cap: -n

  // Per welded vertex, one bit for where it lies.
  static constexpr uint8_t kAbove = 1, kBelow = 2, kOnPlane = 4;
  static int8_t Sign(uint8_t side) { return side == kAbove ? 1 : (side == kBelow ? -1 : 0); }
  std::vector<uint8_t> side;

  // Cut edges, numbered k: topological id T + k, its point and factor, and
  // the vertices made on it (one per pair of attribute vertices).
  struct CutEdge {
    uint64_t pair;    // sorted attribute vertices
    uint32_t vertex;  // the vertex made for them
    uint32_t alt;     // more pairs on a seam: index into cutAlts, or kNone
  };
  EdgeMap edgeTopo;  // sorted topological pair -> k
  std::vector<Vector3> cutPoints;
  std::vector<glm::dvec3> cutExact;  // before rounding: caps are laid out from these
  std::vector<double> cutT;
  std::vector<CutEdge> cutEdges, cutAlts;
  std::vector<uint32_t> cutComp;  // connected part per cut edge
  std::vector<uint32_t> alias;  // per cut edge: the id it merged into
  struct Fin {
    std::array<uint32_t, 3> t;  // sorted corners
    bool flip;                  // they ran the other way round
    uint32_t tri;
  };
  std::vector<Fin> fins;
  std::vector<uint8_t> dropTri;

  // Vertices made by this cut, from V on.
  std::vector<Vector3> xPos, xNormal;
  std::vector<Vector2> xUv;
  std::vector<Color> xColor;
  std::vector<uint32_t> xTopo;

  struct Tri {
    uint32_t v[3];  // vertices
    uint32_t t0;    // the first one's topological id
  };
  std::vector<Tri> tris[2];           // [0] positive side, [1] negative side
  size_t triCount[2] = {0, 0};
  std::vector<uint32_t> used[2];      // per vertex: stamped when a side's triangle uses it
  uint32_t usedClock[2] = {0, 0};
  std::vector<uint32_t> subStart[2];  // first triangle of each input sub-mesh, of the cap, then the end
  std::vector<uint64_t> planeEdges[2];
  std::vector<uint64_t> boundary[2];

  // Outline loops of the cut, as topological ids, and their projections.
  std::vector<uint32_t> loopTopo;
  std::vector<CapRing> loops;
  std::vector<double> loopArea;
  std::vector<Point2> loopPoints;
  std::vector<uint8_t> edgeUsed;
  std::vector<uint32_t> identity;
  std::vector<CapRing> rings;
  std::vector<uint32_t> holeOwner;
  std::vector<uint32_t> capTris;  // loop entries, counter-clockwise about -n

  // Per topological id, lazily reset by stamp.
  std::vector<uint32_t> topoStamp, topoValue;
  uint32_t stamp = 0;

  // Pieces: a union-find forest over topological ids, for the parts where
  // the cut may leave more than one piece on a side.
  std::vector<uint32_t> parent;
  std::vector<uint32_t> compLoops;
  std::vector<uint8_t> compSplit;  // per part: its pieces need the forest
  std::vector<uint32_t> triPiece;
  std::vector<uint32_t> listFill;  // per piece and sub-mesh: indices written so far
  // A side's vertices in the order numbered, in runs of one piece.
  struct VertexRun {
    uint32_t start, count, piece;
  };
  std::vector<uint32_t> touched;
  std::vector<VertexRun> vertexRuns;
  size_t touchedCount = 0;
  std::vector<uint32_t> rootStamp, rootPiece;
  std::vector<uint32_t> vertStamp, vertLocal;
  std::vector<uint32_t> pieceVertCount, pieceTopoCount;
  uint32_t rootClock = 0, vertClock = 0;
};

}  // namespace eng
