/*
 * Builds a demonstration scene in code: a valley with a path, a figure with a sword, barrels,
 * coins, plants, hills and clouds, plus a slash and sparks. Build sets the render settings, seeds
 * a Builder, makes the sun and camera, places the fixed props, then scatters more until enough
 * mesh renderers exist. Mesh objects go through Builder::Part, which counts them. The random
 * placement comes from one number stream, so adding, removing or reordering a draw from it shifts
 * everything placed afterwards.
 */
#include "engine/render/showcase.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/default_assets.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/render/render_settings.h"

namespace eng {

namespace {

struct Rng {
  // Must not be zero: the shifts and xors below turn 0 into 0 for ever. It has no initial value
  // here, so set it before the first Next().
  uint32_t s;
  float Next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216, just
    // under 1. That is why int(Next() * 2) gives 0 or 1, not 2.
    return float(s >> 8) / float(1u << 24);
  }
  float Range(float a, float b) { return a + (b - a) * Next(); }
};

// Smooth value noise for the hills.
float Hash(int x, int z) {
  // Unsigned arithmetic wraps by definition, so negative cells and large products are well
  // defined. The result depends on the cell alone and runs from 0 to 1, both included.
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(z) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return float(h & 0xffffff) / float(0xffffff);
}
float Noise(float x, float z) {
  // Floor rather than a plain cast, so cells stay even across zero: x = -0.25 gives cell -1 and
  // fraction 0.75, where a cast would give cell 0 and fraction -0.25.
  int xi = int(std::floor(x)), zi = int(std::floor(z));
  float fx = x - float(xi), fz = z - float(zi);
  // Eases the fraction so the slope is zero at cell borders and neighbouring cells meet without a
  // crease; 0.25 becomes 0.15625.
  fx = fx * fx * (3 - 2 * fx);
  fz = fz * fz * (3 - 2 * fz);
  float a = Hash(xi, zi), b = Hash(xi + 1, zi), c = Hash(xi, zi + 1), d = Hash(xi + 1, zi + 1);
  return Mathf::LerpUnclamped(Mathf::LerpUnclamped(a, b, fx), Mathf::LerpUnclamped(c, d, fx), fz);
}

// Takes 0xRRGGBB: 0xffc928 gives 1.0, 0.788 and 0.157.
Color Hex(uint32_t rgb) { return {float((rgb >> 16) & 255) / 255.0f, float((rgb >> 8) & 255) / 255.0f, float(rgb & 255) / 255.0f}; }

// One set of materials per Builder, shared by the parts that use them, so changing a colour here
// changes every such part.
struct Palette {
  std::shared_ptr<Material> terrain = Material::Create("Showcase/Terrain");
  std::shared_ptr<Material> trunk = Material::Create("Showcase/Trunk", "Orvane/Flat", Hex(0x8a5a3c));
  std::shared_ptr<Material> leaves[3] = {Material::Create("Showcase/Leaves0", "Orvane/Flat", Hex(0x3f9e4d)),
                                         Material::Create("Showcase/Leaves1", "Orvane/Flat", Hex(0x5cb85a)),
                                         Material::Create("Showcase/Leaves2", "Orvane/Flat", Hex(0x2f7f46))};
  std::shared_ptr<Material> rock = Material::Create("Showcase/Rock", "Orvane/Flat", Hex(0xa3a9b8));
  std::shared_ptr<Material> bamboo = Material::Create("Showcase/Bamboo", "Orvane/Flat", Hex(0x8ccf5a));
  std::shared_ptr<Material> bambooRing = Material::Create("Showcase/BambooRing", "Orvane/Flat", Hex(0x5d9e3a));
  std::shared_ptr<Material> barrel = Material::Create("Showcase/Barrel", "Orvane/Flat", Hex(0xe8643c));
  std::shared_ptr<Material> hoop = Material::Create("Showcase/Hoop", "Orvane/Flat", Hex(0x5b4a52));
  std::shared_ptr<Material> coin = Material::Create("Showcase/Coin", "Orvane/Flat", Hex(0xffc928));
  std::shared_ptr<Material> suit = Material::Create("Showcase/Suit", "Orvane/Flat", Hex(0x2c4f9e));
  std::shared_ptr<Material> pants = Material::Create("Showcase/Pants", "Orvane/Flat", Hex(0x283046));
  std::shared_ptr<Material> skin = Material::Create("Showcase/Skin", "Orvane/Flat", Hex(0xffd2a8));
  std::shared_ptr<Material> hair = Material::Create("Showcase/Hair", "Orvane/Flat", Hex(0x2a2230));
  std::shared_ptr<Material> scarf = Material::Create("Showcase/Scarf", "Orvane/Flat", Hex(0xe83a4a));
  std::shared_ptr<Material> blade = Material::Create("Showcase/Blade", "Orvane/Flat", Hex(0xe6eef7));
  std::shared_ptr<Material> gold = Material::Create("Showcase/Gold", "Orvane/Flat", Hex(0xf2b52a));
  std::shared_ptr<Material> hill[2] = {Material::Create("Showcase/Hill0", "Orvane/Flat", Hex(0x6fbf6a)),
                                       Material::Create("Showcase/Hill1", "Orvane/Flat", Hex(0x58a86b))};
  std::shared_ptr<Material> cloud = Material::Create("Showcase/Cloud", "Orvane/Flat", Hex(0xffffff));
  std::shared_ptr<Material> shadow =
      Material::Create("Showcase/Shadow", "Orvane/Unlit Transparent", Color(0.10f, 0.14f, 0.05f, 0.30f));
  Palette() {
    shadow->setMainTexture(DefaultAssets::SoftCircle());
    coin->SetColor("_EmissionColor", Color(0.25f, 0.16f, 0.0f));
    blade->SetColor("_EmissionColor", Color(0.12f, 0.14f, 0.18f));
    cloud->SetColor("_EmissionColor", Color(0.35f, 0.37f, 0.40f));
  }
};

// Set rng.s before calling the methods that place things, since most of them draw from it. The
// renderers count goes up once per Part and decides when the scatter loop in Build stops.
struct Builder {
  Palette pal;
  Rng rng;
  int renderers = 0;

