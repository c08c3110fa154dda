// Sorting each side into connected pieces (by welded position, caps
// included, so a solid with a cavity stays one piece) and writing them out.
#include <algorithm>
#include <limits>
#include <numeric>

#include "engine/slice/slicer_impl.h"

namespace eng {

SlicePiece& Slicer::Impl::NewPiece(SliceOutput& out, int s) {
  if (out.pieceCount == out.pool.size()) out.pool.emplace_back();
  SlicePiece& p = out.pool[out.pieceCount++];
  p.side = s == 0 ? SliceSide::Positive : SliceSide::Negative;
  p.subMeshes.resize(outLists);
  pieceVertCount.push_back(0);
  pieceTopoCount.push_back(0);
  return p;
}

// A connected part of the mesh that the plane crosses along one outline
// loop, and that touches the plane nowhere else, leaves exactly one piece on
// each side it reaches: every piece on a side has to end at a loop. Only the
// parts with several loops, or touching the plane at a vertex off every
// loop, need the forest.
void Slicer::Impl::BuildPieces(SliceOutput& out) {
  const size_t N = size_t(T) + cutPoints.size();
  const size_t VX = size_t(V) + xPos.size();
  if (vertStamp.size() < VX) {
    vertStamp.resize(VX, 0);
    vertLocal.resize(VX);
  }
  if (rootStamp.size() < N + C) {
    rootStamp.resize(N + C, 0);
    rootPiece.resize(N + C);
  }
  compLoops.assign(C, 0);
  for (const CapRing& r : loops) ++compLoops[CompOf(loopTopo[r.start])];
  bool strayOnPlane = false;
  if (anyOnPlane) {
    NextStamp(topoStamp, stamp);
    for (uint32_t t : loopTopo) SetMark(t, 0);
    for (uint32_t t = 0; t < T && !strayOnPlane; ++t) strayOnPlane = side[t] == kOnPlane && Mark(t) == kNone;
  }
  compSplit.resize(C);
  bool anySplit = false;
  for (uint32_t c = 0; c < C; ++c) {
    compSplit[c] = strayOnPlane || compLoops[c] > 1;
    anySplit |= compSplit[c] != 0;
  }
  if (anySplit) {
    parent.resize(N);
    std::iota(parent.begin(), parent.end(), 0u);
  }

  // Each side numbers each vertex at most once.
  if (touched.size() < VX + 1) touched.resize(VX + 1);
  out.pieceCount = 0;
  pieceVertCount.clear();
  pieceTopoCount.clear();
  for (int s = 0; s < 2; ++s) {
    const size_t first = out.pieceCount;
    touchedCount = 0;
    vertexRuns.clear();
    if (C == 1 && !anySplit)
      OnePiece(out, s);
    else
      ManyPieces(out, s);
    WriteVertices(out, first);
  }
}

// The whole side is one piece. Vertices are numbered in their input order,
// counting through the ones the side's triangles stamped: that keeps the
// branches predictable and the later copying sequential.
void Slicer::Impl::OnePiece(SliceOutput& out, int s) {
  const Tri* list = tris[s].data();
  const size_t VX = size_t(V) + xPos.size();
  const uint32_t pi = uint32_t(out.pieceCount);
  SlicePiece& piece = NewPiece(out, s);
  // Split and the caps stamped the vertices each side uses.
  if (used[s].size() < VX) used[s].resize(VX, 0);
  const uint32_t* stamps = used[s].data();
  const uint32_t clock = usedClock[s];
  uint32_t* local = vertLocal.data();
  uint32_t* order = touched.data() + touchedCount;
  uint32_t next = 0;
  for (uint32_t v = 0; v < VX; ++v) {  // without a branch: which are used is hard to guess
    local[v] = next;
    order[next] = v;
    next += stamps[v] == clock;
  }
  for (auto& indices : piece.subMeshes) indices.clear();
  for (int k = 0; k <= S; ++k) {
    const uint32_t from = subStart[s][size_t(k)], to = subStart[s][size_t(k) + 1];
    std::vector<uint32_t>& indices = piece.subMeshes[ListOf(k)];
    const size_t at = indices.size();
    indices.resize(at + size_t(to - from) * 3);
    uint32_t* dst = indices.data() + at;
    for (uint32_t i = from; i < to; ++i, dst += 3) {
      dst[0] = local[list[i].v[0]];
      dst[1] = local[list[i].v[1]];
      dst[2] = local[list[i].v[2]];
    }
  }
  pieceVertCount[pi] = next;
  vertexRuns.push_back({uint32_t(touchedCount), next, pi});
  touchedCount += next;
}

void Slicer::Impl::ManyPieces(SliceOutput& out, int s) {
  const uint32_t N = T + uint32_t(cutPoints.size());
  const size_t VX = size_t(V) + xPos.size();
  const Tri* list = tris[s].data();
  const size_t count = triCount[s];
  const size_t first = out.pieceCount;
  const size_t lists = outLists;

  // Pieces are told apart by a key: the part itself where it leaves one
  // piece per side, the root in this side's forest where it may leave more.
  uint32_t* up = parent.data();
  bool forest = false;
  for (size_t i = 0; i < count; ++i) {
    const Tri& tri = list[i];
    if (!compSplit[CompOf(tri.t0)]) continue;
    Unite(up, tri.t0, TopoOf(tri.v[1]), TopoOf(tri.v[2]));
    forest = true;
  }
  if (forest)
    for (uint32_t x = 0; x < N; ++x) up[x] = up[up[x]];

  // A piece per key, in the order the triangles meet them; its vertices
  // numbered in input order as for a single piece.
  NextStamp(rootStamp, rootClock);
  NextStamp(vertStamp, vertClock);
  triPiece.resize(count);
  listFill.clear();
  uint32_t* stamps = vertStamp.data();
  uint32_t* local = vertLocal.data();  // first the vertex's piece, then its number
  const uint32_t clock = vertClock;
  for (int k = 0; k <= S; ++k) {
    for (uint32_t i = subStart[s][size_t(k)]; i < subStart[s][size_t(k) + 1]; ++i) {
      const Tri& tri = list[i];
      const uint32_t c = CompOf(tri.t0);
      const uint32_t key = compSplit[c] ? up[tri.t0] : N + c;
      if (rootStamp[key] != rootClock) {
        rootStamp[key] = rootClock;
        rootPiece[key] = uint32_t(out.pieceCount);
        NewPiece(out, s);
        listFill.resize(listFill.size() + lists, 0);
      }
      const uint32_t pi = rootPiece[key];
      triPiece[i] = pi;
      listFill[(pi - first) * lists + ListOf(k)] += 3;
      for (uint32_t v : tri.v) {
        stamps[v] = clock;
        local[v] = pi;
      }
    }
  }
  if (forest) std::iota(up, up + N, 0u);  // fresh for the other side
  for (uint32_t v = 0; v < VX; ++v)
    if (stamps[v] == clock) {
      const uint32_t pi = local[v];
      local[v] = pieceVertCount[pi]++;
      if (vertexRuns.empty() || vertexRuns.back().piece != pi) vertexRuns.push_back({uint32_t(touchedCount), 0, pi});
      ++vertexRuns.back().count;
      touched[touchedCount++] = v;
    }

  // Index lists at their full length, then filled in place.
  for (size_t p = first; p < out.pieceCount; ++p)
    for (size_t k = 0; k < lists; ++k) {
      out.pool[p].subMeshes[k].resize(listFill[(p - first) * lists + k]);
      listFill[(p - first) * lists + k] = 0;
    }
  for (int k = 0; k <= S; ++k) {
    for (uint32_t i = subStart[s][size_t(k)]; i < subStart[s][size_t(k) + 1]; ++i) {
      const uint32_t pi = triPiece[i];
      uint32_t& fill = listFill[(pi - first) * lists + ListOf(k)];
      uint32_t* dst = out.pool[pi].subMeshes[ListOf(k)].data() + fill;
      fill += 3;
      dst[0] = local[list[i].v[0]];
      dst[1] = local[list[i].v[1]];
      dst[2] = local[list[i].v[2]];
    }
  }
}

// The side's vertex lists, in numbering order. Vertices come in runs of
// one piece (a single run when the side is one piece), each written with its
// cursor and bounds kept in registers.
void Slicer::Impl::WriteVertices(SliceOutput& out, size_t firstPiece) {
  for (size_t p = firstPiece; p < out.pieceCount; ++p) {
    SlicePiece& piece = out.pool[p];
    const size_t n = pieceVertCount[p];
    piece.positions.resize(n);
    piece.normals.resize(hasNormals ? n : 0);
    piece.uvs.resize(hasUvs ? n : 0);
    piece.colors.resize(hasColors ? n : 0);
    piece.topology.resize(n);
    piece.boundsMin = Vector3(std::numeric_limits<float>::max());
    piece.boundsMax = Vector3(-std::numeric_limits<float>::max());
    pieceVertCount[p] = 0;  // now the write cursor
    pieceTopoCount[p] = 0;
  }

  // Positions come from the weld, so vertices of one welded point stay
  // bit-identical in the pieces and a piece welds again exactly. Topological
  // ids are renumbered per piece.
  NextStamp(topoStamp, stamp);
  const Vector3* points = weld->points.data();
  const Vector3* normals = in->normals.data();
  const Vector2* uvs = in->uvs.data();
  const Color* colors = in->colors.data();
  const uint32_t* order = touched.data();
  uint32_t* marks = topoStamp.data();
  uint32_t* markValue = topoValue.data();
  const uint32_t clock = stamp;
  // Locals, as the stores below could otherwise alias the members.
  const uint32_t V = this->V;
  const uint32_t* topo = this->topo;
  const bool hasNormals = this->hasNormals, hasUvs = this->hasUvs, hasColors = this->hasColors;
  const Vector3* xPos = this->xPos.data();
  const Vector3* xNormal = this->xNormal.data();
  const Vector2* xUv = this->xUv.data();
  const Color* xColor = this->xColor.data();
  const uint32_t* xTopo = this->xTopo.data();
  for (const VertexRun& r : vertexRuns) {
    const uint32_t p = r.piece;
    const size_t i = r.start, end = size_t(r.start) + r.count;
    // Within a run the vertex numbers rise: the input's come first, then
    // the ones this cut made, so each list is copied in two plain loops.
    const size_t split = size_t(std::lower_bound(order + i, order + end, V) - order);
    const size_t n = end - i;
    SlicePiece& piece = out.pool[p];
    const uint32_t at = pieceVertCount[p];
    const uint32_t* ov = order + i;
    const size_t no = split - i;
    Vector3* pos = piece.positions.data() + at;
    uint32_t* tid = piece.topology.data() + at;
    for (size_t k = 0; k < no; ++k) tid[k] = topo[ov[k]];
    for (size_t k = no; k < n; ++k) tid[k] = xTopo[ov[k] - V];
    for (size_t k = 0; k < no; ++k) pos[k] = points[tid[k]];
    for (size_t k = no; k < n; ++k) pos[k] = xPos[ov[k] - V];
    if (hasNormals) {
      Vector3* nrm = piece.normals.data() + at;
      for (size_t k = 0; k < no; ++k) nrm[k] = normals[ov[k]];
      for (size_t k = no; k < n; ++k) nrm[k] = xNormal[ov[k] - V];
    }
    if (hasUvs) {
      Vector2* uv = piece.uvs.data() + at;
      for (size_t k = 0; k < no; ++k) uv[k] = uvs[ov[k]];
      for (size_t k = no; k < n; ++k) uv[k] = xUv[ov[k] - V];
    }
    if (hasColors) {
      Color* col = piece.colors.data() + at;
      for (size_t k = 0; k < no; ++k) col[k] = colors[ov[k]];
      for (size_t k = no; k < n; ++k) col[k] = xColor[ov[k] - V];
    }
    float lx = piece.boundsMin.x, ly = piece.boundsMin.y, lz = piece.boundsMin.z;
    float hx = piece.boundsMax.x, hy = piece.boundsMax.y, hz = piece.boundsMax.z;
    for (size_t k = 0; k < n; ++k) {
      lx = std::min(lx, pos[k].x), ly = std::min(ly, pos[k].y), lz = std::min(lz, pos[k].z);
      hx = std::max(hx, pos[k].x), hy = std::max(hy, pos[k].y), hz = std::max(hz, pos[k].z);
    }
    piece.boundsMin = Vector3(lx, ly, lz);
    piece.boundsMax = Vector3(hx, hy, hz);
    // Topological ids renumbered within the piece, in order of first use.
    uint32_t topoCount = pieceTopoCount[p];
    for (size_t k = 0; k < n; ++k) {
      const uint32_t t = tid[k];
      if (marks[t] != clock) {
        marks[t] = clock;
        markValue[t] = topoCount++;
      }
      tid[k] = markValue[t];
    }
    pieceTopoCount[p] = topoCount;
    pieceVertCount[p] = at + uint32_t(n);
  }
}

}  // namespace eng
