#pragma once
// The slicer's working state, shared by its three stages: splitting the
// triangles (slicer.cpp), closing the cut with caps (slicer_cap.cpp) and
// sorting the result into pieces (slicer_pieces.cpp). Private to engine/slice.
//
// Vertex numbers run over the input's vertices first, then the vertices this
// cut makes (on cut edges, then for the caps). Topological ids run over the
// welded input vertices first, then one per cut edge.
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
  const WeldedMesh& Weld(const SliceInput& mesh);
  bool Split(SliceOutput& out);
  uint32_t CutVertex(uint32_t va, uint32_t vb);
  void AddTri(int side, uint32_t a, uint32_t b, uint32_t c) { tris[side].push_back({{a, b, c}}); }
  void AddPlaneEdge(int side, uint32_t fromTopo, uint32_t toTopo) {
    planeEdges[side].push_back(uint64_t(fromTopo) << 32 | toTopo);
  }
  uint32_t TopoOf(uint32_t v) const { return v < V ? topo[v] : xTopo[v - V]; }
  const Vector3& TopoPoint(uint32_t t) const { return t < T ? weld->points[t] : cutPoints[t - T]; }

  // slicer_cap.cpp
  bool BuildCaps(SliceOutput& out);
  bool Boundaries(SliceOutput& out);
  bool ChainLoops(SliceOutput& out);
  bool Triangulate(SliceOutput& out);
  void EmitCaps();
  Point2 Project(const Vector3& p) const;
  uint32_t Mark(uint32_t t) const { return t < topoStamp.size() && topoStamp[t] == stamp ? topoValue[t] : kNone; }
  void SetMark(uint32_t t, uint32_t value) {
    topoStamp[t] = stamp;
    topoValue[t] = value;
  }
  void NextStamp(std::vector<uint32_t>& stamps, uint32_t& clock);

  // slicer_pieces.cpp
  void BuildPieces(SliceOutput& out);
  uint32_t Find(uint32_t x);
  SlicePiece& NewPiece(SliceOutput& out, int side);
  uint32_t AddVertex(SlicePiece& piece, uint32_t pieceIndex, uint32_t v);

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
  bool hasNormals = false, hasUvs = false, hasColors = false;
  double n[3] = {0, 0, 0};  // unit normal
  double offset = 0;        // n . point on the plane
  double eps = 0;           // distance counted as on the plane
  Point2 origin2{};
  double e1[3] = {0, 0, 0}, e2[3] = {0, 0, 0};  // cap plane basis, e1 x e2 = -n
  Vector3 capNormal{0, 0, 0};                   // of the positive side's cap: -n

  std::vector<double> dist;  // per welded vertex
  std::vector<int8_t> side;  // -1, 0 (on the plane), +1

  EdgeMap edgeTopo;    // sorted topological pair -> new topological id
  EdgeMap edgeVertex;  // sorted vertex pair -> new vertex
  std::vector<Vector3> cutPoints;
  std::vector<double> cutT;

  // Vertices made by this cut, from V on.
  std::vector<Vector3> xPos, xNormal;
  std::vector<Vector2> xUv;
  std::vector<Color> xColor;
  std::vector<uint32_t> xTopo;

  struct Tri {
    uint32_t v[3];
  };
  std::vector<Tri> tris[2];           // [0] positive side, [1] negative side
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

  // Pieces.
  std::vector<uint32_t> parent;
  std::vector<uint32_t> triPiece;
  std::vector<uint32_t> rootStamp, rootPiece;
  std::vector<uint32_t> vertStamp, vertLocal;
  std::vector<uint32_t> pieceTopoCount;
  uint32_t rootClock = 0, vertClock = 0;
};

}  // namespace eng
