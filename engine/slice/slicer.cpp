#include "engine/slice/slicer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/slice/slicer_impl.h"

namespace eng {

Slicer::Slicer(const SliceSettings& settings) : impl_(std::make_unique<Impl>(settings)) {}
Slicer::~Slicer() = default;
Slicer::Slicer(Slicer&&) noexcept = default;
Slicer& Slicer::operator=(Slicer&&) noexcept = default;

bool Slicer::Cut(const SliceInput& mesh, const SlicePlane& plane, SliceOutput& out) {
  return impl_->Cut(mesh, plane, out);
}
const SliceSettings& Slicer::settings() const { return impl_->settings; }
void Slicer::ClearCache() { impl_->cache.Clear(); }
const Slicer::Stats& Slicer::stats() const { return impl_->stats; }

bool Slicer::Impl::Fail(SliceOutput& out, SliceStatus status, const char* reason) {
  out.success = false;
  out.status = status;
  out.reason = reason;
  out.pieceCount = 0;
  return false;
}

WeldedMesh& Slicer::Impl::Weld(const SliceInput& mesh) {
  WeldedMesh* w = &uncached;
  if (mesh.cacheKey != 0) {
    if (WeldedMesh* hit = cache.Find(mesh.cacheKey, mesh.version, mesh.positions)) {
      ++stats.cacheHits;
      return *hit;
    }
    w = &cache.Store(mesh.cacheKey, mesh.version, mesh.positions);
  }
  if (!mesh.topology.empty()) {
    welder.Adopt(mesh.positions, mesh.topology, *w);
  } else {
    welder.Weld(mesh.positions, settings.weldTolerance, *w);
    ++stats.welds;
  }
  return *w;
}

// Union-find over the whole mesh, once per mesh: which welded vertices
// belong to the same connected part.
void Slicer::Impl::FindComponents(WeldedMesh& w, size_t indexCount) {
  const uint32_t n = uint32_t(w.points.size());
  parent.resize(n);
  uint32_t* up = parent.data();
  std::iota(up, up + n, 0u);
  const uint32_t* tp = w.topology.data();
  for (int sm = 0; sm < S; ++sm) {
    const std::span<const uint32_t> idx = in->subMeshes[sm];
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
      if (idx[i] >= V || idx[i + 1] >= V || idx[i + 2] >= V) continue;
      Unite(up, tp[idx[i]], tp[idx[i + 1]], tp[idx[i + 2]]);
    }
  }
  w.component.resize(n);
  uint32_t count = 0;
  for (uint32_t x = 0; x < n; ++x) {
    up[x] = up[up[x]];
    w.component[x] = up[x] == x ? count++ : w.component[up[x]];
  }
  w.componentCount = count;
  w.componentIndices = indexCount;
}