  GameObject* Part(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& mat, Transform* parent,
                   Vector3 pos, Vector3 scale, Vector3 euler = {0, 0, 0}, const char* name = "Part") {
    GameObject* g = GameObject::Create(name);
    g->AddComponent<MeshFilter>()->sharedMesh = mesh;
    g->AddComponent<MeshRenderer>()->sharedMaterials = {mat};
    // With no parent the part stays at the root, and its local values are then world values.
    if (parent) g->transform()->SetParent(parent, false);
    g->transform()->localPosition = pos;
    g->transform()->localScale = scale;
    g->transform()->setLocalEulerAngles(euler);
    ++renderers;
    return g;
  }
  // A soft dark disc on the ground: cheap, and it sets things on the floor.
  void Shadow(Vector3 at, float radius) {
    static auto disc = Primitives::Plane(1, 1, 1, 1);
    // Sits 0.03 above the floor so the two surfaces don't fight for depth. The height in at is
    // ignored; the disc follows Height() instead.
    Part(disc, pal.shadow, nullptr, {at.x, Height(at.x, at.z) + 0.03f, at.z}, {radius * 2, 1, radius * 2}, {0, 0, 0},
         "Shadow");
  }
  // An empty parent for Part calls. It draws nothing itself, so it isn't counted.
  Transform* Group(const char* name, Vector3 pos, float yaw = 0, float scale = 1) {
    GameObject* g = GameObject::Create(name);
    g->transform()->localPosition = pos;
    g->transform()->setLocalEulerAngles({0, yaw, 0});
    g->transform()->localScale = Vector3(scale);
    return g->transform();
  }

