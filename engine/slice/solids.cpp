/*
 * Builds closed test-style solids as indexed triangle meshes: a subdivided box, a sphere, and
 * prisms raised from a 2D outline with optional holes. Vertices and triangles go in through two
 * small append helpers, and every triangle lands in sub-mesh 0, wound counter-clockwise seen from
 * outside. Faces that meet at a hard edge get vertices of their own, so positions repeat there
 * with different normals. The L, holed and star shapes only supply outlines to the prism builder,
 * which relies on the cap triangulator for its flat ends.
 */
#include "engine/slice/solids.h"

#include <algorithm>
#include <cmath>

#include "engine/slice/cap_triangulator.h"

namespace eng::SliceSolids {

namespace {

// The three lists grow together, so one index serves position, normal and uv.
uint32_t Add(SliceMesh& m, const Vector3& p, const Vector3& n, const Vector2& uv) {
  m.positions.push_back(p);
  m.normals.push_back(n);
  m.uvs.push_back(uv);
  return uint32_t(m.positions.size() - 1);
}

// Sub-mesh 0 must already exist, which is why each builder resizes subMeshes first.
void Tri(SliceMesh& m, uint32_t a, uint32_t b, uint32_t c) {
  m.subMeshes[0].insert(m.subMeshes[0].end(), {a, b, c});
}

// A flat grid face over o ± u ± v; cross(u, v) faces out.
void Face(SliceMesh& m, const Vector3& o, const Vector3& u, const Vector3& v, int d) {
  const Vector3 n = glm::normalize(glm::cross(u, v));
  // Taken before anything is added, so several faces can share one mesh.
  const uint32_t base = uint32_t(m.positions.size());
  for (int i = 0; i <= d; ++i)
    for (int j = 0; j <= d; ++j) {
      float s = float(i) / float(d), t = float(j) / float(d);
      Add(m, o + u * (2 * s - 1) + v * (2 * t - 1), n, {s, t});
    }
  auto at = [&](int i, int j) { return base + uint32_t(i * (d + 1) + j); };
  for (int i = 0; i < d; ++i)
    for (int j = 0; j < d; ++j) {
      Tri(m, at(i, j), at(i + 1, j), at(i + 1, j + 1));
      Tri(m, at(i, j), at(i + 1, j + 1), at(i, j + 1));
    }
}

}  // namespace

SliceMesh Box(const Vector3& size, int divisions) {
  const int d = std::max(1, divisions);
  const Vector3 h = size * 0.5f;
  SliceMesh m;
  m.subMeshes.resize(1);
  // The order of u and v sets the outward side: here y cross z gives +x, and the opposite face
  // swaps them to get -x.
  Face(m, {h.x, 0, 0}, {0, h.y, 0}, {0, 0, h.z}, d);
  Face(m, {-h.x, 0, 0}, {0, 0, h.z}, {0, h.y, 0}, d);
  Face(m, {0, h.y, 0}, {0, 0, h.z}, {h.x, 0, 0}, d);
  Face(m, {0, -h.y, 0}, {h.x, 0, 0}, {0, 0, h.z}, d);
  Face(m, {0, 0, h.z}, {h.x, 0, 0}, {0, h.y, 0}, d);
  Face(m, {0, 0, -h.z}, {0, h.y, 0}, {h.x, 0, 0}, d);
  return m;
}

SliceMesh Sphere(float radius, int segments, int rings) {
  segments = std::max(3, segments);
  rings = std::max(2, rings);
  SliceMesh m;
  m.subMeshes.resize(1);
  const float pi = 3.14159265358979f;
  for (int i = 0; i <= segments; ++i) {
    float phi = 2 * pi * float(i) / float(segments);
    for (int j = 0; j <= rings; ++j) {
      float theta = -pi / 2 + pi * float(j) / float(rings);
      // Rounded pi / 2 has a cosine slightly off zero; forcing 0 puts all of a pole's vertices at
      // one point.
      float x = (j == 0 || j == rings) ? 0.0f : std::cos(theta);
      Vector3 n(x * std::cos(phi), std::sin(theta), x * std::sin(phi));
      Add(m, n * radius, n, {float(i) / float(segments), float(j) / float(rings)});
    }
  }
  auto at = [&](int i, int j) { return uint32_t(i * (rings + 1) + j); };
  for (int i = 0; i < segments; ++i)
    for (int j = 0; j < rings; ++j) {
      // The quads touching a pole have two corners there, so each keeps only its triangle with
      // area: 3 segments and 2 rings give 6 triangles.
      if (j != 0) Tri(m, at(i, j), at(i, j + 1), at(i + 1, j));
      if (j != rings - 1) Tri(m, at(i + 1, j), at(i, j + 1), at(i + 1, j + 1));
    }
  return m;
}

SliceMesh Prism(std::span<const Vector2> outline, std::span<const std::vector<Vector2>> holes, float height) {
  std::vector<Point2> pts;
  std::vector<uint32_t> idx;
  std::vector<CapRing> rings;
  auto addRing = [&](std::span<const Vector2> ring) {
    rings.push_back({uint32_t(pts.size()), uint32_t(ring.size())});
    for (const Vector2& p : ring) {
      // Each entry equals its own position, so entry numbers and point numbers agree.
      idx.push_back(uint32_t(pts.size()));
      pts.push_back({p.x, p.y});
    }
  };
  addRing(outline);
  for (const auto& h : holes) addRing(h);
  std::vector<uint32_t> face;
  CapTriangulator tri;
  // When triangulation fails the caller gets a default-constructed mesh.
  if (!tri.Triangulate(pts, idx, rings, face)) return {};

  SliceMesh m;
  m.subMeshes.resize(1);
  const float z0 = -height / 2, z1 = height / 2;
  const uint32_t top = uint32_t(m.positions.size());
  for (const Point2& p : pts) Add(m, {float(p.x), float(p.y), z1}, {0, 0, 1}, {float(p.x), float(p.y)});
  const uint32_t bottom = uint32_t(m.positions.size());
  for (const Point2& p : pts) Add(m, {float(p.x), float(p.y), z0}, {0, 0, -1}, {float(p.x), float(p.y)});
  for (size_t i = 0; i < face.size(); i += 3) {
    Tri(m, top + face[i], top + face[i + 1], top + face[i + 2]);
    // Two corners are swapped so that the bottom faces down.
    Tri(m, bottom + face[i], bottom + face[i + 2], bottom + face[i + 1]);
  }
  // Walls: the material is on the left of every ring edge, so out is on the right.
  for (const CapRing& r : rings)
    for (uint32_t k = 0; k < r.count; ++k) {
      const Point2 &p = pts[r.start + k], &q = pts[r.start + (k + 1) % r.count];
      // The edge turned right: (-1,-1) to (1,-1) gives (0,-2), normalized to (0,-1).
      Vector3 n = glm::normalize(Vector3(float(q.y - p.y), float(p.x - q.x), 0));
      float len = float(std::hypot(q.x - p.x, q.y - p.y));
      uint32_t a = Add(m, {float(p.x), float(p.y), z0}, n, {0, 0});
      uint32_t b = Add(m, {float(q.x), float(q.y), z0}, n, {len, 0});
      uint32_t c = Add(m, {float(q.x), float(q.y), z1}, n, {len, height});
      uint32_t d = Add(m, {float(p.x), float(p.y), z1}, n, {0, height});
      Tri(m, a, b, c);
      Tri(m, a, c, d);
    }
  return m;
}

SliceMesh LSolid() {
  const Vector2 outline[] = {{-1, -1}, {1, -1}, {1, 0}, {0, 0}, {0, 1}, {-1, 1}};
  return Prism(outline, {}, 1.0f);
}

SliceMesh HoledSolid() {
  const Vector2 outline[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  // Listed clockwise, against the outline, to keep the material on the left.
  const std::vector<Vector2> holes[] = {{{-0.4f, -0.4f}, {-0.4f, 0.4f}, {0.4f, 0.4f}, {0.4f, -0.4f}}};
  return Prism(outline, holes, 1.0f);
}

SliceMesh StarPrism(int points, float outerRadius, float innerRadius, float height) {
  points = std::max(3, points);
  std::vector<Vector2> outline;
  for (int k = 0; k < 2 * points; ++k) {
    // Rising angles keep the outline counter-clockwise; 5 points give 10 corners 36 degrees apart,
    // alternating between the radii.
    float a = 3.14159265358979f * float(k) / float(points);
    float r = (k % 2 == 0) ? outerRadius : innerRadius;
    outline.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return Prism(outline, {}, height);
}

}  // namespace eng::SliceSolids