bool Slicer::Impl::Cut(const SliceInput& mesh, const SlicePlane& plane, SliceOutput& out) {
  ++stats.cuts;
  in = &mesh;
  out.pieceCount = 0;

  // The plane.
  const double nx = plane.normal.x, ny = plane.normal.y, nz = plane.normal.z;
  const double len = std::sqrt(nx * nx + ny * ny + nz * nz);
  if (!std::isfinite(len) || !std::isfinite(plane.point.x) || !std::isfinite(plane.point.y) ||
      !std::isfinite(plane.point.z))
    return Fail(out, SliceStatus::BadPlane, "the cutting plane is not made of finite numbers");
  if (!(len > 1e-30)) return Fail(out, SliceStatus::BadPlane, "the cutting plane's normal has no direction");
  n[0] = nx / len;
  n[1] = ny / len;
  n[2] = nz / len;
  offset = n[0] * plane.point.x + n[1] * plane.point.y + n[2] * plane.point.z;

  // The lists.
  V = uint32_t(std::min<size_t>(mesh.positions.size(), 0xFFFFFFFFu));
  S = mesh.subMeshes.size();
  if (mesh.positions.empty()) return Fail(out, SliceStatus::BadMesh, "the mesh has no vertices");
  hasNormals = !mesh.normals.empty();
  hasUvs = !mesh.uvs.empty();
  hasColors = !mesh.colors.empty();
  if ((hasNormals && mesh.normals.size() != V) || (hasUvs && mesh.uvs.size() != V) ||
      (hasColors && mesh.colors.size() != V))
    return Fail(out, SliceStatus::BadMesh, "an attribute list is not as long as the vertex list");
  size_t indexCount = 0;
  for (int s = 0; s < S; ++s) {
    size_t k = mesh.subMeshes[s].size();
    if (k % 3 != 0) return Fail(out, SliceStatus::BadMesh, "a sub-mesh's index count is not a multiple of three");
    indexCount += k;
  }
  if (indexCount == 0) return Fail(out, SliceStatus::BadMesh, "the mesh has no triangles");
  capInto = mesh.capSubMesh >= 0 && mesh.capSubMesh < S ? mesh.capSubMesh : -1;
  outLists = size_t(S) + (capInto >= 0 ? 0 : 1);

  WeldedMesh& welded = Weld(mesh);
  weld = &welded;
  if (!weld->ok()) return Fail(out, weld->status, weld->reason);
  topo = weld->topology.data();
  T = uint32_t(weld->points.size());
  comp = nullptr;
  C = 1;
  if (!mesh.connected) {
    if (welded.componentIndices != indexCount) FindComponents(welded, indexCount);
    if (welded.componentCount > 1) {
      comp = welded.component.data();
      C = welded.componentCount;
    }
  }
  eps = settings.planeTolerance * weld->diagonal;

  // The plane must pass through the box before anything else is worth doing.
  double dmin = 0, dmax = 0;
  for (int c = 0; c < 8; ++c) {
    double x = (c & 1) ? weld->hi.x : weld->lo.x, y = (c & 2) ? weld->hi.y : weld->lo.y,
           z = (c & 4) ? weld->hi.z : weld->lo.z;
    double d = n[0] * x + n[1] * y + n[2] * z - offset;
    dmin = c ? std::min(dmin, d) : d;
    dmax = c ? std::max(dmax, d) : d;
  }
  if (dmax <= eps || dmin >= -eps) return Fail(out, SliceStatus::Missed, "the plane does not pass through the mesh");

  // Sides of the welded vertices: one decision per position, shared by all
  // the attribute vertices that sit there.
  side.resize(T);
  int anyPos = 0, anyNeg = 0, anyZero = 0;
  const Vector3* points = weld->points.data();
  uint8_t* sides = side.data();
  // Locals, as the byte stores below could otherwise alias the members.
  const double n0 = n[0], n1 = n[1], n2 = n[2], off = offset, e = eps;
  for (uint32_t t = 0, count = T; t < count; ++t) {
    const double d = n0 * points[t].x + n1 * points[t].y + n2 * points[t].z - off;
    const int above = d > e, below = d < -e;
    sides[t] = uint8_t(above | (below << 1) | ((above | below) ^ 1) << 2);  // kAbove, kBelow or kOnPlane
    anyPos |= above;
    anyNeg |= below;
    anyZero |= !(above | below);
  }
  anyOnPlane = anyZero != 0;
  if (!anyPos || !anyNeg) return Fail(out, SliceStatus::Missed, "the plane does not pass through the mesh");

  if (!Split(out)) return false;
  MergeCoincidentPoints();
  if (triCount[0] == 0 || triCount[1] == 0)
    return Fail(out, SliceStatus::Missed, "the plane does not pass through the mesh");
  if (!BuildCaps(out)) return false;
  BuildPieces(out);
  out.success = true;
  out.status = SliceStatus::Ok;
  out.reason = "";
  return true;
}

// The vertex on the cut edge va-vb. One topological point per welded edge;
// one vertex per pair of attribute vertices along it (more than one only on
// a seam), looked up with a single hash probe.
uint32_t Slicer::Impl::CutVertex(uint32_t va, uint32_t vb) {
  const uint32_t ta = topo[va], tb = topo[vb];
  const uint32_t lo = std::min(ta, tb), hi = std::max(ta, tb);
  const uint64_t pair = va < vb ? uint64_t(va) << 32 | vb : uint64_t(vb) << 32 | va;
  bool fresh;
  uint32_t* slot = edgeTopo.Insert(uint64_t(lo) << 32 | hi, fresh);
  if (fresh) {
    // The point is found from the edge's welded ends in a fixed order, so every
    // triangle on this edge, whatever its winding or attributes, gets the same bits.
    const double dlo = Dist(weld->points[lo]), dhi = Dist(weld->points[hi]);
    const double t = std::clamp(dlo / (dlo - dhi), 0.0, 1.0);
    const Vector3 &p = weld->points[lo], &q = weld->points[hi];
    const uint32_t k = uint32_t(cutPoints.size());
    *slot = k;
    const glm::dvec3 exact(p.x + (double(q.x) - p.x) * t, p.y + (double(q.y) - p.y) * t, p.z + (double(q.z) - p.z) * t);
    cutExact.push_back(exact);
    cutPoints.push_back(Vector3(exact));
    cutT.push_back(t);
    cutComp.push_back(comp ? comp[lo] : 0u);
    const uint32_t x = MakeCutVertex(k, ta == lo ? va : vb, ta == lo ? vb : va);
    cutEdges.push_back({pair, x, kNone});
    return x;
  }
  const uint32_t k = *slot;
  if (cutEdges[k].pair == pair) return cutEdges[k].vertex;
  for (uint32_t a = cutEdges[k].alt; a != kNone; a = cutAlts[a].alt)
    if (cutAlts[a].pair == pair) return cutAlts[a].vertex;
  const uint32_t x = MakeCutVertex(k, ta == lo ? va : vb, ta == lo ? vb : va);
  cutAlts.push_back({pair, x, cutEdges[k].alt});
  cutEdges[k].alt = uint32_t(cutAlts.size() - 1);
  return x;
}