  // Height of the valley floor: flat along the path, rolling away from it.
  static float Height(float x, float z) {
    // 0 up to 4 units from the centre line, 1 from 14 units on; at x = 9 it is 0.5. Props placed
    // at a fixed y of 0 rely on the flat strip.
    float away = Mathf::Clamp01((std::fabs(x) - 4.0f) / 10.0f);
    away = away * away * (3 - 2 * away);
    // Broad hills plus finer bumps, between 0 and 4 together. No random stream is used, so the
    // terrain and the props on it get the same height for the same x and z.
    float n = Noise(x * 0.12f, z * 0.12f) * 3.2f + Noise(x * 0.35f + 10, z * 0.35f) * 0.8f;
    // The offset puts the flat strip at -0.02, just under the y = 0 that path props stand on.
    return away * (n + std::fabs(x) * 0.08f) - 0.02f;
  }

  void Terrain() {
    // Unshared vertices: one colour a face keeps the faceted look crisp.
    std::vector<Vector3> v;
    std::vector<Color> c;
    std::vector<uint32_t> idx;
    const float x0 = -44, x1 = 44, z0 = -12, z1 = 150, sx = 2.2f, sz = 2.6f;
    // Part cells are cut off: 162 / 2.6 is 62.3, so there are 62 rows and the ground ends at z =
    // 149.2, not at z1.
    int nx = int((x1 - x0) / sx), nz = int((z1 - z0) / sz);
    Color grassA = Hex(0x78c458), grassB = Hex(0x6cba50), sand = Hex(0xe2c28a), sandB = Hex(0xd9b87e);
    for (int i = 0; i < nx; ++i)
      for (int k = 0; k < nz; ++k) {
        float xa = x0 + float(i) * sx, xb = xa + sx, za = z0 + float(k) * sz, zb = za + sz;
        Vector3 p00(xa, Height(xa, za), za), p10(xb, Height(xb, za), za), p01(xa, Height(xa, zb), zb),
            p11(xb, Height(xb, zb), zb);
        for (int t = 0; t < 2; ++t) {
          // Both triangles wind so that they face up (see mesh.h).
          Vector3 a = t == 0 ? p00 : p10, b = p01, d = t == 0 ? p10 : p11;
          Vector3 mid = (a + b + d) / 3.0f;
          // Tested on the triangle's centre, so the edge follows whole cells. The columns between
          // x = -2.2 and 2.2 pass, while the next centres lie at about 2.93, giving a path 4.4
          // wide.
          bool path = std::fabs(mid.x) < 2.6f;
          // Drawn for path and grass alike, so the terrain uses one number a triangle whatever its
          // colour, and moving the path edge leaves the props where they are.
          float j = rng.Next();
          Color col = path ? Lerp(sand, sandB, j) : Lerp(grassA, grassB, j);
          if (!path && mid.y > 2.4f) col = Lerp(col, Hex(0x9bd46a), 0.4f);
          uint32_t base = uint32_t(v.size());
          v.insert(v.end(), {a, b, d});
          c.insert(c.end(), {col, col, col});
          idx.insert(idx.end(), {base, base + 1, base + 2});
        }
      }
    auto mesh = Mesh::Create("Showcase/Valley");
    mesh->SetVertices(std::move(v));
    mesh->SetColors(std::move(c));
    mesh->SetTriangles(std::move(idx));
    Part(mesh, pal.terrain, nullptr, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, "Valley");
  }

  void Tree(Vector3 at, float s) {
    Shadow(at, 1.3f * s);
    // Here at.y is added to the ground height; RoundTree and Rock ignore it.
    Transform* t = Group("Tree", {at.x, Height(at.x, at.z) + at.y, at.z}, rng.Range(0, 360), s);
    Part(Primitives::Get(PrimitiveType::Cylinder), pal.trunk, t, {0, 0.5f, 0}, {0.28f, 0.5f, 0.28f});
    // Two or three tiers, so a tree adds four or five renderers with its shadow and trunk.
    int tiers = 2 + int(rng.Next() * 2);
    auto cone = Primitives::Get(PrimitiveType::Cone);
    const auto& leaf = pal.leaves[int(rng.Next() * 3) % 3];
    for (int i = 0; i < tiers; ++i) {
      // Widths go 1.9, 1.45, 1.0 while the tiers rise by 0.75. The 20 degree turn per tier keeps
      // their facets from lining up.
      float w = 1.9f - float(i) * 0.45f;
      Part(cone, leaf, t, {0, 1.5f + float(i) * 0.75f, 0}, {w, 1.4f, w}, {0, float(i) * 20.0f, 0});
    }
  }

