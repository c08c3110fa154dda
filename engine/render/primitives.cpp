/*
 * Builds meshes for basic shapes from their dimensions and hands out shared copies or ready game
 * objects. Each generator adds vertices and triangles to a local Builder, directly or through
 * Face, Revolve and Cap, and Finish turns the arrays into a Mesh. Triangles are wound so that
 * cross(b - a, c - a) points out of the shape, which the renderer's culling relies on. Get holds
 * one default mesh per type, and Find and CreatePrimitive both draw from it.
 */
#include "engine/render/primitives.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

namespace eng {

namespace {

// Gathers one mesh as parallel arrays: v, n and uv must stay the same length, and idx refers to
// positions in them.
struct Builder {
  std::vector<Vector3> v;
  std::vector<Vector3> n;
  std::vector<Vector2> uv;
  std::vector<uint32_t> idx;

  // The returned index is what callers pass to Tri; it counts from the start of the whole builder,
  // not of the current face.
  uint32_t Add(const Vector3& p, const Vector3& normal, const Vector2& t) {
    v.push_back(p);
    n.push_back(normal);
    uv.push_back(t);
    return uint32_t(v.size() - 1);
  }
  // Skips triangles without area (the poles of a revolved profile).
  void Tri(uint32_t a, uint32_t b, uint32_t c) {
    // The cross product's length is twice the area, so the test drops triangles whose doubled area
    // is under 1e-7. It reads v, so all three corners must be added first.
    Vector3 f = glm::cross(v[b] - v[a], v[c] - v[a]);
    if (glm::dot(f, f) < 1e-14f) return;
    idx.insert(idx.end(), {a, b, c});
  }
  // Moves the arrays out, so it must be the last call on a builder. With recalcNormals the normals
  // given to Add are dropped and derived from the triangles instead.
  std::shared_ptr<Mesh> Finish(std::string name, bool recalcNormals) {
    auto m = Mesh::Create(std::move(name));
    m->SetVertices(std::move(v));
    m->SetUVs(std::move(uv));
    m->SetTriangles(std::move(idx), 0);
    if (recalcNormals) m->RecalculateNormals();
    else m->SetNormals(std::move(n));
    return m;
  }
};

// A quad of a flat face with corners o ± u ± v; cross(u, v) is its outward normal.
void Face(Builder& b, const Vector3& o, const Vector3& u, const Vector3& v) {
  // Corners are not shared between faces, so each face keeps its own flat normal and the edges
  // stay hard.
  Vector3 n = Vec3::Normalized(glm::cross(u, v));
  uint32_t a = b.Add(o - u - v, n, {0, 0});
  uint32_t bb = b.Add(o + u - v, n, {1, 0});
  uint32_t c = b.Add(o + u + v, n, {1, 1});
  uint32_t d = b.Add(o - u + v, n, {0, 1});
  b.Tri(a, bb, c);
  b.Tri(a, c, d);
}

// Revolves a profile of (radius, height) points, bottom to top, about Y.
void Revolve(Builder& b, const std::vector<Vector2>& profile, int segments) {
  // Fewer than three segments would enclose no volume.
  segments = std::max(3, segments);
  float y0 = profile.front().y, y1 = profile.back().y;
  // Divides the heights into 0..1 texture coordinates; a profile without height uses 1 to avoid
  // dividing by zero.
  float span = y1 - y0 != 0 ? y1 - y0 : 1.0f;
  uint32_t base = uint32_t(b.v.size());
  int rows = int(profile.size());
  // Runs to segments inclusive: the last column repeats the first one's position, but with u = 1
  // instead of 0, so the texture doesn't run backwards across the seam.
  for (int i = 0; i <= segments; ++i) {
    float t = float(i) / float(segments) * 2.0f * Mathf::PI;
    float c = std::cos(t), s = std::sin(t);
    for (int j = 0; j < rows; ++j) {
      const Vector2& p = profile[size_t(j)];
      // The normal is purely horizontal, which is right for a straight wall alone; sloped or
      // curved profiles need Finish to recalculate.
      b.Add({p.x * c, p.y, p.x * s}, {c, 0, s}, {float(i) / float(segments), (p.y - y0) / span});
    }
  }
  // Vertices are stored column by column, so row j of column i sits at i * rows + j after base.
  auto at = [&](int i, int j) { return base + uint32_t(i * rows + j); };
  for (int i = 0; i < segments; ++i)
    for (int j = 0; j + 1 < rows; ++j) {
      b.Tri(at(i, j), at(i, j + 1), at(i + 1, j));
      b.Tri(at(i + 1, j), at(i, j + 1), at(i + 1, j + 1));
    }
}

// A flat disc closing a revolved shape; `up` says which way it faces.
void Cap(Builder& b, float radius, float y, int segments, bool up) {
  segments = std::max(3, segments);
  Vector3 n(0, up ? 1.0f : -1.0f, 0);
  // The cap has its own centre and rim vertices, so its vertical normals don't mix with the wall's
  // horizontal ones.
  uint32_t c = b.Add({0, y, 0}, n, {0.5f, 0.5f});
  uint32_t first = uint32_t(b.v.size());
  for (int i = 0; i <= segments; ++i) {
    float t = float(i) / float(segments) * 2.0f * Mathf::PI;
    b.Add({radius * std::cos(t), y, radius * std::sin(t)}, n, {0.5f + 0.5f * std::cos(t), 0.5f + 0.5f * std::sin(t)});
  }
  for (int i = 0; i < segments; ++i) {
    // The rim runs from +X towards +Z, which seen in this order faces down; the upward cap swaps
    // two corners to face up.
    if (up) b.Tri(c, first + uint32_t(i + 1), first + uint32_t(i));
    else b.Tri(c, first + uint32_t(i), first + uint32_t(i + 1));
  }
}

}  // namespace

namespace Primitives {

std::shared_ptr<Mesh> Box(const Vector3& size) {
  Builder b;
  Vector3 h = size * 0.5f;
  // On each line the second and third vectors are ordered so their cross product points outward;
  // swapping them would turn that face inside out.
  Face(b, {h.x, 0, 0}, {0, h.y, 0}, {0, 0, h.z});   // +X
  Face(b, {-h.x, 0, 0}, {0, 0, h.z}, {0, h.y, 0});  // -X
  Face(b, {0, h.y, 0}, {0, 0, h.z}, {h.x, 0, 0});   // +Y
  Face(b, {0, -h.y, 0}, {h.x, 0, 0}, {0, 0, h.z});  // -Y
  Face(b, {0, 0, h.z}, {h.x, 0, 0}, {0, h.y, 0});   // +Z
  Face(b, {0, 0, -h.z}, {0, h.y, 0}, {h.x, 0, 0});  // -Z
  return b.Finish("Cube", false);
}

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
  // Two rings are the least that leave a row between the poles.
  rings = std::max(2, rings);
  std::vector<Vector2> profile;
  for (int j = 0; j <= rings; ++j) {
    // Runs from -90 to +90 degrees. With 8 rings the step is 22.5 degrees and the profile has 9
    // points.
    float a = -Mathf::PI / 2 + Mathf::PI * float(j) / float(rings);
    profile.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  // cos(±90°) in floating point is not exactly 0; forcing it puts a pole's vertices on one point,
  // so Tri drops the empty triangles there.
  profile.front().x = profile.back().x = 0;
  Builder b;
  Revolve(b, profile, segments);
  return b.Finish("Sphere", true);
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
  Builder b;
  // Two profile points make a straight wall, for which Revolve's horizontal normals are already
  // right, so nothing is recalculated.
  Revolve(b, {{radius, -height / 2}, {radius, height / 2}}, segments);
  Cap(b, radius, -height / 2, segments, false);
  Cap(b, radius, height / 2, segments, true);
  auto m = b.Finish("Cylinder", false);
  return m;
}

std::shared_ptr<Mesh> Capsule(float radius, float height, int segments, int capRings) {
  capRings = std::max(1, capRings);
  // Half the length of the straight part: height 2 and radius 0.5 give 0.5. A height below twice
  // the radius gives 0, and the result is a sphere of that radius, taller than asked.
  float body = std::max(0.0f, height / 2 - radius);
  std::vector<Vector2> profile;
  for (int j = 0; j <= capRings; ++j) {
    float a = -Mathf::PI / 2 + Mathf::PI / 2 * float(j) / float(capRings);
    profile.push_back({radius * std::cos(a), -body + radius * std::sin(a)});
  }
  // The equator appears in both halves, at -body and +body, and the strip between them is the
  // straight wall. If body is 0 the two rows coincide and Tri skips the strip.
  for (int j = 0; j <= capRings; ++j) {
    float a = Mathf::PI / 2 * float(j) / float(capRings);
    profile.push_back({radius * std::cos(a), body + radius * std::sin(a)});
  }
  profile.front().x = profile.back().x = 0;
  Builder b;
  Revolve(b, profile, segments);
  return b.Finish("Capsule", true);
}

std::shared_ptr<Mesh> Cone(float radius, float height, int segments) {
  Builder b;
  // The top point has radius 0, so half of each wall quad is empty and is skipped, and no upper
  // cap is needed.
  Revolve(b, {{radius, -height / 2}, {0, height / 2}}, segments);
  Cap(b, radius, -height / 2, segments, false);
  return b.Finish("Cone", true);
}

std::shared_ptr<Mesh> Plane(float width, float depth, int dx, int dz) {
  dx = std::max(1, dx);
  dz = std::max(1, dz);
  Builder b;
  for (int i = 0; i <= dx; ++i)
    for (int k = 0; k <= dz; ++k) {
      float u = float(i) / float(dx), w = float(k) / float(dz);
      // u and w run 0..1 and are shifted by half to centre the plane. The default 10 × 10
      // divisions give 121 vertices and 200 triangles.
      b.Add({(u - 0.5f) * width, 0, (w - 0.5f) * depth}, {0, 1, 0}, {u, w});
    }
  auto at = [&](int i, int k) { return uint32_t(i * (dz + 1) + k); };
  for (int i = 0; i < dx; ++i)
    for (int k = 0; k < dz; ++k) {
      // Going first along +Z and then +X makes the triangle face +Y.
      b.Tri(at(i, k), at(i, k + 1), at(i + 1, k));
      b.Tri(at(i + 1, k), at(i, k + 1), at(i + 1, k + 1));
    }
  return b.Finish("Plane", false);
}

std::shared_ptr<Mesh> Quad(float width, float height) {
  Builder b;
  // u is up and v is right, so cross(u, v) is -Z. That order makes the corners run bottom left,
  // top left, top right, bottom right.
  Face(b, {0, 0, 0}, {0, height / 2, 0}, {width / 2, 0, 0});
  // Face() numbers its corners from -u-v; put texture coordinates upright.
  b.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  return b.Finish("Quad", false);
}

std::shared_ptr<Mesh> Torus(float R, float r, int segments, int sides) {
  segments = std::max(3, segments);
  sides = std::max(3, sides);
  Builder b;
  // Both loops include their end, repeating the first ring and side so the texture coordinates can
  // reach 1 at the seams.
  for (int i = 0; i <= segments; ++i) {
    float t = float(i) / float(segments) * 2 * Mathf::PI;
    for (int j = 0; j <= sides; ++j) {
      float p = float(j) / float(sides) * 2 * Mathf::PI;
      // The direction from the tube's centre line to the vertex, already of length 1, so the
      // shading is smooth without recalculating.
      Vector3 n(std::cos(p) * std::cos(t), std::sin(p), std::cos(p) * std::sin(t));
      b.Add({(R + r * std::cos(p)) * std::cos(t), r * std::sin(p), (R + r * std::cos(p)) * std::sin(t)}, n,
            {float(i) / float(segments), float(j) / float(sides)});
    }
  }
  auto at = [&](int i, int j) { return uint32_t(i * (sides + 1) + j); };
  for (int i = 0; i < segments; ++i)
    for (int j = 0; j < sides; ++j) {
      b.Tri(at(i, j), at(i, j + 1), at(i + 1, j));
      b.Tri(at(i + 1, j), at(i, j + 1), at(i + 1, j + 1));
    }
  return b.Finish("Torus", false);
}

std::shared_ptr<Mesh> RoundedBox(const Vector3& size, float radius, int seg) {
  seg = std::max(1, seg);
  Vector3 h = size * 0.5f;
  // The radius can't exceed half the shortest side, or the rounded ends would overlap.
  radius = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
  Vector3 inner = h - Vector3(radius);
  // Grid lines across one axis: the rounded rim at each end, the flat middle between.
  auto lines = [&](float half) {
    // Each axis gets 2 * (seg + 1) lines. With half 0.5, radius 0.15 and seg 2 they are -0.5,
    // -0.456, -0.35, 0.35, 0.456 and 0.5.
    std::vector<float> c;
    float in = half - radius;
    for (int k = 0; k <= seg; ++k) c.push_back(-in - radius * std::cos(float(k) / float(seg) * Mathf::PI / 2));
    for (int k = seg; k >= 0; --k) c.push_back(in + radius * std::cos(float(k) / float(seg) * Mathf::PI / 2));
    return c;
  };
  Builder b;
  auto face = [&](Vector3 n, Vector3 u, Vector3 v) {
    float hn = glm::dot(glm::abs(n), h), hu = glm::dot(glm::abs(u), h), hv = glm::dot(glm::abs(v), h);
    std::vector<float> lu = lines(hu), lv = lines(hv);
    uint32_t base = uint32_t(b.v.size());
    for (size_t i = 0; i < lu.size(); ++i)
      for (size_t j = 0; j < lv.size(); ++j) {
        Vector3 p = n * hn + u * lu[i] + v * lv[j];
        // Takes a point on the sharp box, finds the nearest point of the inner box and places the
        // vertex at radius from it. In the flat middle that changes nothing; at corners it pulls
        // the point in. Neighbouring faces compute the same edge points, so no gap opens between
        // them.
        Vector3 core = glm::clamp(p, -inner, inner);
        Vector3 d = p - core;
        // A radius of 0 leaves no offset to normalise, so the face normal stands in and the box
        // stays sharp.
        Vector3 dn = glm::length(d) > 1e-6f ? glm::normalize(d) : n;
        b.Add(core + dn * radius, dn, {float(i) / float(lu.size() - 1), float(j) / float(lv.size() - 1)});
      }
    uint32_t nv = uint32_t(lv.size());
    for (uint32_t i = 0; i + 1 < lu.size(); ++i)
      for (uint32_t j = 0; j + 1 < nv; ++j) {
        uint32_t a = base + i * nv + j, c = base + (i + 1) * nv + j;
        // Follows u and then v, so cross(u, v) must equal n in the calls below.
        b.Tri(a, c, c + 1);
        b.Tri(a, c + 1, a + 1);
      }
  };
  face({1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  face({-1, 0, 0}, {0, 0, 1}, {0, 1, 0});
  face({0, 1, 0}, {0, 0, 1}, {1, 0, 0});
  face({0, -1, 0}, {1, 0, 0}, {0, 0, 1});
  face({0, 0, 1}, {1, 0, 0}, {0, 1, 0});
  face({0, 0, -1}, {0, 1, 0}, {1, 0, 0});
  return b.Finish("RoundedCube", false);
}

// The meshes are built once, on the first call, and their order must match the PrimitiveType
// values. A type out of range gives the nearest end of the table.
const std::shared_ptr<Mesh>& Get(PrimitiveType type) {
  static const std::shared_ptr<Mesh> meshes[] = {
      Sphere(), Capsule(), Cylinder(), Box(), Plane(), Quad(), Cone(), Torus(), RoundedBox(),
  };
  int i = std::clamp(int(type), 0, int(std::size(meshes)) - 1);
  return meshes[i];
}

// Compares with the names given to Finish, so the box is found as "Cube" and not "Box".
// RoundedCube must stay the last type for the loop to reach them all.
std::shared_ptr<Mesh> Find(std::string_view name) {
  for (int t = 0; t <= int(PrimitiveType::RoundedCube); ++t)
    if (Get(PrimitiveType(t))->name() == name) return Get(PrimitiveType(t));
  return nullptr;
}

}  // namespace Primitives

// The names follow the PrimitiveType values too, clamped as in Get. Objects made without a
// material share a single default one, so changing it changes them all.
GameObject* CreatePrimitive(PrimitiveType type, std::shared_ptr<Material> material) {
  static const char* names[] = {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad", "Cone", "Torus", "RoundedCube"};
  GameObject* g = GameObject::Create(names[std::clamp(int(type), 0, 8)]);
  g->AddComponent<MeshFilter>()->sharedMesh = Primitives::Get(type);
  static const std::shared_ptr<Material> plain = Material::Create("Default-Material");
  g->AddComponent<MeshRenderer>()->sharedMaterials = {material ? std::move(material) : plain};
  return g;
}

}  // namespace eng