// Attributes run from v0 (the end with the lower topological id) to v1 with
// the edge's one clamped factor.
uint32_t Slicer::Impl::MakeCutVertex(uint32_t k, uint32_t v0, uint32_t v1) {
  const float t = float(cutT[k]);
  const uint32_t x = V + uint32_t(xPos.size());
  xPos.push_back(cutPoints[k]);
  xTopo.push_back(T + k);
  if (hasNormals) {
    const Vector3 &a = in->normals[v0], &b = in->normals[v1];
    Vector3 m = a + (b - a) * t;
    float l = glm::length(m);
    xNormal.push_back(l > 1e-20f && std::isfinite(l) ? m / l : (t < 0.5f ? a : b));
  }
  if (hasUvs) {
    const Vector2 &a = in->uvs[v0], &b = in->uvs[v1];
    xUv.push_back(a + (b - a) * t);
  }
  if (hasColors) {
    const Color &a = in->colors[v0], &b = in->colors[v1];
    xColor.push_back({a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t});
  }
  return x;
}

// Sorts every triangle to its side, splitting those the plane crosses, and
// notes each directed edge that lies in the plane, per side.
bool Slicer::Impl::Split(SliceOutput& out) {
  size_t inputTriangles = 0;
  for (int sm = 0; sm < S; ++sm) inputTriangles += in->subMeshes[sm].size() / 3;
  edgeTopo.Begin();
  cutPoints.clear();
  cutExact.clear();
  cutT.clear();
  cutEdges.clear();
  cutAlts.clear();
  cutComp.clear();
  unpairedPlaneEdges = false;
  xPos.clear();
  xNormal.clear();
  xUv.clear();
  xColor.clear();
  xTopo.clear();
  for (int s = 0; s < 2; ++s) {
    triCount[s] = 0;
    Reserve(s, 2 * inputTriangles);
    if (used[s].size() < V) used[s].resize(V, 0);
    NextStamp(used[s], usedClock[s]);
    subStart[s].clear();
    planeEdges[s].clear();
  }

  for (int sm = 0; sm < S; ++sm) {
    subStart[0].push_back(uint32_t(triCount[0]));
    subStart[1].push_back(uint32_t(triCount[1]));
    const std::span<const uint32_t> idx = in->subMeshes[sm];
    const uint32_t* ix = idx.data();
    const size_t count = idx.size();
    // Most triangles lie wholly on one side: they take the short way, with
    // everything they touch in locals.
    const uint32_t* tp = topo;
    const uint8_t* sd = side.data();
    const uint32_t V = this->V;
    Tri* dst[2] = {tris[0].data(), tris[1].data()};
    size_t n0 = triCount[0], n1 = triCount[1];
    uint32_t* mark0 = used[0].data();
    uint32_t* mark1 = used[1].data();
    const uint32_t clock0 = usedClock[0], clock1 = usedClock[1];
    for (size_t i = 0; i < count; i += 3) {
      const uint32_t a = ix[i], b = ix[i + 1], c = ix[i + 2];
      if ((a >= V) | (b >= V) | (c >= V)) return Fail(out, SliceStatus::BadMesh, "a triangle index is out of range");
      const uint32_t ta = tp[a], tb = tp[b], tc = tp[c];
      // One bit per side: all three share it only when wholly on one side.
      // (A triangle welded down to a line there stays; it was in the input.)
      const uint8_t all = sd[ta] & sd[tb] & sd[tc];
      if (all == kAbove) {
        dst[0][n0++] = {{a, b, c}, ta};
        mark0[a] = mark0[b] = mark0[c] = clock0;
      } else if (all == kBelow) {
        dst[1][n1++] = {{a, b, c}, ta};
        mark1[a] = mark1[b] = mark1[c] = clock1;
      } else {
        triCount[0] = n0;
        triCount[1] = n1;
        if ((ta == tb) | (tb == tc) | (ta == tc)) continue;  // welded away to nothing
        SplitTriangle(a, b, c, ta, tb, tc, Sign(sd[ta]), Sign(sd[tb]), Sign(sd[tc]));
        n0 = triCount[0];
        n1 = triCount[1];
        mark0 = used[0].data();  // made vertices can grow the lists
        mark1 = used[1].data();
      }
    }
    triCount[0] = n0;
    triCount[1] = n1;
  }
  return true;
}