  void RoundTree(Vector3 at, float s) {
    Transform* t = Group("Bush", {at.x, Height(at.x, at.z), at.z}, rng.Range(0, 360), s);
    Part(Primitives::Get(PrimitiveType::Cylinder), pal.trunk, t, {0, 0.6f, 0}, {0.25f, 0.6f, 0.25f});
    auto sphere = Primitives::Sphere(0.5f, 7, 5);
    Part(sphere, pal.leaves[1], t, {0, 1.9f, 0}, {2.0f, 1.8f, 2.0f});
    Part(sphere, pal.leaves[0], t, {0.6f, 1.5f, 0.3f}, {1.2f, 1.1f, 1.2f});
  }

  void Rock(Vector3 at, float s) {
    static auto mesh = Primitives::Sphere(0.5f, 6, 4);
    // Half the height is 0.25 to 0.4 of s, but the centre is raised by just 0.15 of s, so before
    // tilting the underside sinks 0.1 to 0.25 of s into the ground.
    Part(mesh, pal.rock, nullptr, {at.x, Height(at.x, at.z) + 0.15f * s, at.z},
         {s * rng.Range(0.9f, 1.5f), s * rng.Range(0.5f, 0.8f), s * rng.Range(0.8f, 1.3f)},
         {rng.Range(-10, 10), rng.Range(0, 360), rng.Range(-10, 10)}, "Rock");
  }

  void Bamboo(Vector3 at) {
    // Stands at y = 0 without asking Height(), so keep it within 4 units of the centre line.
    Transform* t = Group("Bamboo", {at.x, 0, at.z}, rng.Range(0, 360));
    float h = rng.Range(2.6f, 3.8f);
    auto cyl = Primitives::Cylinder(0.5f, 2.0f, 8);
    // The cylinder is 2 high, so a scale of h / 2 makes it h tall, and lifting it by h / 2 puts
    // its foot on the ground.
    Part(cyl, pal.bamboo, t, {0, h / 2, 0}, {0.34f, h / 2, 0.34f});
    // Rings stop 0.2 short of the top: h = 3 gets them at 0.8, 1.7 and 2.6.
    for (float y = 0.8f; y < h - 0.2f; y += 0.9f) Part(cyl, pal.bambooRing, t, {0, y, 0}, {0.38f, 0.04f, 0.38f});
  }

  void Barrel(Vector3 at) {
    Shadow(at, 0.75f);
    // Uses at as given, so its y must be the floor's. The body is 1.2 tall and centred at 0.6,
    // which rests it on that point.
    Transform* t = Group("Barrel", at, rng.Range(0, 360));
    auto cyl = Primitives::Cylinder(0.5f, 2.0f, 12);
    Part(cyl, pal.barrel, t, {0, 0.6f, 0}, {0.9f, 0.6f, 0.9f});
    auto ring = Primitives::Torus(0.46f, 0.05f, 16, 4);
    Part(ring, pal.hoop, t, {0, 0.25f, 0}, {1, 1, 1});
    Part(ring, pal.hoop, t, {0, 0.95f, 0}, {1, 1, 1});
  }

  void Coin(Vector3 at, float spin) {
    static auto mesh = Primitives::Cylinder(0.5f, 2.0f, 14);
    // The 90 degree pitch stands the disc on its edge; spin then turns its face.
    Part(mesh, pal.coin, nullptr, at, {0.55f, 0.05f, 0.55f}, {90, spin, 0}, "Coin");
  }

