// Closing the cut: the edges each side left open in the plane are chained
// into loops, sorted into outlines and holes, and triangulated once; the
// positive side gets the cap as made, the negative side the same triangles
// wound the other way.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "engine/slice/slicer_impl.h"

namespace eng {

namespace {

constexpr uint64_t kLow = 0xFFFFFFFFull;

uint32_t From(uint64_t e) { return uint32_t(e >> 32); }
uint32_t To(uint64_t e) { return uint32_t(e & kLow); }

}  // namespace

void Slicer::Impl::NextStamp(std::vector<uint32_t>& stamps, uint32_t& clock) {
  if (++clock == 0) {
    std::fill(stamps.begin(), stamps.end(), 0u);
    clock = 1;
  }
}

// Cut points go in unrounded: on a mesh far from the origin, float rounding
// would wobble the outline by as much as its finer details.
Point2 Slicer::Impl::Project(uint32_t t) const {
  const glm::dvec3 p = t < T ? glm::dvec3(weld->points[t]) : cutExact[t - T];
  const double x = p.x - capOrigin.x, y = p.y - capOrigin.y, z = p.z - capOrigin.z;
  return {x * e1[0] + y * e1[1] + z * e1[2], x * e2[0] + y * e2[1] + z * e2[2]};
}

bool Slicer::Impl::BuildCaps(SliceOutput& out) {
  const size_t N = size_t(T) + cutPoints.size();
  if (N >= (size_t(1) << 31)) return Fail(out, SliceStatus::BadMesh, "the mesh is too large to cut");
  if (topoStamp.size() < N) {
    topoStamp.resize(N, 0);
    topoValue.resize(N);
  }

  // A basis of the plane with e1 x e2 = -n: the loops the negative side
  // leaves run counter-clockwise in it.
  const double w[3] = {-n[0], -n[1], -n[2]};
  int axis = std::fabs(w[0]) <= std::fabs(w[1]) ? (std::fabs(w[0]) <= std::fabs(w[2]) ? 0 : 2)
                                                  : (std::fabs(w[1]) <= std::fabs(w[2]) ? 1 : 2);
  double h[3] = {0, 0, 0};
  h[axis] = 1;
  double a[3] = {h[1] * w[2] - h[2] * w[1], h[2] * w[0] - h[0] * w[2], h[0] * w[1] - h[1] * w[0]};
  double al = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
  for (int k = 0; k < 3; ++k) e1[k] = a[k] / al;
  e2[0] = w[1] * e1[2] - w[2] * e1[1];
  e2[1] = w[2] * e1[0] - w[0] * e1[2];
  e2[2] = w[0] * e1[1] - w[1] * e1[0];
  capNormal = Vector3(float(w[0]), float(w[1]), float(w[2]));
  const glm::dvec3 mid = (glm::dvec3(weld->lo) + glm::dvec3(weld->hi)) * 0.5;
  capOrigin = mid - glm::dvec3(n[0], n[1], n[2]) * Dist(Vector3(mid));

  subStart[0].push_back(uint32_t(triCount[0]));
  subStart[1].push_back(uint32_t(triCount[1]));
  loops.clear();
  loopTopo.clear();
  if (!planeEdges[1].empty() || !planeEdges[0].empty()) {
    if (!QuickLoops() && (!Boundaries(out) || !ChainLoops(out))) return false;
    if (!loops.empty()) {
      if (!Triangulate(out)) return false;
      EmitCaps();
    }
  }
  subStart[0].push_back(uint32_t(triCount[0]));
  subStart[1].push_back(uint32_t(triCount[1]));
  return true;
}

// The edges in the plane that a side leaves unmatched by itself; then both
// sides must have left the same ones, in opposite directions, or the mesh is
// open or tangled where it was cut.
bool Slicer::Impl::Boundaries(SliceOutput& out) {
  for (int s = 0; s < 2; ++s) {
    std::vector<uint64_t>& e = planeEdges[s];
    std::vector<uint64_t>& b = boundary[s];
    b.clear();
    for (uint64_t& x : e) {
      uint64_t u = From(x), v = To(x);
      x = ((std::min(u, v) << 31 | std::max(u, v)) << 1) | (u > v ? 1u : 0u);
    }
    std::sort(e.begin(), e.end());
    for (size_t i = 0; i < e.size();) {
      size_t j = i;
      int net = 0;
      for (; j < e.size() && (e[j] >> 1) == (e[i] >> 1); ++j) net += (e[j] & 1) ? -1 : 1;
      uint64_t lo = (e[i] >> 32), hi = (e[i] >> 1) & 0x7FFFFFFFull;
      for (; net > 0; --net) b.push_back(lo << 32 | hi);
      for (; net < 0; ++net) b.push_back(hi << 32 | lo);
      i = j;
    }
  }
  std::vector<uint64_t>& mirrored = planeEdges[0];
  mirrored.clear();
  for (uint64_t x : boundary[0]) mirrored.push_back(uint64_t(To(x)) << 32 | From(x));
  std::sort(mirrored.begin(), mirrored.end());
  std::sort(boundary[1].begin(), boundary[1].end());
  if (mirrored != boundary[1])
    return Fail(out, SliceStatus::OpenOutline, "the mesh is open or not manifold where the plane cuts it");
  return true;
}

// When no triangle has an edge in the plane, the edges in it all come from
// crossed triangles, in pairs of opposite directions, one per side; on a
// manifold mesh each point of the outline then starts exactly one edge and
// the loops can be followed without sorting. Anything else goes the general
// way.
bool Slicer::Impl::QuickLoops() {
  if (unpairedPlaneEdges) return false;
  const std::vector<uint64_t>& edges = planeEdges[1];
  const size_t k = edges.size();
  NextStamp(topoStamp, stamp);
  for (size_t i = 0; i < k; ++i) {
    if (Mark(From(edges[i])) != kNone) return false;
    SetMark(From(edges[i]), uint32_t(i));
  }
  edgeUsed.assign(k, 0);
  loops.clear();
  loopTopo.clear();
  for (size_t i = 0; i < k; ++i) {
    if (edgeUsed[i]) continue;
    const uint32_t start = From(edges[i]);
    const uint32_t first = uint32_t(loopTopo.size());
    for (size_t cur = i;;) {
      edgeUsed[cur] = 1;
      loopTopo.push_back(From(edges[cur]));
      const uint32_t v = To(edges[cur]);
      if (v == start) break;
      const uint32_t next = Mark(v);
      if (next == kNone || edgeUsed[next]) return false;
      cur = next;
    }
    const uint32_t count = uint32_t(loopTopo.size()) - first;
    if (count < 3) return false;
    loops.push_back({first, count});
  }
  return true;
}

bool Slicer::Impl::ChainLoops(SliceOutput& out) {
  const std::vector<uint64_t>& edges = boundary[1];  // sorted by start
  const size_t k = edges.size();

  // Every vertex of a closed outline is left as often as it is reached.
  std::vector<uint64_t>& ends = planeEdges[1];
  ends.clear();
  for (uint64_t e : edges) ends.push_back(To(e));
  std::sort(ends.begin(), ends.end());
  for (size_t i = 0; i < k; ++i)
    if (ends[i] != From(edges[i])) return Fail(out, SliceStatus::OpenOutline, "the cut's outline does not close");

  NextStamp(topoStamp, stamp);
  for (size_t i = 0; i < k; ++i)
    if (Mark(From(edges[i])) == kNone) SetMark(From(edges[i]), uint32_t(i));

  edgeUsed.assign(k, 0);
  loops.clear();
  loopTopo.clear();
  for (size_t i = 0; i < k; ++i) {
    if (edgeUsed[i]) continue;
    const uint32_t start = From(edges[i]);
    const uint32_t first = uint32_t(loopTopo.size());
    size_t cur = i;
    for (;;) {
      edgeUsed[cur] = 1;
      const uint32_t u = From(edges[cur]), v = To(edges[cur]);
      loopTopo.push_back(u);
      if (v == start) break;
      // Where loops touch, turn as far left as possible: that keeps each loop
      // simple and the region it bounds on its left.
      size_t next = k;
      double best = -std::numeric_limits<double>::infinity();
      Point2 pu{}, pv{};
      bool projected = false;
      for (size_t j = Mark(v); j < k && From(edges[j]) == v; ++j) {
        if (edgeUsed[j]) continue;
        if (next == k) {
          next = j;
          continue;
        }
        if (!projected) {
          pu = Project(u);
          pv = Project(v);
          Point2 pw = Project(To(edges[next]));
          best = std::atan2((pv.x - pu.x) * (pw.y - pv.y) - (pv.y - pu.y) * (pw.x - pv.x),
                            (pv.x - pu.x) * (pw.x - pv.x) + (pv.y - pu.y) * (pw.y - pv.y));
          projected = true;
        }
        Point2 pw = Project(To(edges[j]));
        double turn = std::atan2((pv.x - pu.x) * (pw.y - pv.y) - (pv.y - pu.y) * (pw.x - pv.x),
                                 (pv.x - pu.x) * (pw.x - pv.x) + (pv.y - pu.y) * (pw.y - pv.y));
        if (turn > best) {
          best = turn;
          next = j;
        }
      }
      if (next == k) return Fail(out, SliceStatus::OpenOutline, "the cut's outline does not close");
      cur = next;
    }
    const uint32_t count = uint32_t(loopTopo.size()) - first;
    if (count < 3) return Fail(out, SliceStatus::OpenOutline, "the cut's outline folds back on itself");
    loops.push_back({first, count});
  }
  return true;
}

namespace {

bool InsideRing(const std::vector<Point2>& pts, CapRing r, Point2 p) {
  bool inside = false;
  for (uint32_t i = 0, j = r.count - 1; i < r.count; j = i++) {
    const Point2 &a = pts[r.start + i], &b = pts[r.start + j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

}  // namespace

bool Slicer::Impl::Triangulate(SliceOutput& out) {
  const size_t E = loopTopo.size(), L = loops.size();
  loopPoints.resize(E);
  for (size_t e = 0; e < E; ++e) loopPoints[e] = Project(loopTopo[e]);
  // Snap to a grid of 2^-24 of the outline's size, about a float step.
  // Cutting through slivers left by earlier cuts gives clusters of points a
  // few float steps apart that zigzag at that scale; on the grid many of them
  // coincide, and the triangulation closes the rest with flat triangles
  // instead of failing. A coarser grid would turn real thin triangles over.
  double x0 = loopPoints[0].x, y0 = loopPoints[0].y, x1 = x0, y1 = y0;
  for (const Point2& p : loopPoints) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  const double grid = std::ldexp(std::max(x1 - x0, y1 - y0), -24);
  if (grid > 0)
    for (Point2& p : loopPoints) p = {x0 + std::round((p.x - x0) / grid) * grid, y0 + std::round((p.y - y0) / grid) * grid};
  identity.resize(E);
  std::iota(identity.begin(), identity.end(), 0u);

  loopArea.resize(L);
  for (size_t l = 0; l < L; ++l) {
    // About the loop's first point, as the triangles' areas will be.
    const CapRing r = loops[l];
    const Point2 o = loopPoints[r.start];
    double a = 0;
    for (uint32_t i = 0, j = r.count - 1; i < r.count; j = i++) {
      const Point2 &p = loopPoints[r.start + j], &q = loopPoints[r.start + i];
      a += (p.x - o.x) * (q.y - o.y) - (q.x - o.x) * (p.y - o.y);
    }
    loopArea[l] = a / 2;
  }

  const double areaEps = 1e-12 * weld->diagonal * weld->diagonal;
  capTris.clear();
  holeOwner.assign(L, kNone);

  // A loop without area (a fin, a slit) is closed by flat triangles on its own.
  for (size_t l = 0; l < L; ++l) {
    if (std::fabs(loopArea[l]) > areaEps) continue;
    const CapRing r = loops[l];
    for (uint32_t i = 1; i + 1 < r.count; ++i) {
      capTris.push_back(r.start);
      capTris.push_back(r.start + i);
      capTris.push_back(r.start + i + 1);
    }
  }

  // Each hole belongs to the smallest outline around it.
  for (size_t h = 0; h < L; ++h) {
    if (loopArea[h] >= -areaEps) continue;
    const CapRing hr = loops[h];
    double hx0 = loopPoints[hr.start].x, hx1 = hx0, hy0 = loopPoints[hr.start].y, hy1 = hy0;
    for (uint32_t i = 1; i < hr.count; ++i) {
      const Point2& p = loopPoints[hr.start + i];
      hx0 = std::min(hx0, p.x), hx1 = std::max(hx1, p.x), hy0 = std::min(hy0, p.y), hy1 = std::max(hy1, p.y);
    }
    uint32_t owner = kNone;
    double ownerArea = std::numeric_limits<double>::infinity();
    for (size_t o = 0; o < L; ++o) {
      if (loopArea[o] <= areaEps || loopArea[o] < -loopArea[h] || loopArea[o] >= ownerArea) continue;
      const CapRing orng = loops[o];
      bool around = false;
      for (uint32_t i = 0; i < orng.count && !around; ++i) {
        const Point2& p = loopPoints[orng.start + i];
        around = p.x <= hx0;
      }
      if (!around) continue;
      // Test with a hole vertex the outline does not share: a shared one sits on
      // the outline and says nothing.
      NextStamp(topoStamp, stamp);
      for (uint32_t i = 0; i < orng.count; ++i) SetMark(loopTopo[orng.start + i], 0);
      Point2 probe = loopPoints[hr.start];
      for (uint32_t i = 0; i < hr.count; ++i)
        if (Mark(loopTopo[hr.start + i]) == kNone) {
          probe = loopPoints[hr.start + i];
          break;
        }
      if (InsideRing(loopPoints, orng, probe)) {
        owner = uint32_t(o);
        ownerArea = loopArea[o];
      }
    }
    if (owner == kNone) return Fail(out, SliceStatus::CapFailed, "a hole in the cut lies outside every outline");
    holeOwner[h] = owner;
  }

  for (size_t o = 0; o < L; ++o) {
    if (loopArea[o] <= areaEps) continue;
    rings.clear();
    rings.push_back(loops[o]);
    double expected = loopArea[o];
    for (size_t h = 0; h < L; ++h)
      if (holeOwner[h] == o) {
        rings.push_back(loops[h]);
        expected += loopArea[h];
      }
    const size_t before = capTris.size();
    if (!triangulator.Triangulate(loopPoints, identity, rings, capTris))
      return Fail(out, SliceStatus::CapFailed, "the cut's outline could not be triangulated");
    // The triangles must tile the region: as much area as it has, none of it twice.
    double sum = 0, sumAbs = 0;
    for (size_t i = before; i < capTris.size(); i += 3) {
      const Point2 &p = loopPoints[capTris[i]], &q = loopPoints[capTris[i + 1]], &r = loopPoints[capTris[i + 2]];
      double a = ((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) / 2;
      sum += a;
      sumAbs += std::fabs(a);
    }
    // Slivers at the snapping grid may come out turned over by a trace.
    const double slack = 1e-5 * expected + 16 * grid * std::max(x1 - x0, y1 - y0) + areaEps * double(capTris.size() - before);
    if (!(expected > 0) || std::fabs(sum - expected) > slack || sumAbs > expected + slack)
      return Fail(out, SliceStatus::CapFailed, "the cut's cap would overlap itself");
  }
  return true;
}

void Slicer::Impl::EmitCaps() {
  const double scale = settings.capUvScale > 0 ? 1.0 / settings.capUvScale : 1.0;
  auto uvOf = [&](const Vector3& p) {
    double u = (p.x * e1[0] + p.y * e1[1] + p.z * e1[2]) * scale;
    double v = (p.x * e2[0] + p.y * e2[1] + p.z * e2[2]) * scale;
    return Vector2(float(std::clamp(u, -1e30, 1e30)), float(std::clamp(v, -1e30, 1e30)));
  };
  NextStamp(topoStamp, stamp);
  Reserve(0, capTris.size() / 3);
  Reserve(1, capTris.size() / 3);
  for (size_t i = 0; i < capTris.size(); i += 3) {
    uint32_t c[3], tt[3];
    for (int k = 0; k < 3; ++k) {
      const uint32_t t = loopTopo[capTris[i + k]];
      tt[k] = t;
      uint32_t x = Mark(t);
      if (x == kNone) {
        x = V + uint32_t(xPos.size());
        const Vector3 p = TopoPoint(t);
        for (int s = 0; s < 2; ++s) {
          xPos.push_back(p);
          xTopo.push_back(t);
          if (hasNormals) xNormal.push_back(s == 0 ? capNormal : -capNormal);
          if (hasUvs) xUv.push_back(uvOf(p));
          if (hasColors) xColor.push_back(settings.capColor);
        }
        SetMark(t, x);
      }
      c[k] = x;
    }
    AddTri(0, c[0], c[1], c[2], tt[0]);
    AddTri(1, c[0] + 1, c[2] + 1, c[1] + 1, tt[0]);
  }
}

}  // namespace eng
