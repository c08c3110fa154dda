#include "engine/slice/slicer.h"

#include <algorithm>
#include <cmath>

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

const WeldedMesh& Slicer::Impl::Weld(const SliceInput& mesh) {
  if (!mesh.topology.empty()) {
    welder.Adopt(mesh.positions, mesh.topology, uncached);
    return uncached;
  }
  if (mesh.cacheKey != 0) {
    if (const WeldedMesh* w = cache.Find(mesh.cacheKey, mesh.version, mesh.positions)) {
      ++stats.cacheHits;
      return *w;
    }
    WeldedMesh& w = cache.Store(mesh.cacheKey, mesh.version, mesh.positions);
    welder.Weld(mesh.positions, settings.weldTolerance, w);
    ++stats.welds;
    return w;
  }
  welder.Weld(mesh.positions, settings.weldTolerance, uncached);
  ++stats.welds;
  return uncached;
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

  weld = &Weld(mesh);
  if (!weld->ok()) return Fail(out, weld->status, weld->reason);
  topo = weld->topology.data();
  T = uint32_t(weld->points.size());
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
  dist.resize(T);
  side.resize(T);
  bool anyPos = false, anyNeg = false;
  for (uint32_t t = 0; t < T; ++t) {
    const Vector3& p = weld->points[t];
    double d = n[0] * p.x + n[1] * p.y + n[2] * p.z - offset;
    dist[t] = d;
    int8_t s = d > eps ? int8_t(1) : (d < -eps ? int8_t(-1) : int8_t(0));
    side[t] = s;
    anyPos |= s > 0;
    anyNeg |= s < 0;
  }
  if (!anyPos || !anyNeg) return Fail(out, SliceStatus::Missed, "the plane does not pass through the mesh");

  if (!Split(out)) return false;
  if (tris[0].empty() || tris[1].empty())
    return Fail(out, SliceStatus::Missed, "the plane does not pass through the mesh");
  if (!BuildCaps(out)) return false;
  BuildPieces(out);
  out.success = true;
  out.status = SliceStatus::Ok;
  out.reason = "";
  return true;
}

uint32_t Slicer::Impl::CutVertex(uint32_t va, uint32_t vb) {
  bool fresh;
  uint32_t* vslot = edgeVertex.Insert(va < vb ? uint64_t(va) << 32 | vb : uint64_t(vb) << 32 | va, fresh);
  if (!fresh) return *vslot;

  // The point is found from the edge's welded ends in a fixed order, so every
  // triangle on this edge, whatever its winding or attributes, gets the same bits.
  const uint32_t ta = topo[va], tb = topo[vb];
  const uint32_t lo = std::min(ta, tb), hi = std::max(ta, tb);
  bool freshTopo;
  uint32_t* tslot = edgeTopo.Insert(uint64_t(lo) << 32 | hi, freshTopo);
  if (freshTopo) {
    double t = std::clamp(dist[lo] / (dist[lo] - dist[hi]), 0.0, 1.0);
    const Vector3 &p = weld->points[lo], &q = weld->points[hi];
    cutPoints.push_back(Vector3(float(p.x + (double(q.x) - p.x) * t), float(p.y + (double(q.y) - p.y) * t),
                                float(p.z + (double(q.z) - p.z) * t)));
    cutT.push_back(t);
    *tslot = T + uint32_t(cutPoints.size() - 1);
  }
  const uint32_t id = *tslot;
  const float t = float(cutT[id - T]);
  const uint32_t v0 = ta == lo ? va : vb, v1 = ta == lo ? vb : va;

  const uint32_t x = V + uint32_t(xPos.size());
  xPos.push_back(cutPoints[id - T]);
  xTopo.push_back(id);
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
  *vslot = x;
  return x;
}

// Sorts every triangle to its side, splitting those the plane crosses, and
// notes each directed edge that lies in the plane, per side.
bool Slicer::Impl::Split(SliceOutput& out) {
  edgeTopo.Begin();
  edgeVertex.Begin();
  cutPoints.clear();
  cutT.clear();
  xPos.clear();
  xNormal.clear();
  xUv.clear();
  xColor.clear();
  xTopo.clear();
  for (int s = 0; s < 2; ++s) {
    tris[s].clear();
    subStart[s].clear();
    planeEdges[s].clear();
  }

  for (int sm = 0; sm < S; ++sm) {
    subStart[0].push_back(uint32_t(tris[0].size()));
    subStart[1].push_back(uint32_t(tris[1].size()));
    const std::span<const uint32_t> idx = in->subMeshes[sm];
    const size_t count = idx.size();
    for (size_t i = 0; i < count; i += 3) {
      uint32_t v[3] = {idx[i], idx[i + 1], idx[i + 2]};
      if (v[0] >= V || v[1] >= V || v[2] >= V)
        return Fail(out, SliceStatus::BadMesh, "a triangle index is out of range");
      uint32_t t[3] = {topo[v[0]], topo[v[1]], topo[v[2]]};
      if (t[0] == t[1] || t[1] == t[2] || t[0] == t[2]) continue;  // welded away to nothing
      int8_t s[3] = {side[t[0]], side[t[1]], side[t[2]]};
      const int pos = (s[0] > 0) + (s[1] > 0) + (s[2] > 0);
      const int neg = (s[0] < 0) + (s[1] < 0) + (s[2] < 0);

      if (neg == 0 || pos == 0) {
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
        AddTri(to, v[0], v[1], v[2]);
        continue;
      }

      if (pos + neg == 2) {
        // One corner on the plane, the other two either side of it.
        int k = s[0] == 0 ? 0 : (s[1] == 0 ? 1 : 2);
        uint32_t z = v[k], p = v[(k + 1) % 3], q = v[(k + 2) % 3];
        int sp = s[(k + 1) % 3] > 0 ? 0 : 1;
        uint32_t m = CutVertex(p, q);
        uint32_t tz = t[k], tm = xTopo[m - V];
        AddTri(sp, z, p, m);
        AddTri(1 - sp, z, m, q);
        AddPlaneEdge(sp, tm, tz);
        AddPlaneEdge(1 - sp, tz, tm);
        continue;
      }

      // One corner alone on its side: a triangle there, a quad on the other.
      int k = s[0] == s[1] ? 2 : (s[0] == s[2] ? 1 : 0);
      uint32_t a = v[k], b = v[(k + 1) % 3], c = v[(k + 2) % 3];
      int sa = s[k] > 0 ? 0 : 1;
      uint32_t mab = CutVertex(a, b), mac = CutVertex(a, c);
      uint32_t tab = xTopo[mab - V], tac = xTopo[mac - V];
      AddTri(sa, a, mab, mac);
      AddPlaneEdge(sa, tab, tac);
      AddPlaneEdge(1 - sa, tac, tab);
      // Split the quad along its shorter diagonal.
      const Vector3& pb = weld->points[t[(k + 1) % 3]];
      const Vector3& pc = weld->points[t[(k + 2) % 3]];
      Vector3 d1 = xPos[mab - V] - pc, d2 = pb - xPos[mac - V];
      if (glm::dot(d1, d1) <= glm::dot(d2, d2)) {
        AddTri(1 - sa, mab, b, c);
        AddTri(1 - sa, mab, c, mac);
      } else {
        AddTri(1 - sa, mab, b, mac);
        AddTri(1 - sa, b, c, mac);
      }
    }
  }
  return true;
}

}  // namespace eng