  void Hero(Vector3 at) {
    Shadow(at, 0.7f);
    // The parts below are placed relative to this group, so the whole figure moves and turns with
    // it.
    Transform* t = Group("Hero", at, 8);
    auto cap = Primitives::Get(PrimitiveType::Capsule);
    auto rbox = Primitives::RoundedBox({1, 1, 1}, 0.25f, 2);
    Part(cap, pal.pants, t, {-0.2f, 0.45f, 0}, {0.28f, 0.45f, 0.28f});
    Part(cap, pal.pants, t, {0.2f, 0.45f, 0.05f}, {0.28f, 0.45f, 0.28f});
    Part(rbox, pal.suit, t, {0, 1.25f, 0}, {0.82f, 0.9f, 0.55f});
    Part(cap, pal.suit, t, {-0.55f, 1.3f, 0.1f}, {0.22f, 0.38f, 0.22f}, {0, 0, -25});
    Part(cap, pal.suit, t, {0.58f, 1.45f, 0.25f}, {0.22f, 0.38f, 0.22f}, {-60, 0, 30});
    Part(Primitives::Torus(0.3f, 0.1f, 12, 6), pal.scarf, t, {0, 1.72f, 0}, {1, 1, 1});
    Part(rbox, pal.scarf, t, {-0.18f, 1.55f, -0.32f}, {0.18f, 0.5f, 0.06f}, {-20, 0, 12});
    auto head = Primitives::Sphere(0.5f, 10, 7);
    Part(head, pal.skin, t, {0, 2.1f, 0}, {0.62f, 0.62f, 0.62f});
    Part(head, pal.hair, t, {0, 2.2f, -0.06f}, {0.68f, 0.58f, 0.66f});
    // The sword, raised to the right, ready to cut.
    Transform* sword = Group("Sword", {0.78f, 1.75f, 0.55f});
    // Parented without keeping the world pose, so the position given above counts from the hero.
    // The full tilt is set afterwards because Group takes a yaw only.
    sword->SetParent(t, false);
    sword->setLocalEulerAngles({30, 0, -35});
    Part(rbox, pal.hair, sword, {0, 0, 0}, {0.09f, 0.4f, 0.09f});
    Part(rbox, pal.gold, sword, {0, 0.22f, 0}, {0.36f, 0.07f, 0.12f});
    Part(Primitives::Box(), pal.blade, sword, {0, 1.05f, 0}, {0.1f, 1.6f, 0.03f});
    Part(Primitives::Cone(0.5f, 1.0f, 4), pal.blade, sword, {0, 1.95f, 0}, {0.1f, 0.22f, 0.03f}, {0, 45, 0});
  }

  void Hill(Vector3 at, float r, int tone) {
    static auto mesh = Primitives::Sphere(0.5f, 10, 6);
    // The lowest bit of tone picks one of the two materials, so a running index alternates them.
    // The hill is r wide to each side but just 0.45 r high above its centre.
    Part(mesh, pal.hill[tone & 1], nullptr, at, {r * 2, r * 0.9f, r * 1.6f}, {0, rng.Range(0, 360), 0}, "Hill");
  }

  void Cloud(Vector3 at, float s) {
    static auto mesh = Primitives::Sphere(0.5f, 8, 5);
    Transform* t = Group("Cloud", at, rng.Range(-20, 20), s);
    Part(mesh, pal.cloud, t, {0, 0, 0}, {3.2f, 1.5f, 1.6f});
    Part(mesh, pal.cloud, t, {1.3f, 0.4f, 0.1f}, {2.2f, 1.6f, 1.5f});
    Part(mesh, pal.cloud, t, {-1.4f, 0.2f, 0}, {1.9f, 1.2f, 1.3f});
  }
};

}  // namespace