// A triangle touching the plane: on it with two corners or all three, or
// crossed by it.
void Slicer::Impl::SplitTriangle(uint32_t a0, uint32_t b0, uint32_t c0, uint32_t ta0, uint32_t tb0, uint32_t tc0,
                                 int8_t sa0, int8_t sb0, int8_t sc0) {
  const uint32_t v[3] = {a0, b0, c0};
  const uint32_t t[3] = {ta0, tb0, tc0};
  const int8_t s[3] = {sa0, sb0, sc0};
  const int pos = (s[0] > 0) + (s[1] > 0) + (s[2] > 0);
  const int neg = (s[0] < 0) + (s[1] < 0) + (s[2] < 0);

  if (neg == 0 || pos == 0) {
    unpairedPlaneEdges |= pos + neg <= 1;
    int to;
    if (pos + neg == 0) {
      // Lying in the plane: it is the outside of whichever side it faces away from.
      const Vector3 &a = weld->points[t[0]], &b = weld->points[t[1]], &c = weld->points[t[2]];
      double ux = double(b.x) - a.x, uy = double(b.y) - a.y, uz = double(b.z) - a.z;
      double wx = double(c.x) - a.x, wy = double(c.y) - a.y, wz = double(c.z) - a.z;
      double f = n[0] * (uy * wz - uz * wy) + n[1] * (uz * wx - ux * wz) + n[2] * (ux * wy - uy * wx);
      to = f > 0 ? 1 : 0;
      AddPlaneEdge(to, t[0], t[1]);
      AddPlaneEdge(to, t[1], t[2]);
      AddPlaneEdge(to, t[2], t[0]);
    } else {
      to = neg == 0 ? 0 : 1;
      if (pos + neg == 1)  // two corners on the plane: the edge between them lies in it
        for (int k = 0; k < 3; ++k)
          if (s[k] != 0) AddPlaneEdge(to, t[(k + 1) % 3], t[(k + 2) % 3]);
    }
    AddTri(to, v[0], v[1], v[2], t[0]);
    return;
  }

  if (pos + neg == 2) {
    // One corner on the plane, the other two either side of it.
    int k = s[0] == 0 ? 0 : (s[1] == 0 ? 1 : 2);
    uint32_t z = v[k], p = v[(k + 1) % 3], q = v[(k + 2) % 3];
    int sp = s[(k + 1) % 3] > 0 ? 0 : 1;
    uint32_t m = CutVertex(p, q);
    uint32_t tz = t[k], tm = xTopo[m - V];
    AddTri(sp, z, p, m, tz);
    AddTri(1 - sp, z, m, q, tz);
    AddPlaneEdge(sp, tm, tz);
    AddPlaneEdge(1 - sp, tz, tm);
    return;
  }

  // One corner alone on its side: a triangle there, a quad on the other.
  int k = s[0] == s[1] ? 2 : (s[0] == s[2] ? 1 : 0);
  uint32_t a = v[k], b = v[(k + 1) % 3], c = v[(k + 2) % 3];
  int sa = s[k] > 0 ? 0 : 1;
  uint32_t mab = CutVertex(a, b), mac = CutVertex(a, c);
  uint32_t ta = t[k], tb = t[(k + 1) % 3];
  uint32_t tab = xTopo[mab - V], tac = xTopo[mac - V];
  AddTri(sa, a, mab, mac, ta);
  AddPlaneEdge(sa, tab, tac);
  AddPlaneEdge(1 - sa, tac, tab);
  // Split the quad along its shorter diagonal.
  const Vector3& pb = weld->points[t[(k + 1) % 3]];
  const Vector3& pc = weld->points[t[(k + 2) % 3]];
  Vector3 d1 = xPos[mab - V] - pc, d2 = pb - xPos[mac - V];
  if (glm::dot(d1, d1) <= glm::dot(d2, d2)) {
    AddTri(1 - sa, mab, b, c, tab);
    AddTri(1 - sa, mab, c, mac, tab);
  } else {
    AddTri(1 - sa, mab, b, mac, tab);
    AddTri(1 - sa, b, c, mac, tb);
  }
}

}  // namespace eng
