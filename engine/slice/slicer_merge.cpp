// Cut points closer to the next point of the outline (another cut point, or
// a vertex on the plane) than the weld's tolerance become one point, as a
// weld would make them. That only happens where the plane crosses triangles
// flattened to a line or a point (slivers left by earlier cuts or in the
// input): left apart, such points would be welded together when the piece is
// cut again, and the piece's own topology would disagree with a fresh weld.
// Points that close together are always neighbours along the outline, so the
// edges in the plane are all that need looking at.
#include <algorithm>

#include "engine/slice/slicer_impl.h"

namespace eng {

uint32_t Slicer::Impl::MergedRoot(uint32_t t) {
  while (t >= T && alias[t - T] != t) {
    const uint32_t up = alias[t - T];
    if (up >= T && alias[up - T] != up) alias[t - T] = alias[up - T];
    t = up;
  }
  return t;
}

void Slicer::Impl::MergeCoincidentPoints() {
  const uint32_t cuts = uint32_t(cutPoints.size());
  if (cuts == 0) return;
  alias.resize(cuts);
  for (uint32_t k = 0; k < cuts; ++k) alias[k] = T + k;
  const double tol = settings.weldTolerance * weld->diagonal, tol2 = tol * tol;
  bool merged = false;
  for (uint64_t e : planeEdges[0]) {
    const uint32_t u = uint32_t(e >> 32), v = uint32_t(e);
    if (u < T && v < T) continue;  // the input's own vertices stay as welded
    const Vector3 &p = TopoPoint(u), &q = TopoPoint(v);
    const double dx = double(p.x) - q.x, dy = double(p.y) - q.y, dz = double(p.z) - q.z;
    if (dx * dx + dy * dy + dz * dz > tol2) continue;
    const uint32_t a = MergedRoot(u), b = MergedRoot(v);
    if (a == b || (a < T && b < T)) continue;
    // A vertex of the input is kept over a cut point, else the earlier cut point.
    const uint32_t keep = a < T ? a : (b < T ? b : std::min(a, b)), gone = keep == a ? b : a;
    alias[gone - T] = keep;
    merged = true;
  }
  if (!merged) return;
  for (uint32_t k = 0; k < cuts; ++k) alias[k] = MergedRoot(T + k);


  // Point the made vertices and the plane edges at the kept ids, drop what
  // collapsed, and stamp again what each side uses. Where points merged, two
  // triangles can become the same one facing both ways, a fin with nothing
  // inside: both go, as a weld of the piece would find no room for them.
  NextStamp(topoStamp, stamp);
  if (topoStamp.size() < size_t(T) + cuts) {
    topoStamp.resize(size_t(T) + cuts, 0);
    topoValue.resize(size_t(T) + cuts);
  }
  for (uint32_t k = 0; k < cuts; ++k)
    if (alias[k] != T + k) SetMark(alias[k], 1);
  auto kept = [&](uint32_t t) { return t >= T ? alias[t - T] : t; };
  for (size_t x = 0; x < xTopo.size(); ++x) {
    xTopo[x] = kept(xTopo[x]);
    xPos[x] = TopoPoint(xTopo[x]);  // the kept point's position, bit for bit
  }
  for (int s = 0; s < 2; ++s) {
    std::vector<uint64_t>& edges = planeEdges[s];
    size_t w = 0;
    for (uint64_t e : edges) {
      const uint32_t u = kept(uint32_t(e >> 32)), v = kept(uint32_t(e));
      if (u != v) edges[w++] = uint64_t(u) << 32 | v;
    }
    edges.resize(w);

    Tri* list = tris[s].data();
    const size_t count = triCount[s];
    dropTri.assign(count, 0);
    fins.clear();
    for (size_t i = 0; i < count; ++i) {
      uint32_t t[3] = {TopoOf(list[i].v[0]), TopoOf(list[i].v[1]), TopoOf(list[i].v[2])};
      if (t[0] == t[1] || t[1] == t[2] || t[0] == t[2]) {
        dropTri[i] = 1;
        continue;
      }
      if (Mark(t[0]) == kNone && Mark(t[1]) == kNone && Mark(t[2]) == kNone) continue;
      // Sorted corners and which way round they ran.
      bool flip = false;
      if (t[0] > t[1]) std::swap(t[0], t[1]), flip = !flip;
      if (t[1] > t[2]) std::swap(t[1], t[2]), flip = !flip;
      if (t[0] > t[1]) std::swap(t[0], t[1]), flip = !flip;
      fins.push_back({{t[0], t[1], t[2]}, flip, uint32_t(i)});
    }
    std::sort(fins.begin(), fins.end(), [](const Fin& a, const Fin& b) { return a.t < b.t || (a.t == b.t && a.flip < b.flip); });
    for (size_t i = 0; i < fins.size();) {
      size_t j = i, up = i;
      while (j < fins.size() && fins[j].t == fins[i].t) ++j;
      while (up < j && !fins[up].flip) ++up;  // [i, up) one way round, [up, j) the other
      for (size_t a = i, b = up; a < up && b < j; ++a, ++b) dropTri[fins[a].tri] = dropTri[fins[b].tri] = 1;
      i = j;
    }

    NextStamp(used[s], usedClock[s]);
    if (used[s].size() < size_t(V) + xPos.size()) used[s].resize(size_t(V) + xPos.size(), 0);
    size_t out = 0;
    for (size_t k = 0; k < subStart[s].size(); ++k) {
      const size_t from = subStart[s][k], to = k + 1 < subStart[s].size() ? subStart[s][k + 1] : count;
      subStart[s][k] = uint32_t(out);
      for (size_t i = from; i < to; ++i) {
        if (dropTri[i]) continue;
        Tri tri = list[i];
        tri.t0 = TopoOf(tri.v[0]);
        list[out++] = tri;
        for (uint32_t v : tri.v) used[s][v] = usedClock[s];
      }
    }
    triCount[s] = out;
  }
}

}  // namespace eng
