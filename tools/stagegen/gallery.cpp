// The gallery room is a hall of prizes: a dark violet hall with a polished
// checkered floor, gold pilasters and red drapes, each page a raised dais
// with a carpet up to its lead skin, and every skin on a lit pedestal under
// its own soft spotlight, with motes of gold drifting in the beams.
#include "tools/stagegen/gallery.h"

#include <cmath>

#include "engine/core/camera.h"
#include "engine/physics/collider.h"
#include "engine/render/default_assets.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "game/frame/settings/game_settings.h"
#include "game/gallery/gallery_camera.h"
#include "game/gallery/gallery_chest.h"
#include "game/gallery/gallery_controller.h"
#include "game/gallery/gallery_model.h"
#include "game/gallery/gallery_skin.h"
#include "game/gallery/pedestal.h"
#include "game/skins/skin_base.h"
#include "game/stage/particle_emitter.h"
#include "game/stage/shaker.h"
#include "game/ui/tween/tween_position.h"
#include "game/ui/widgets/camera_scaler.h"

namespace stagegen {

namespace {

using eng::PrimitiveType;
using L = Orvane::GameSettings::eLayer;

// The hall lies well below the stages, so that nothing of a stage shows.
const Vector3 kHallPosition{0, -120, 0};
// Pages stand this far apart on the carousel.
constexpr float kPageSpacing = 12.0f;
// The page's area: the lead at the back, the others toward the front.
constexpr float kLeft = -1.7f, kRight = 1.7f, kTop = 4.2f, kBottom = -1.5f;
constexpr float kCameraFov = 60.0f;
// High enough and steep enough that a skin at the front never hides the
// one behind it on the same side: each back skin's feet show above the head
// of the skin in front.
const Vector3 kOverview{0, 8.0f, -7.0f};
const Vector3 kCameraAngles{38, 0, 0};

const Color kWall = Hex(0x2a2152), kWallDark = Hex(0x1c1638), kGold = Hex(0xffc94a), kGoldDeep = Hex(0xc98a1e),
            kVelvet = Hex(0xb3203c), kVelvetDark = Hex(0x7a1228), kMarble = Hex(0x3b2f66), kMarbleLight = Hex(0x54448a),
            kPlinth = Hex(0xf2eefa), kPlinthShade = Hex(0xcfc6e6);

// A beam of light from above: additive, brightest near the lamp.
std::shared_ptr<eng::Mesh> BeamMesh(Library& lib) {
  if (auto m = lib.FindMesh("Meshes/Gallery/Beam")) return m;
  MeshBuilder b;
  const int n = 18;
  const float top = 5.5f, r0 = 0.16f, r1 = 0.95f;
  for (int i = 0; i < n; ++i) {
    const float a0 = 2 * float(M_PI) * float(i) / float(n), a1 = 2 * float(M_PI) * float(i + 1) / float(n);
    const Vector3 t0{r0 * std::cos(a0), top, r0 * std::sin(a0)}, t1{r0 * std::cos(a1), top, r0 * std::sin(a1)};
    const Vector3 b0{r1 * std::cos(a0), 0, r1 * std::sin(a0)}, b1{r1 * std::cos(a1), 0, r1 * std::sin(a1)};
    const Color hi(1.0f, 0.93f, 0.72f, 0.16f), lo(1.0f, 0.9f, 0.6f, 0.03f);
    b.Triangle(t0, b0, b1, lo);
    b.Triangle(t0, b1, t1, lo);
    // The lamp end of each face glows more than the floor end.
    auto& c = b.colors();
    c[c.size() - 6] = hi;
    c[c.size() - 3] = hi;
    c[c.size() - 1] = hi;
  }
  return lib.AddMesh("Meshes/Gallery/Beam", b);
}

// A soft pool of light on the floor.
std::shared_ptr<eng::Mesh> GlowMesh(Library& lib) {
  if (auto m = lib.FindMesh("Meshes/Gallery/Glow")) return m;
  MeshBuilder b;
  const int n = 24;
  const float r = 1.15f;
  for (int i = 0; i < n; ++i) {
    const float a0 = 2 * float(M_PI) * float(i) / float(n), a1 = 2 * float(M_PI) * float(i + 1) / float(n);
    b.Triangle({0, 0, 0}, {r * std::cos(a1), 0, r * std::sin(a1)}, {r * std::cos(a0), 0, r * std::sin(a0)},
               Color(1.0f, 0.9f, 0.6f, 0.0f));
    b.colors()[b.colors().size() - 3] = Color(1.0f, 0.92f, 0.65f, 0.35f);
  }
  return lib.AddMesh("Meshes/Gallery/Glow", b);
}

std::shared_ptr<eng::Material> Additive(Library& lib) {
  return lib.Mat("Materials/Gallery/Light", Color::white(), {0, 0, 0, 1}, "Orvane/Vertex Color Additive");
}

// The plinth a character stands on: a white drum on a dark step, gold rims.
std::shared_ptr<eng::Mesh> CharacterBaseMesh(Library& lib) {
  if (auto m = lib.FindMesh("Meshes/Gallery/CharacterBase")) return m;
  MeshBuilder b;
  auto cyl = eng::Primitives::Cylinder(0.5f, 2.0f, 20);
  b.Add(*cyl, {0, 0.05f, 0}, {1.45f, 0.05f, 1.45f}, {0, 0, 0}, kWallDark);
  b.Add(*cyl, {0, 0.13f, 0}, {1.34f, 0.03f, 1.34f}, {0, 0, 0}, kGoldDeep);
  b.Add(*cyl, {0, 0.28f, 0}, {1.18f, 0.12f, 1.18f}, {0, 0, 0}, kPlinthShade);
  b.Add(*cyl, {0, 0.39f, 0}, {1.24f, 0.025f, 1.24f}, {0, 0, 0}, kGold);
  b.Add(*cyl, {0, 0.415f, 0}, {1.16f, 0.01f, 1.16f}, {0, 0, 0}, kPlinth);
  return lib.AddMesh("Meshes/Gallery/CharacterBase", b);
}

// The stand a weapon floats over: a slim fluted column with a glowing bowl.
std::shared_ptr<eng::Mesh> WeaponBaseMesh(Library& lib) {
  if (auto m = lib.FindMesh("Meshes/Gallery/WeaponBase")) return m;
  MeshBuilder b;
  auto cyl = eng::Primitives::Cylinder(0.5f, 2.0f, 8);
  b.Add(*cyl, {0, 0.05f, 0}, {1.1f, 0.05f, 1.1f}, {0, 0, 0}, kWallDark);
  b.Add(*cyl, {0, 0.13f, 0}, {0.8f, 0.04f, 0.8f}, {0, 0, 0}, kGoldDeep);
  b.Add(*cyl, {0, 0.5f, 0}, {0.36f, 0.34f, 0.36f}, {0, 22.5f, 0}, kPlinth);
  b.Add(*cyl, {0, 0.86f, 0}, {0.7f, 0.03f, 0.7f}, {0, 0, 0}, kGold);
  b.Add(*eng::Primitives::Cone(0.5f, 1.0f, 16), {0, 0.96f, 0}, {0.8f, -0.18f, 0.8f}, {0, 0, 0}, kPlinthShade);
  return lib.AddMesh("Meshes/Gallery/WeaponBase", b);
}

// A padlock facing the camera: shackle, body, keyhole and the lines that
// open into cracks when the lock is about to give way.
std::shared_ptr<eng::Mesh> LockMesh(Library& lib) {
  if (auto m = lib.FindMesh("Meshes/Gallery/Lock")) return m;
  MeshBuilder b;
  const Color steel = Hex(0xd7deea), shade = Hex(0x8d97ab), hole = Hex(0x232033);
  b.Add(*eng::Primitives::Torus(0.5f, 0.1f, 20, 8), {0, 0.3f, 0}, {0.55f, 0.55f, 0.7f}, {90, 0, 0}, shade);
  b.Add(*eng::Primitives::RoundedBox({1, 1, 1}, 0.18f, 2), {0, 0, 0}, {0.66f, 0.56f, 0.24f}, {0, 0, 0}, steel);
  b.Add(*eng::Primitives::Cylinder(0.5f, 2.0f, 12), {0, 0.04f, -0.125f}, {0.12f, 0.01f, 0.12f}, {90, 0, 0}, hole);
  b.Add(eng::PrimitiveType::Cube, {0, -0.07f, -0.125f}, {0.05f, 0.14f, 0.02f}, {0, 0, 0}, hole);
  b.Add(eng::PrimitiveType::Cube, {-0.17f, 0.1f, -0.122f}, {0.02f, 0.22f, 0.01f}, {0, 0, 28}, shade);
  b.Add(eng::PrimitiveType::Cube, {0.19f, -0.1f, -0.122f}, {0.02f, 0.2f, 0.01f}, {0, 0, -35}, shade);
  return lib.AddMesh("Meshes/Gallery/Lock", b);
}

// One page's dais: a low stage with gold edging and a carpet up to the lead.
std::shared_ptr<eng::Mesh> DaisMesh(Library& lib) {
  if (auto m = lib.FindMesh("Meshes/Gallery/Dais")) return m;
  MeshBuilder b;
  const float cz = (kTop + kBottom) * 0.5f, depth = kTop - kBottom + 2.6f, width = kRight - kLeft + 2.8f;
  b.Add(*eng::Primitives::RoundedBox({1, 1, 1}, 0.08f, 2), {0, -0.12f, cz}, {width, 0.24f, depth}, {0, 0, 0},
        kMarbleLight);
  b.Add(eng::PrimitiveType::Cube, {0, -0.2f, cz}, {width + 0.1f, 0.06f, depth + 0.1f}, {0, 0, 0}, kGoldDeep);
  b.Add(eng::PrimitiveType::Cube, {0, 0.005f, cz - 0.6f}, {1.3f, 0.01f, depth - 1.2f}, {0, 0, 0}, kVelvet);
  b.Add(eng::PrimitiveType::Cube, {-0.66f, 0.008f, cz - 0.6f}, {0.06f, 0.012f, depth - 1.2f}, {0, 0, 0}, kGold);
  b.Add(eng::PrimitiveType::Cube, {0.66f, 0.008f, cz - 0.6f}, {0.06f, 0.012f, depth - 1.2f}, {0, 0, 0}, kGold);
  // Gold posts with velvet ropes along the front edge.
  const float front = cz - depth * 0.5f + 0.25f;
  for (float x : {-width * 0.5f + 0.3f, -0.9f, 0.9f, width * 0.5f - 0.3f}) {
    b.Add(*eng::Primitives::Cylinder(0.5f, 2.0f, 10), {x, 0.32f, front}, {0.07f, 0.32f, 0.07f}, {0, 0, 0}, kGold);
    b.Add(*eng::Primitives::Sphere(0.5f, 10, 6), {x, 0.68f, front}, Vector3(0.13f), {0, 0, 0}, kGold);
  }
  for (auto [x0, x1] : {std::pair{-width * 0.5f + 0.3f, -0.9f}, std::pair{0.9f, width * 0.5f - 0.3f}}) {
    const int steps = 6;
    for (int i = 0; i < steps; ++i) {
      const float t0 = float(i) / steps, t1 = float(i + 1) / steps;
      const float y0 = 0.58f - 0.14f * std::sin(t0 * float(M_PI)), y1 = 0.58f - 0.14f * std::sin(t1 * float(M_PI));
      const Vector3 a{x0 + (x1 - x0) * t0, y0, front}, c{x0 + (x1 - x0) * t1, y1, front};
      const Vector3 mid = (a + c) * 0.5f, d = c - a;
      const float len = std::sqrt(d.x * d.x + d.y * d.y);
      const float ang = std::atan2(d.y, d.x) * 180.0f / float(M_PI);
      b.Add(eng::PrimitiveType::Cube, mid, {len + 0.02f, 0.05f, 0.05f}, {0, 0, ang}, kVelvet);
    }
  }
  return lib.AddMesh("Meshes/Gallery/Dais", b);
}

// The hall: floor tiles, back wall with arched niches and pilasters, drapes.
std::shared_ptr<eng::Mesh> HallMesh(Library& lib) {
  if (auto m = lib.FindMesh("Meshes/Gallery/Hall")) return m;
  MeshBuilder b;
  const float tile = 1.5f;
  for (int ix = -16; ix < 16; ++ix)
    for (int iz = -10; iz < 8; ++iz) {
      const Color c = (ix + iz) % 2 == 0 ? kMarble : Shade(kMarble, 0.82f);
      b.Add(eng::PrimitiveType::Cube, {(float(ix) + 0.5f) * tile, -0.36f, (float(iz) + 0.5f) * tile},
            {tile, 0.02f, tile}, {0, 0, 0}, c);
    }
  b.Add(eng::PrimitiveType::Cube, {0, -0.5f, 0}, {60, 0.2f, 40}, {0, 0, 0}, kWallDark);
  const float wallZ = 8.0f;
  b.Add(eng::PrimitiveType::Cube, {0, 5.0f, wallZ + 0.2f}, {60, 11.0f, 0.4f}, {0, 0, 0}, kWall);
  b.Add(eng::PrimitiveType::Cube, {0, 0.0f, wallZ - 0.05f}, {60, 0.7f, 0.3f}, {0, 0, 0}, kWallDark);
  b.Add(eng::PrimitiveType::Cube, {0, 0.4f, wallZ - 0.12f}, {60, 0.08f, 0.2f}, {0, 0, 0}, kGoldDeep);
  b.Add(eng::PrimitiveType::Cube, {0, 7.6f, wallZ - 0.15f}, {60, 0.35f, 0.3f}, {0, 0, 0}, kGold);
  for (int i = -5; i <= 5; ++i) {
    const float x = float(i) * 4.0f;
    // An arched niche between two pilasters.
    b.Add(eng::PrimitiveType::Cube, {x + 2.0f, 3.0f, wallZ - 0.02f}, {2.2f, 4.6f, 0.1f}, {0, 0, 0}, kWallDark);
    b.Add(*eng::Primitives::Cylinder(0.5f, 2.0f, 20), {x + 2.0f, 5.3f, wallZ - 0.02f}, {2.2f, 0.05f, 2.2f},
          {90, 0, 0}, kWallDark);
    b.Add(*eng::Primitives::Torus(0.5f, 0.05f, 24, 6), {x + 2.0f, 5.3f, wallZ - 0.08f}, {2.3f, 2.3f, 2.3f},
          {90, 0, 0}, kGoldDeep);
    b.Add(eng::PrimitiveType::Cube, {x, 3.6f, wallZ - 0.2f}, {0.5f, 7.4f, 0.3f}, {0, 0, 0}, Shade(kWall, 1.25f));
    b.Add(eng::PrimitiveType::Cube, {x, 0.35f, wallZ - 0.25f}, {0.7f, 0.5f, 0.4f}, {0, 0, 0}, kGoldDeep);
    b.Add(eng::PrimitiveType::Cube, {x, 7.2f, wallZ - 0.25f}, {0.7f, 0.4f, 0.4f}, {0, 0, 0}, kGold);
  }
  // Drapes gathered high across the wall, falling at the sides of each page.
  for (int i = -12; i <= 12; ++i) {
    const float x = float(i) * 2.0f;
    b.Add(*eng::Primitives::Sphere(0.5f, 12, 8), {x, 8.3f, wallZ - 0.6f}, {2.3f, 1.0f, 0.6f}, {0, 0, 0},
          i % 2 == 0 ? kVelvet : kVelvetDark);
  }
  for (int page = -2; page <= 2; ++page)
    for (float side : {-1.0f, 1.0f}) {
      const float x = float(page) * kPageSpacing + side * 5.2f;
      for (int f = 0; f < 4; ++f)
        b.Add(*eng::Primitives::Cylinder(0.5f, 2.0f, 10), {x + side * float(f) * 0.32f, 4.0f, wallZ - 0.7f},
              {0.42f, 4.6f, 0.42f}, {0, 0, 0}, f % 2 == 0 ? kVelvet : kVelvetDark);
      b.Add(*eng::Primitives::Torus(0.5f, 0.08f, 16, 6), {x + side * 0.5f, 3.2f, wallZ - 0.7f}, {1.5f, 1.0f, 0.7f},
            {0, 0, 0}, kGold);
    }
  return lib.AddMesh("Meshes/Gallery/Hall", b);
}

// Gold motes drifting up through the light.
void Motes(eng::GameObject* g) {
  auto* ps = g->AddComponent<eng::ParticleSystem>();
  ps->main.loop = true;
  ps->main.duration = 4;
  ps->main.playOnAwake = true;
  ps->main.startLifetime = eng::RangeF(3.0f, 5.0f);
  ps->main.startSpeed = eng::RangeF(0.05f, 0.25f);
  ps->main.startSize = eng::RangeF(0.03f, 0.07f);
  ps->main.startColor = Color(1.0f, 0.86f, 0.45f, 0.9f);
  ps->main.startColor2 = Color(1.0f, 1.0f, 0.9f, 0.7f);
  ps->main.gravityModifier = -0.01f;
  ps->main.simulationSpace = eng::ParticleSystemSimulationSpace::World;
  ps->main.maxParticles = 90;
  ps->emission.rateOverTime = 18;
  ps->shape.shapeType = eng::ParticleSystemShapeType::Box;
  ps->shape.boxSize = {8, 4, 6};
  ps->overLifetime.colorEnabled = true;
  ps->overLifetime.color.SetKeys({{Color::white(), 0}, {Color::white(), 1}}, {{0, 0}, {1, 0.3f}, {0, 1}});
  ps->sharedMaterials = {eng::DefaultAssets::FindMaterial("Default-Particle")};
}

// Where the camera stands to see a point `height` above a pedestal from
// `distance` away, looking down at the overview's angle.
Vector3 FocusPoint(float height, float distance) {
  const float pitch = kCameraAngles.x * float(M_PI) / 180.0f;
  return {0, height + distance * std::sin(pitch), -distance * std::cos(pitch)};
}

eng::Json SkinTemplate(Library& lib) {
  eng::GameObject* root = Root("GallerySkin");
  eng::GameObject* pedestalObject = Child(root, "Pedestal");
  auto white = lib.VertexLit();
  eng::GameObject* charaBase = Part(pedestalObject, "CharacterBase", CharacterBaseMesh(lib), white, {0, 0, 0}, {1, 1, 1});
  eng::GameObject* weaponBase = Part(pedestalObject, "WeaponBase", WeaponBaseMesh(lib), white, {0, 0, 0}, {1, 1, 1});
  Part(pedestalObject, "Glow", GlowMesh(lib), Additive(lib), {0, 0.43f, 0}, {1, 1, 1});
  Part(pedestalObject, "Beam", BeamMesh(lib), Additive(lib), {0, 0.43f, 0}, {1, 1, 1});
  eng::GameObject* lockRoot = Child(pedestalObject, "Lock", {0, 1.0f, -0.85f});
  eng::GameObject* lockModel = Part(lockRoot, "Padlock", LockMesh(lib), lib.Mat("Materials/Gallery/Lock", Hex(0xffffff)),
                                    {0, 0, 0}, {1, 1, 1});
  auto* shaker = lockRoot->AddComponent<Orvane::Shaker>();
  shaker->_magnitude = {0.025f, 0.018f, 0};
  shaker->_duration = 0.25f;
  shaker->_play_type = Orvane::Shaker::ePlayType::Loop;
  eng::GameObject* unlockAt = Child(pedestalObject, "UnlockEffect", {0, 1.05f, -0.95f});
  auto* pedestal = pedestalObject->AddComponent<Orvane::Pedestal>();
  pedestal->_weaponPedestalRoot = weaponBase->transform();
  pedestal->_charaSkinPedestalRoot = charaBase->transform();
  pedestal->_lockObjectRoot = lockRoot->transform();
  pedestal->_unlock_effect_root = unlockAt->transform();
  pedestal->_shaker = shaker;
  pedestal->_lock_renderer = lockModel->GetComponent<eng::Renderer>();

  eng::GameObject* weaponRoot = Child(root, "WeaponRoot", {0, 1.55f, 0});
  eng::GameObject* characterRoot = Child(root, "CharacterRoot", {0, 0.42f, 0});
  // The camera keeps its downward look when it flies to a skin, so each point
  // lies back along that look from the skin's middle. The lead, larger and
  // behind its lock, is seen from further back than the others.
  eng::GameObject* normalPoint = Child(root, "NormalCameraPoint", FocusPoint(1.4f, 5.4f));
  eng::GameObject* topPoint = Child(root, "TopCameraPoint", FocusPoint(1.25f, 4.6f));
  auto collider = [&](const char* name, Vector3 size) {
    eng::GameObject* g = Child(root, name);
    auto* box = g->AddComponent<eng::BoxCollider>();
    box->setSize(size);
    box->setCenter({0, size.y * 0.5f, 0});
    return g;
  };
  eng::GameObject* normalCollider = collider("NormalCollider", {1.5f, 3.0f, 1.8f});
  eng::GameObject* topCollider = collider("TopCollider", {1.3f, 2.6f, 1.3f});
  eng::GameObject* weaponFx = Child(root, "WeaponEffectPosition", {0, 1.9f, -0.2f});
  eng::GameObject* charaFx = Child(root, "CharacterEffectPosition", {0, 1.4f, -0.2f});

  auto* skin = root->AddComponent<Orvane::GallerySkin>();
  skin->_pedestal = pedestal;
  skin->_weapon_root = weaponRoot->transform();
  skin->_character_root = characterRoot->transform();
  skin->_normal_camera_point = normalPoint->transform();
  skin->_top_camera_point = topPoint->transform();
  skin->_normal_collider = normalCollider->transform();
  skin->_top_collider = topCollider->transform();
  skin->_weapon_effect_position = weaponFx->transform();
  skin->_character_effect_position = charaFx->transform();
  return SaveAndDestroy(root);
}

eng::Json BrightEffect() {
  eng::GameObject* root = Root("EffectGalleryBright");
  auto burst = [&](eng::GameObject* g, int count, float speed0, float speed1, float size0, float size1, Color color,
                   Color color2) {
    auto* ps = g->AddComponent<eng::ParticleSystem>();
    ps->main.loop = false;
    ps->main.duration = 0.6f;
    ps->main.playOnAwake = false;
    ps->main.startLifetime = eng::RangeF(0.5f, 0.95f);
    ps->main.startSpeed = eng::RangeF(speed0, speed1);
    ps->main.startSize = eng::RangeF(size0, size1);
    ps->main.startColor = color;
    ps->main.startColor2 = color2;
    ps->main.simulationSpace = eng::ParticleSystemSimulationSpace::World;
    ps->main.gravityModifier = 0.15f;
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {eng::ParticleBurst{0, count, 1, 0.1f}};
    ps->shape.shapeType = eng::ParticleSystemShapeType::Sphere;
    ps->shape.radius = 0.25f;
    ps->overLifetime.sizeEnabled = true;
    ps->overLifetime.size = eng::LinearCurve(1, 0);
    ps->overLifetime.drag = 1.5f;
    ps->sharedMaterials = {eng::DefaultAssets::FindMaterial("Default-Particle")};
    return ps;
  };
  // The sparks on the root, the flash below them: playing the root plays both.
  auto* sparks = burst(root, 46, 2.0f, 4.5f, 0.06f, 0.14f, Color(1.0f, 0.84f, 0.3f, 1), Color(1, 1, 0.92f, 1));
  auto* flash = burst(Child(root, "Flash"), 6, 0.0f, 0.3f, 0.9f, 1.6f, Color(1.0f, 0.95f, 0.7f, 0.55f), Color(1, 1, 1, 0.4f));
  flash->main.startLifetime = eng::RangeF(0.25f, 0.4f);
  auto* emitter = root->AddComponent<Orvane::ParticleEmitter>();
  emitter->_particle = sparks;
  return SaveAndDestroy(root);
}

eng::Json Room(Library& lib) {
  eng::GameObject* root = Root("Gallery");
  root->transform()->localPosition = kHallPosition;
  auto white = lib.VertexLit();
  Part(root, "Hall", HallMesh(lib), white, {0, 0, 0}, {1, 1, 1});
  eng::GameObject* light = Child(root, "GalleryLight", {0, 8, -4}, {52, -18, 0});
  auto* sun = light->AddComponent<eng::Light>();
  sun->color = Hex(0xfff1dc);
  // The only light object of the game: while the hall is open it stands in
  // for the world's sun. Soft enough, over the world's ambient, that white
  // plinths and gold figures keep their shading instead of burning out.
  sun->intensity = 0.9f;
  Motes(Child(root, "Motes", {0, 2.5f, 1.5f}));

  eng::GameObject* carousel = Child(root, "Chests");
  auto* next = carousel->AddComponent<Orvane::Tween_Position>();
  next->_group_name = "next";
  next->_from = {0, 0, 0};
  next->_to = {-kPageSpacing, 0, 0};
  next->_duration = 0.45f;
  next->setEnabled(false);
  auto* prev = carousel->AddComponent<Orvane::Tween_Position>();
  prev->_group_name = "prev";
  prev->_from = {0, 0, 0};
  prev->_to = {kPageSpacing, 0, 0};
  prev->_duration = 0.45f;
  prev->setEnabled(false);

  Orvane::GalleryChest* chests[3] = {};
  eng::GameObject* roots[3] = {};
  const char* rootNames[3] = {"PrevChestRoot", "CurrentChestRoot", "NextChestRoot"};
  const char* chestNames[3] = {"PrevChest", "CurrentChest", "NextChest"};
  for (int i = 0; i < 3; ++i) {
    roots[i] = Child(carousel, rootNames[i], {float(i - 1) * kPageSpacing, 0, 0});
    eng::GameObject* chest = Child(roots[i], chestNames[i]);
    Part(chest, "Dais", DaisMesh(lib), white, {0, 0, 0}, {1, 1, 1});
    eng::GameObject* tl = Child(chest, "TopLeft", {kLeft, 0, kTop});
    eng::GameObject* br = Child(chest, "BottomRight", {kRight, 0, kBottom});
    auto* c = chest->AddComponent<Orvane::GalleryChest>();
    c->_top_left = tl->transform();
    c->_bottom_right = br->transform();
    chests[i] = c;
  }
  eng::GameObject* park = Child(root, "Park", {0, -40, 0});
  eng::GameObject* overview = Child(root, "CameraPoint", kOverview, kCameraAngles);
  eng::GameObject* camObject = Child(root, "GalleryCamera", kOverview, kCameraAngles);
  auto* camera = camObject->AddComponent<eng::Camera>();
  camera->fieldOfView = kCameraFov;
  camera->nearClipPlane = 0.1f;
  camera->farClipPlane = 80;
  camera->clearFlags = eng::CameraClearFlags::SolidColor;
  camera->backgroundColor = kWallDark;
  camera->cullingMask = ~(1 << int(L::UI));
  auto* scaler = camObject->AddComponent<Orvane::CameraScaler>();
  scaler->_camera = camera;
  scaler->_target_resolution = {1080, 1920};
  scaler->_default_size = kCameraFov;
  auto* galleryCamera = camObject->AddComponent<Orvane::GalleryCamera>();
  galleryCamera->_gallery_camera = camera;

  auto* model = root->AddComponent<Orvane::Gallery_Model>();
  model->_prevChestRoot = roots[0]->transform();
  model->_currentChestRoot = roots[1]->transform();
  model->_nextChestRoot = roots[2]->transform();
  model->_prevChest = chests[0];
  model->_currentChest = chests[1];
  model->_nextChest = chests[2];
  model->_unuseRoot = park->transform();
  model->_gallery_camera = galleryCamera;
  model->_camera_point = overview->transform();
  model->_tweens = {next, prev};
  auto* controller = root->AddComponent<Orvane::GalleryController>();
  controller->_gallery_model = model;
  return SaveAndDestroy(root);
}

}  // namespace

void WriteGallery(Library& lib) {
  // The gold of upgraded skins, on stages and in the hall alike: deep enough
  // that only the faces toward the light reach full yellow, so a gold figure
  // keeps its shape instead of glaring as one flat patch.
  lib.Mat(Orvane::SkinBase::kGoldMaterialPath, Hex(0xd99a2b), Hex(0x1e1200));
  // The cracked lock: hot orange light through the fractures.
  lib.Mat(Orvane::Pedestal::kBreakMaterialPath, Hex(0xff9a5a), Hex(0x7a2a00));
  lib.Write("Prefabs/Gallery/GallerySkin.prefab.json", SkinTemplate(lib));
  lib.Write("Prefabs/Gallery/EffectGalleryBright.prefab.json", BrightEffect());
  lib.Write("Prefabs/Gallery/Gallery.prefab.json", Room(lib));
  eng::Json pools = eng::Json::array({
      {{"prefab", "Gallery"}, {"is_enable_multi_instance", false}},
      {{"prefab", "GallerySkin"}, {"is_enable_multi_instance", true}},
      {{"prefab", "EffectGalleryBright"}, {"is_enable_multi_instance", true}},
      {{"prefab", "Canvas_Gallery"}, {"is_enable_multi_instance", false}},
  });
  lib.Write("Prefabs/Gallery/GalleryPools.json", {{"pools", pools}});
}

}  // namespace stagegen
