// Sorting each side into connected pieces (by welded position, caps
// included, so a solid with a cavity stays one piece) and writing them out.
#include <algorithm>
#include <limits>
#include <numeric>

#include "engine/slice/slicer_impl.h"

namespace eng {

uint32_t Slicer::Impl::Find(uint32_t x) {
  while (parent[x] != x) {
    parent[x] = parent[parent[x]];
    x = parent[x];
  }
  return x;
}

SlicePiece& Slicer::Impl::NewPiece(SliceOutput& out, int s) {
  if (out.pieceCount == out.pool.size()) out.pool.emplace_back();
  SlicePiece& p = out.pool[out.pieceCount++];
  p.side = s == 0 ? SliceSide::Positive : SliceSide::Negative;
  p.positions.clear();
  p.normals.clear();
  p.uvs.clear();
  p.colors.clear();
  p.topology.clear();
  p.subMeshes.resize(size_t(S) + 1);
  for (auto& list : p.subMeshes) list.clear();
  p.boundsMin = Vector3(std::numeric_limits<float>::max());
  p.boundsMax = Vector3(-std::numeric_limits<float>::max());
  pieceTopoCount.resize(out.pieceCount);
  pieceTopoCount.back() = 0;
  return p;
}

uint32_t Slicer::Impl::AddVertex(SlicePiece& piece, uint32_t pieceIndex, uint32_t v) {
  const uint32_t local = uint32_t(piece.positions.size());
  const bool original = v < V;
  const uint32_t x = v - V;
  // Positions come from the weld, so vertices of one welded point stay
  // bit-identical in the pieces and a piece welds again exactly.
  const Vector3& p = original ? weld->points[topo[v]] : xPos[x];
  piece.positions.push_back(p);
  piece.boundsMin = glm::min(piece.boundsMin, p);
  piece.boundsMax = glm::max(piece.boundsMax, p);
  if (hasNormals) piece.normals.push_back(original ? in->normals[v] : xNormal[x]);
  if (hasUvs) piece.uvs.push_back(original ? in->uvs[v] : xUv[x]);
  if (hasColors) piece.colors.push_back(original ? in->colors[v] : xColor[x]);
  const uint32_t t = TopoOf(v);
  uint32_t lt = Mark(t);
  if (lt == kNone) {
    lt = pieceTopoCount[pieceIndex]++;
    SetMark(t, lt);
  }
  piece.topology.push_back(lt);
  return local;
}

void Slicer::Impl::BuildPieces(SliceOutput& out) {
  const size_t N = size_t(T) + cutPoints.size();
  const size_t VX = size_t(V) + xPos.size();
  if (vertStamp.size() < VX) {
    vertStamp.resize(VX, 0);
    vertLocal.resize(VX);
  }
  if (rootStamp.size() < N) {
    rootStamp.resize(N, 0);
    rootPiece.resize(N);
  }
  out.pieceCount = 0;
  pieceTopoCount.clear();

  for (int s = 0; s < 2; ++s) {
    const std::vector<Tri>& list = tris[s];
    parent.resize(N);
    std::iota(parent.begin(), parent.end(), 0u);
    for (const Tri& tri : list) {
      uint32_t a = Find(TopoOf(tri.v[0]));
      uint32_t b = Find(TopoOf(tri.v[1]));
      uint32_t c = Find(TopoOf(tri.v[2]));
      if (b != a) parent[b] = a;
      if (c != a && c != b) parent[c] = a;
    }

    NextStamp(rootStamp, rootClock);
    triPiece.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
      const uint32_t r = Find(TopoOf(list[i].v[0]));
      if (rootStamp[r] != rootClock) {
        rootStamp[r] = rootClock;
        rootPiece[r] = uint32_t(out.pieceCount);
        NewPiece(out, s);
      }
      triPiece[i] = rootPiece[r];
    }

    NextStamp(vertStamp, vertClock);
    NextStamp(topoStamp, stamp);
    for (int k = 0; k <= S; ++k) {
      for (uint32_t i = subStart[s][size_t(k)]; i < subStart[s][size_t(k) + 1]; ++i) {
        const uint32_t pi = triPiece[i];
        SlicePiece& piece = out.pool[pi];
        std::vector<uint32_t>& indices = piece.subMeshes[size_t(k)];
        for (uint32_t v : list[i].v) {
          if (vertStamp[v] != vertClock) {
            vertStamp[v] = vertClock;
            vertLocal[v] = AddVertex(piece, pi, v);
          }
          indices.push_back(vertLocal[v]);
        }
      }
    }
  }
}

}  // namespace eng