Showcase Showcase::Build(const ShowcaseOptions& o) {
  // These settings are changed in place and not put back afterwards.
  RenderSettings& rs = RenderSettings::current();
  rs.ambientSkyColor = Hex(0xa9b7d6);
  rs.ambientGroundColor = Hex(0x6d6a5e);
  rs.fog = true;
  // Same colour as the sky's horizon, so distant ground fades into the sky instead of ending at a
  // visible edge.
  rs.fogColor = Hex(0xcfe6f5);
  rs.fogStartDistance = 30;
  rs.fogEndDistance = 120;
  rs.skyTopColor = Hex(0x3d8fe8);
  rs.skyHorizonColor = Hex(0xcfe6f5);
  rs.skyBottomColor = Hex(0xa8d0ea);

  Builder b;
  // Setting the low bit keeps the generator's state from being zero. Seeds 6 and 7 therefore give
  // the same layout, though the sparks still get the seed as passed.
  b.rng.s = o.seed | 1u;

  GameObject* sun = GameObject::Create("Directional Light");
  Light* light = sun->AddComponent<Light>();
  light->color = Hex(0xfff1dc);
  light->intensity = 0.72f;
  sun->transform()->setEulerAngles({48, -35, 0});

  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->setTag("MainCamera");
  Camera* cam = camGo->AddComponent<Camera>();
  cam->fieldOfView = 58;
  // Well past the fog's end at 120, so things are fully fogged before the far plane cuts them.
  cam->farClipPlane = 200;
  camGo->transform()->setPosition({0.5f, 4.6f, -7.4f});
  camGo->transform()->LookAt({0, 1.4f, 8});

  b.Terrain();
  b.Hero({0.1f, 0, -1.2f});

  // Targets on the path, the nearest one being cut.
  b.Barrel({-0.9f, 0, 5.5f});
  b.Barrel({1.5f, 0, 9.0f});
  b.Barrel({-1.2f, 0, 14.0f});
  // Seven coins 2.2 apart, from z = 18 to 31.2, swaying up to 0.6 to either side, each turned 12
  // degrees more than the one before.
  for (int i = 0; i < 7; ++i) b.Coin({0.6f * std::sin(float(i) * 0.7f), 1.1f, 18.0f + float(i) * 2.2f}, float(i) * 12);
  for (float z : {7.0f, 11.5f, 20.0f}) b.Bamboo({3.4f, 0, z});
  for (float z : {12.0f, 24.0f}) b.Bamboo({-3.6f, 0, z});

  // The valley's sides.
  for (int i = 0; i < 14; ++i) {
    float side = (i % 2) ? 1.0f : -1.0f;
    // The step of 5.2 is larger than the random 2, so plants keep their order along the valley and
    // the two sides stay evenly filled.
    float z = -2.0f + float(i) * 5.2f + b.rng.Range(0, 2);
    float x = side * b.rng.Range(5.0f, 9.5f);
    // Indices 2, 5, 8 and 11 become round trees; the other ten are tiered ones.
    if (i % 3 == 2) b.RoundTree({x, 0, z}, b.rng.Range(0.9f, 1.3f));
    else b.Tree({x, 0, z}, b.rng.Range(0.9f, 1.5f));
  }
  for (int i = 0; i < 8; ++i) {
    float side = (i % 2) ? -1.0f : 1.0f;
    b.Rock({side * b.rng.Range(3.4f, 5.0f), 0, b.rng.Range(0, 40)}, b.rng.Range(0.5f, 1.1f));
  }
  for (int i = 0; i < 6; ++i)
    b.Hill({(i % 2 ? 1.0f : -1.0f) * b.rng.Range(18, 34), -2.0f, 50.0f + float(i) * 14}, b.rng.Range(9, 15), i);
  b.Cloud({-9, 21, 52}, 1.6f);
  b.Cloud({12, 26, 70}, 2.0f);
  b.Cloud({2, 31, 95}, 2.4f);

  // More of the same until the asked number of lit objects stands.
  while (b.renderers < o.litObjects) {
    // The target counts renderers, not props: a rock adds one, a round tree three, a tiered tree
    // four or five. The total can thus end up to four over, and nothing is added when the fixed
    // scene already reaches it.
    float side = b.rng.Next() < 0.5f ? -1.0f : 1.0f;
    float z = b.rng.Range(-4, 110), x = side * b.rng.Range(4.5f, 30.0f);
    // Half rocks, three in ten tiered trees, the rest round trees.
    float pick = b.rng.Next();
    if (pick < 0.5f) b.Rock({x, 0, z}, b.rng.Range(0.4f, 1.2f));
    else if (pick < 0.8f) b.Tree({x, 0, z}, b.rng.Range(0.8f, 1.6f));
    else b.RoundTree({x, 0, z}, b.rng.Range(0.8f, 1.3f));
  }

  Showcase s;
  s.camera = cam;
  // Taken before the slash and sparks are made, so neither is included.
  s.meshRenderers = b.renderers;

  // The cut: a white slash across the first barrel, and sparks flying off it.
  GameObject* slashGo = GameObject::Create("Slash");
  LineRenderer* line = slashGo->AddComponent<LineRenderer>();
  for (int i = 0; i <= 16; ++i) {
    float t = float(i) / 16.0f;
    // Runs from (-2.6, 2.3, 5.0) to (1.0, 0.6, 4.4), bowed upwards by the sine. The middle is at
    // (-0.8, 1.95, 4.7), in front of the first barrel at z = 5.5.
    line->positions.push_back({-2.6f + 3.6f * t, 2.3f - 1.7f * t + std::sin(t * Mathf::PI) * 0.5f, 5.0f - t * 0.6f});
  }
  line->startWidth = 0.04f;
  line->endWidth = 0.34f;
  // Each key is a value and its place along the line. The thin tail starts invisible, and the
  // stroke is most opaque three quarters along.
  line->colorGradient.SetKeys({{Hex(0xbfe9ff), 0}, {Hex(0xffffff), 1}}, {{0.0f, 0}, {0.95f, 0.75f}, {0.8f, 1}});
  s.slash = line;

  if (o.particles > 0) {
    GameObject* fx = GameObject::Create("Sparks");
    fx->transform()->setPosition({-0.8f, 1.0f, 5.2f});
    ParticleSystem* ps = fx->AddComponent<ParticleSystem>();
    // Starting is left to Simulate or Play below, once the settings are filled in.
    ps->main.playOnAwake = false;
    ps->main.duration = 1.0f;
    ps->main.loop = !o.freezeEffects;
    ps->main.startLifetime = RangeF(0.6f, 1.0f);
    ps->main.startSpeed = RangeF(2.5f, 6.0f);
    ps->main.startSize = RangeF(0.07f, 0.16f);
    ps->main.startRotation = RangeF(0, 360);
    ps->main.startColor = Hex(0xfff3a0);
    ps->main.startColor2 = Hex(0xff9a2e);
    ps->main.gravityModifier = 0.6f;
    ps->main.maxParticles = o.particles;
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->shape.shapeType = ParticleSystemShapeType::Sphere;
    ps->shape.radius = 0.3f;
    ps->overLifetime.rotationSpeed = 240;
    ps->overLifetime.sizeEnabled = true;
    ps->overLifetime.size = LinearCurve(1.0f, 0.2f);
    ps->renderMode = ParticleSystemRenderMode::Mesh;
    ps->mesh = Primitives::Box();
    ps->randomSeed = o.seed;
    if (o.freezeEffects) {
      // For a still image, a single burst replaces the stream. At 0.22 seconds the sparks are in
      // mid-flight and none has expired, as the shortest life is 0.6.
      ps->emission.rateOverTime = 0;
      ps->emission.bursts = {{0, o.particles, 1, 0.1f}};
      ps->Simulate(0.22f);
    } else {
      // A steady stream that keeps about the asked number alive.
      ps->emission.rateOverTime = float(o.particles) / 0.8f;
      ps->Play();
    }
    s.sparks = ps;
  }
  return s;
}

}  // namespace eng
