/*
 * Builds the prefab documents for enemy projectiles, one per world and bullet kind, and the guns
 * that fire them. WriteBullets drives the first half: a builder assembles a temporary object tree,
 * SaveAndDestroy turns it into JSON, and the library writes it under a path made from kind and
 * world. Solid bullets are built in a fixed order (root, bullet component, mesh, wiring, then
 * effects) because later steps look up components added earlier. The other half serves stage
 * enemies: ChooseBulletId picks an id, ArmEnemy prepares the figure, AddGun attaches the gun, and
 * FinishGuns completes the saved JSON.
 */
#include "tools/stagegen/bullets.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/default_assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "game/cutting/cut_target.h"
#include "game/cutting/splat_effect.h"
#include "game/opponents/bullets/bullet.h"
#include "game/opponents/bullets/bullet_bomb.h"
#include "game/opponents/bullets/bullet_group.h"
#include "game/opponents/bullets/bullet_obstacle_splash.h"
#include "game/opponents/bullets/gimmicks/gimmick_obstacle_splash.h"
#include "game/opponents/bullets/gun.h"
#include "game/stage/particle_emitter.h"
#include "game/ui/tween/tween_position.h"
#include "game/ui/tween/tween_rotation.h"

namespace stagegen {

using eng::PrimitiveType;
using namespace bullets_detail;

// Each kind owns a block of ten numbers and the world picks the place in it: GroupRing (10) in
// world 2 gives 103. Numbers stay unique for worlds 0 to 9; world 10 would run into the next
// kind's block.
int TemplateNumber(BulletKind kind, int world) { return 10 * int(kind) + world + 1; }

// Ids up to GroupBomb are the kind plus one, but Heavy breaks the pattern (id 44, kind 12), so the
// mapping is spelled out instead of computed. A new id needs a case here, or it is treated as
// plain by CutsOfId and AddGun too.
BulletKind KindOfId(int id) {
  switch (id) {
    case BulletId::Plain: return BulletKind::Plain;
    case BulletId::Bomb: return BulletKind::Bomb;
    case BulletId::GroupLine: return BulletKind::GroupLine;
    case BulletId::Splash: return BulletKind::Splash;
    case BulletId::SlashAngle: return BulletKind::SlashAngle;
    case BulletId::NumberSlash: return BulletKind::NumberSlash;
    case BulletId::Shuriken: return BulletKind::Shuriken;
    case BulletId::Barrier: return BulletKind::Barrier;
    case BulletId::ChestKey: return BulletKind::ChestKey;
    case BulletId::GroupV: return BulletKind::GroupV;
    case BulletId::GroupRing: return BulletKind::GroupRing;
    case BulletId::GroupBomb: return BulletKind::GroupBomb;
    case BulletId::Heavy: return BulletKind::Heavy;
    default: return BulletKind::Plain;  // the spare ids fire the plain bullet
  }
}

// The group counts repeat the number of points Group() creates for each formation (3, 5, 4 and 3).
// Change both together, or the wave's count no longer matches the bullets in the formation. AddGun
// also takes a result above 1 as the sign of a group.
int CutsOfId(int id) {
  switch (KindOfId(id)) {
    case BulletKind::GroupLine: return 3;
    case BulletKind::GroupV: return 5;
    case BulletKind::GroupRing: return 4;
    case BulletKind::GroupBomb: return 3;
    default: return 1;
  }
}

namespace bullets_detail {

// The number is padded to three digits, so Plain in world 0 becomes Bullet001. The builders here
// name their root objects from the same TemplateNumber, which keeps object name and file name
// equal.
std::string TemplatePath(BulletKind kind, int world) {
  return fmt::format("AssetBundles/InApp/Part/Bullet/Kind/Bullet{:03}.prefab.json", TemplateNumber(kind, world));
}

// The collider, body and cut target made here are what SetBody and Wire look up later, so this has
// to come first for a solid bullet. Formations do not use it; their root has no collider of its
// own.
eng::GameObject* BulletRoot(const std::string& name, const std::string& tag, float radius) {
  eng::GameObject* root = Root(name);
  root->setLayer(kCutLayer);
  root->setTag(tag);
  auto* body = root->AddComponent<eng::Rigidbody>();
  body->setUseGravity(false);
  body->setMass(0.2f);
  auto* sphere = root->AddComponent<eng::SphereCollider>();
  sphere->setRadius(radius);
  sphere->setIsTrigger(true);
  root->AddComponent<Orvane::CutTarget>();
  return root;
}

void SetBody(Library& lib, eng::GameObject* part, const std::string& mesh_path, const MeshBuilder& b) {
  // A mesh already stored under this path is reused and the builder's contents are ignored. The
  // path must therefore differ whenever the shape does, which is why callers put the kind and
  // world number into it.
  auto mesh = lib.FindMesh(mesh_path);
  if (!mesh) mesh = lib.AddMesh(mesh_path, b);
  part->AddComponent<eng::MeshFilter>()->sharedMesh = mesh;
  part->AddComponent<eng::MeshRenderer>()->sharedMaterials = {lib.VertexLit()};
  // The search starts at the part and goes up, so it finds the root's cut target whether the mesh
  // sits on the root or on a child. Each call repoints that target, so the last part given a body
  // is the one that gets cut.
  if (auto* target = part->GetComponentInParent<Orvane::CutTarget>(true)) {
    target->_target = part->transform();
    target->_cut_material = lib.Mat("Materials/Bullets/Cut", Hex(0xfff2d0));
  }
}

// Call this after SetBody, since the renderer is looked up on `model` and would be missing before.
// The collider is taken from the root alone; failure colliders sit on children and so cannot be
// picked up by mistake.
void Wire(Orvane::BulletBase* bullet, eng::GameObject* model) {
  eng::GameObject* root = bullet->gameObject();
  bullet->_collider = root->GetComponent<eng::Collider>();
  bullet->_self_rb = root->GetComponent<eng::Rigidbody>();
  if (model) bullet->_renderer = model->GetComponent<eng::MeshRenderer>();
}

namespace {

// Sets up a one-shot puff that does not start by itself; a ParticleEmitter is given the system to
// play. Speed, size and life are upper limits with a random spread below them: a life of 0.5 gives
// particles lasting 0.3 to 0.5 seconds.
eng::ParticleSystem* Burst(eng::GameObject* g, const Color& a, const Color& b, int count, float speed, float size,
                           float life) {
  auto* ps = g->AddComponent<eng::ParticleSystem>();
  ps->main.loop = false;
  ps->main.duration = life;
  ps->main.playOnAwake = false;
  ps->main.startLifetime = eng::RangeF(life * 0.6f, life);
  ps->main.startSpeed = eng::RangeF(speed * 0.5f, speed);
  ps->main.startSize = eng::RangeF(size * 0.6f, size);
  ps->main.startColor = a;
  ps->main.startColor2 = b;
  ps->main.gravityModifier = 0.4f;
  ps->main.simulationSpace = eng::ParticleSystemSimulationSpace::World;
  ps->main.maxParticles = count * 2;
  // With no steady rate, every particle comes from the single burst at time zero.
  ps->emission.rateOverTime = 0;
  ps->emission.bursts = {eng::ParticleBurst{0, count, 1, 0.1f}};
  ps->shape.shapeType = eng::ParticleSystemShapeType::Sphere;
  ps->shape.radius = 0.15f;
  ps->overLifetime.colorEnabled = true;
  // The colour keys are white so the start colours show unchanged; only the alpha works, staying
  // full for 60% of the life and then fading to nothing.
  ps->overLifetime.color.SetKeys({{Color::white(), 0}, {Color::white(), 1}}, {{1, 0}, {1, 0.6f}, {0, 1}});
  ps->overLifetime.sizeEnabled = true;
  ps->overLifetime.size = eng::LinearCurve(1.0f, 0.3f);
  ps->sharedMaterials = {eng::DefaultAssets::FindMaterial("Default-Particle")};
  return ps;
}

}  // namespace

void AddDefeatEffect(eng::GameObject* root, const Color& a, const Color& b) {
  eng::GameObject* g = Child(root, "DefeatEffect");
  auto* ps = Burst(g, a, b, 16, 3.0f, 0.16f, 0.5f);
  auto* emitter = g->AddComponent<Orvane::ParticleEmitter>();
  emitter->_particle = ps;
  // The bullet component must already be on the root. If no DefeatObjectBase is found, the child
  // is still created but nothing refers to it.
  if (auto* d = root->GetComponent<Orvane::DefeatObjectBase>()) d->_defeat_effect = emitter;
}

void AddTrail(eng::GameObject* root, const Color& c, float width) {
  eng::GameObject* g = Child(root, "Trail");
  auto* trail = g->AddComponent<eng::TrailRenderer>();
  trail->time = 0.25f;
  trail->startWidth = width;
  trail->endWidth = 0.0f;
  trail->minVertexDistance = 0.05f;
  trail->colorGradient.SetKeys({{c, 0}, {Color::white(), 1}}, {{0.7f, 0}, {0, 1}});
  trail->sharedMaterials = {eng::DefaultAssets::FindMaterial("Default-Particle")};
  // As with the defeat effect, the link is made only when the bullet component was added
  // beforehand.
  if (auto* b = root->GetComponent<Orvane::BulletBase>()) b->_trail_renderer = trail;
}

// Head-on the runner sees a bullet's front (its local +z), so each world's
// projectile is told apart by what shows from the front.
void PlainBody(MeshBuilder& b, const WorldLook& look, int world, float r) {
  // All parts scale with r, so the heavy bullet can reuse the same design at a larger size. Flat
  // rings are turned 90 degrees about x where they should face the runner.
  const Vector3 s(r * 2.0f);
  switch (world) {
    case 0:  // a toy-blaster orb with a target on its nose
      b.Add(PrimitiveType::Sphere, {0, 0, 0}, s, {0, 0, 0}, Hex(0xe8443a));
      b.Add(PrimitiveType::Torus, {0, 0, r * 0.72f}, {r * 1.3f, r * 0.5f, r * 1.3f}, {90, 0, 0}, Hex(0xffffff));
      b.Add(PrimitiveType::Sphere, {0, 0, r * 0.8f}, Vector3(r * 0.55f), {0, 0, 0}, Hex(0xffd34e));
      break;
    case 1:  // a temari ball wound with gold thread
      b.Add(PrimitiveType::Sphere, {0, 0, 0}, s, {0, 0, 0}, look.accent);
      for (float a : {0.0f, 60.0f, 120.0f})
        b.Add(PrimitiveType::Torus, {0, 0, 0}, {r * 2.06f, r * 0.5f, r * 2.06f}, {0, 0, a}, Hex(0xffcf4a));
      b.Add(PrimitiveType::Torus, {0, 0, 0}, {r * 2.06f, r * 0.5f, r * 2.06f}, {90, 0, 0}, look.accent2);
      break;
    case 2:  // a coconut
      b.Add(PrimitiveType::Sphere, {0, 0, 0}, {s.x, s.y * 0.95f, s.z}, {0, 0, 0}, Hex(0x7a4a26));
      for (int i = 0; i < 3; ++i) {
        // Starts at 90 degrees and steps by 120, placing the three eyes at 90, 210 and 330
        // degrees: one on top and two below.
        const float a = 1.5708f + 2.094f * float(i);
        b.Add(PrimitiveType::Sphere, {std::cos(a) * r * 0.3f, std::sin(a) * r * 0.3f, r * 0.92f}, Vector3(r * 0.26f),
              {0, 0, 0}, Hex(0x2a1608));
      }
      break;
    case 3:  // a baseball
      b.Add(PrimitiveType::Sphere, {0, 0, 0}, s, {0, 0, 0}, Hex(0xf6f3ea));
      for (float x : {-1.0f, 1.0f})
        b.Add(PrimitiveType::Torus, {x * r * 0.55f, 0, 0}, {r * 1.7f, r * 0.4f, r * 1.7f}, {0, 0, 90}, Hex(0xe03a3a));
      break;
    case 4:  // an iron cannonball with a brass rim
      b.Add(PrimitiveType::Sphere, {0, 0, 0}, s, {0, 0, 0}, Hex(0x3a3a44));
      b.Add(PrimitiveType::Torus, {0, 0, r * 0.5f}, {r * 1.7f, r * 0.5f, r * 1.7f}, {90, 0, 0}, Hex(0xd9a441));
      break;
    case 5:  // a tomato
      b.Add(PrimitiveType::Sphere, {0, 0, 0}, {s.x, s.y * 0.88f, s.z}, {0, 0, 0}, Hex(0xe8382c));
      // Each bar runs through the centre and so makes two leaf tips. Five bars at 36 degree steps
      // cover the half turn from 0 to 144 and give ten evenly spaced tips.
      for (int i = 0; i < 5; ++i)
        b.Add(PrimitiveType::Cube, {0, r * 0.78f, 0}, {r * 0.18f, r * 0.08f, r * 0.9f}, {0, 36.0f * float(i), 0},
              Hex(0x3f9e3a));
      b.Add(PrimitiveType::Cylinder, {0, r * 0.95f, 0}, {r * 0.12f, r * 0.18f, r * 0.12f}, {0, 0, 0}, Hex(0x2f7a2a));
      break;
    // Takes world 6 and also any number without a case of its own.
    default:  // a snowball
      b.Add(PrimitiveType::Sphere, {0, 0, 0}, s, {0, 0, 0}, Hex(0xf4f9ff));
      b.Add(PrimitiveType::Sphere, {r * 0.35f, r * 0.3f, r * 0.55f}, Vector3(r * 0.6f), {0, 0, 0}, Hex(0xdcebfa));
      b.Jitter(0.12f, 77);
      break;
  }
}

}  // namespace bullets_detail

namespace {

Color PaintOf(int world) {
  static const uint32_t paints[] = {0x3fa0ff, 0xff5fa8, 0x2ec4b6, 0xb25cff, 0xff8a1f, 0xffd21f, 0x3fd0ff};
  // The remainder keeps the index inside the seven entries, so world 7 would start again with the
  // first paint. A negative world is not covered.
  return Hex(paints[world % 7]);
}

eng::Json PlainBullet(Library& lib, const WorldLook& look, int world, BulletKind kind) {
  const bool heavy = kind == BulletKind::Heavy;
  // The heavy bullet's radius comes to 0.512 against 0.32. Mesh, trigger sphere and trail width
  // all derive from r, so they grow together.
  const float r = heavy ? kBulletRadius * 1.6f : kBulletRadius;
  const std::string name = fmt::format("Bullet{:03}", TemplateNumber(kind, world));
  eng::GameObject* root = BulletRoot(name, "SlowObject", r);
  auto* bullet = root->AddComponent<Orvane::Bullet>();
  MeshBuilder b;
  PlainBody(b, look, world, r);
  if (heavy)
    for (int i = 0; i < 8; ++i) {
      // Eight spikes, 45 degrees apart, stand around the rim in the plane facing the runner.
      // Subtracting 90 from the angle turns a cone that points up into one that points outward: at
      // angle 0 it sits on the right and is rotated by -90.
      const float a = 0.785f * float(i);
      b.Add(PrimitiveType::Cone, {std::cos(a) * r, std::sin(a) * r, 0}, Vector3(r * 0.45f),
            {0, 0, eng::Mathf::Rad2Deg * a - 90.0f}, Hex(0x2a2a30));
    }
  SetBody(lib, root, fmt::format("Meshes/Bullets/{}{}", heavy ? "Heavy" : "Plain", world), b);
  Wire(bullet, root);
  AddTrail(root, look.accent2, r * 1.2f);
  AddDefeatEffect(root, look.accent, look.accent2);
  return SaveAndDestroy(root);
}

eng::Json Bomb(Library& lib, const WorldLook& look, int world) {
  const float r = kBulletRadius * 1.15f;
  eng::GameObject* root = BulletRoot(fmt::format("Bullet{:03}", TemplateNumber(BulletKind::Bomb, world)), "SlowObject", r);
  auto* bomb = root->AddComponent<Orvane::BulletBomb>();
  MeshBuilder b;
  b.Add(PrimitiveType::Sphere, {0, 0, 0}, Vector3(r * 2.0f), {0, 0, 0}, Hex(0x26262e));
  b.Add(PrimitiveType::Torus, {0, 0, 0}, {r * 2.08f, r * 0.7f, r * 2.08f}, {0, 0, 0}, look.accent);
  b.Add(PrimitiveType::Sphere, {-r * 0.35f, r * 0.4f, r * 0.7f}, Vector3(r * 0.35f), {0, 0, 0}, Hex(0x8a8a9a));
  b.Add(PrimitiveType::Cylinder, {0, r * 1.0f, 0}, {r * 0.55f, r * 0.18f, r * 0.55f}, {0, 0, 0}, Hex(0x8a8a9a));
  SetBody(lib, root, fmt::format("Meshes/Bullets/Bomb{}", world), b);
  Wire(bomb, root);

  // The fuse and its spark; touching it sets the bomb off.
  eng::GameObject* fuse = Child(root, "Fuse", {0, r * 1.15f, 0});
  MeshBuilder f;
  f.Add(PrimitiveType::Cylinder, {0, r * 0.25f, 0}, {r * 0.14f, r * 0.3f, r * 0.14f}, {0, 0, 15}, Hex(0xc9a46a));
  // The mesh is attached by hand because SetBody would repoint the root's cut target from the
  // bomb's body to the fuse. The path has no world number since the fuse looks the same in every
  // world.
  fuse->AddComponent<eng::MeshFilter>()->sharedMesh = lib.AddMesh("Meshes/Bullets/Fuse", f);
  fuse->AddComponent<eng::MeshRenderer>()->sharedMaterials = {lib.VertexLit()};
  eng::GameObject* spark = Child(fuse, "Spark", {0, r * 0.6f, 0});
  auto* ps = spark->AddComponent<eng::ParticleSystem>();
  ps->main.loop = true;
  ps->main.duration = 1;
  ps->main.startLifetime = eng::RangeF(0.15f, 0.3f);
  ps->main.startSpeed = eng::RangeF(0.6f, 1.4f);
  ps->main.startSize = eng::RangeF(0.06f, 0.12f);
  ps->main.startColor = Hex(0xffe36a);
  ps->main.startColor2 = Hex(0xff7a1f);
  ps->main.maxParticles = 40;
  // At 40 sparks a second living at most 0.3 seconds, about 12 are alive at once, well under the
  // cap of 40.
  ps->emission.rateOverTime = 40;
  ps->shape.shapeType = eng::ParticleSystemShapeType::Sphere;
  ps->shape.radius = 0.03f;
  ps->sharedMaterials = {eng::DefaultAssets::FindMaterial("Default-Particle")};
  // The spark is a child of the fuse, so this one reference covers both.
  bomb->_fire_effect_obj = fuse;

  // The sphere reaches from 1.03 r to 1.87 r above the centre, just clear of the body's trigger,
  // which ends at r. Raising its radius or lowering it would make strokes through the top of the
  // body touch the failure zone as well.
  eng::GameObject* failure = Child(root, "FailureCollider", {0, r * 1.45f, 0});
  failure->setTag("FailureObject");
  auto* fc = failure->AddComponent<eng::SphereCollider>();
  fc->setRadius(r * 0.42f);
  fc->setIsTrigger(true);
  bomb->_failure_collider = fc;
  AddDefeatEffect(root, Hex(0x5a5a66), look.accent);
  return SaveAndDestroy(root);
}

eng::Json Splash(Library& lib, const WorldLook& look, int world) {
  const float r = kBulletRadius * 1.1f;
  // The same paint goes to the obstacle gimmick, the splatter, the mesh and the particles, so that
  // what lands on the screen matches the bullet that was hit.
  const Color paint = PaintOf(world);
  eng::GameObject* root = BulletRoot(fmt::format("Bullet{:03}", TemplateNumber(BulletKind::Splash, world)), "SlowObject", r);
  auto* splash = root->AddComponent<Orvane::BulletObstacleSplash>();
  auto* gimmick = root->AddComponent<Orvane::GimmickObstacleSplash>();
  gimmick->_texture_color = paint;
  root->AddComponent<Orvane::GimmickSplatterEffect>()->color = paint;
  MeshBuilder b;
  b.Add(PrimitiveType::Sphere, {0, 0, 0}, Vector3(r * 2.0f), {0, 0, 0}, paint);
  b.Add(PrimitiveType::Sphere, {r * 0.3f, r * 0.35f, r * 0.55f}, Vector3(r * 0.5f), {0, 0, 0}, Mix(paint, Hex(0xffffff), 0.6f));
  // The nozzle on top: the part not to touch.
  b.Add(PrimitiveType::Cylinder, {0, r * 1.05f, 0}, {r * 0.5f, r * 0.25f, r * 0.5f}, {0, 0, 0}, Hex(0xf4f4f4));
  b.Add(PrimitiveType::Sphere, {0, r * 1.3f, 0}, Vector3(r * 0.45f), {0, 0, 0}, Shade(paint, 0.7f));
  SetBody(lib, root, fmt::format("Meshes/Bullets/Splash{}", world), b);
  Wire(splash, root);
  // Centred on the nozzle's tip, which was modelled at the same height of 1.3 r; move the two
  // together. It has its own object because the root's collider stands for the body.
  eng::GameObject* failure = Child(root, "FailureCollider", {0, r * 1.3f, 0});
  failure->setTag("FailureObject");
  auto* fc = failure->AddComponent<eng::SphereCollider>();
  fc->setRadius(r * 0.4f);
  fc->setIsTrigger(true);
  splash->_failure_collider = fc;
  // This burst is tied to the failure effect and is separate from the defeat effect below, which
  // belongs to a successful cut.
  eng::GameObject* burst = Child(root, "SplashEffect");
  auto* emitter = burst->AddComponent<Orvane::ParticleEmitter>();
  emitter->_particle = Burst(burst, paint, Mix(paint, Hex(0xffffff), 0.4f), 24, 4.0f, 0.2f, 0.6f);
  splash->_failure_effect = emitter;
  AddTrail(root, paint, r);
  AddDefeatEffect(root, paint, Mix(paint, Hex(0xffffff), 0.5f));
  (void)look;
  return SaveAndDestroy(root);
}

// A formation: the members sit on points under "Formation", which the
// group's tweens move; the gun's tween list sets how long a sweep takes.
eng::Json Group(BulletKind kind, int world) {
  // The template holds no bullets of its own, just points and the id to put at each. The world
  // affects nothing but the name, so a kind's formations are alike in all worlds and the world's
  // look comes from the member bullets.
  eng::GameObject* root = Root(fmt::format("Bullet{:03}", TemplateNumber(kind, world)));
  root->setLayer(kCutLayer);
  auto* group = root->AddComponent<Orvane::BulletGroup>();
  eng::GameObject* formation = Child(root, "Formation");
  std::vector<std::pair<Vector3, int>> points;
  switch (kind) {
    case BulletKind::GroupLine:
      for (int i = 0; i < 3; ++i) points.push_back({{-0.9f + 0.9f * float(i), 0, 0}, BulletId::Plain});
      break;
    case BulletKind::GroupV:
      // The middle member sits at the origin and the arms rise and fall back on both sides: member
      // 0 is at (-1.2, 0.7, -1.0). As the front is +z, the middle one leads.
      for (int i = 0; i < 5; ++i)
        points.push_back({{-1.2f + 0.6f * float(i), 0.35f * std::fabs(float(i) - 2.0f), -0.5f * std::fabs(float(i) - 2.0f)},
                          BulletId::Plain});
      break;
    case BulletKind::GroupRing:
      for (int i = 0; i < 4; ++i) {
        // Quarter turns on a circle of radius 0.8 put the members at right, top, left and bottom
        // before the spin starts.
        const float a = 1.5708f * float(i);
        points.push_back({{std::cos(a) * 0.8f, std::sin(a) * 0.8f, 0}, BulletId::Plain});
      }
      break;
    default:  // a bomb between two bullets
      points = {{{-0.95f, 0, 0}, BulletId::Plain}, {{0, 0.1f, 0}, BulletId::Bomb}, {{0.95f, 0, 0}, BulletId::Plain}};
      break;
  }
  for (size_t i = 0; i < points.size(); ++i) {
    eng::GameObject* p = Child(formation, fmt::format("Point{}", i), points[i].first);
    // Member order follows the order of the points, and each entry keeps the transform under
    // Formation, so moving Formation moves all the members together.
    Orvane::BulletGroup::GroupInfo info;
    info.bulletID = points[i].second;
    info.point = p->transform();
    group->_groups_info.push_back(info);
  }
  if (kind == BulletKind::GroupRing) {
    auto* spin = formation->AddComponent<Orvane::Tween_Rotation>();
    spin->_from = {0, 0, 0};
    spin->_to = {0, 0, 360};
    spin->_play_type = Orvane::Tween::ePlayType::Loop;
    // A linear curve with a full 360 degree turn makes the end of one loop meet the start of the
    // next without a jump or a change of pace.
    spin->_curve = eng::AnimationCurve::Linear(0, 0, 1, 1);
    // Both kinds of tween are saved disabled, so the formation stays still until something enables
    // them.
    spin->setEnabled(false);
  } else {
    auto* sway = formation->AddComponent<Orvane::Tween_Position>();
    // The sway adds up to 0.9 to either side, so the outer members of the line formation, at 0.9
    // themselves, reach 1.8 from the centre.
    sway->_from = {-0.9f, 0, 0};
    sway->_to = {0.9f, 0, 0};
    sway->_play_type = Orvane::Tween::ePlayType::PingPong;
    sway->_is_random_play = true;
    sway->setEnabled(false);
  }
  return SaveAndDestroy(root);
}

// The emitter sits on the root, where FinishGuns names it as the component to use, while the
// particles live on a child.
eng::Json Effect(const std::string& name, const Color& a, const Color& b, int count, float speed, float size, float life) {
  eng::GameObject* root = Root(name);
  eng::GameObject* visual = Child(root, "Visual");
  auto* emitter = root->AddComponent<Orvane::ParticleEmitter>();
  emitter->_particle = Burst(visual, a, b, count, speed, size, life);
  return SaveAndDestroy(root);
}

eng::Json Explosion() {
  eng::GameObject* root = Root("EffectExplosion00");
  auto* emitter = root->AddComponent<Orvane::ParticleEmitter>();
  eng::GameObject* fire = Child(root, "Fire");
  emitter->_particle = Burst(fire, Hex(0xffd04a), Hex(0xff5a1f), 36, 5.0f, 0.5f, 0.7f);
  eng::GameObject* smoke = Child(root, "Smoke");
  auto* s = Burst(smoke, Color(0.35f, 0.33f, 0.35f, 0.8f), Color(0.6f, 0.58f, 0.6f, 0.7f), 18, 1.8f, 0.8f, 1.1f);
  // Replaces the downward pull that Burst has just set, so the smoke drifts up; it has to come
  // after that call.
  s->main.gravityModifier = -0.2f;
  // The emitter refers to the fire alone. Hanging the smoke under the fire ties it to that system
  // instead of leaving it an unrelated sibling.
  s->transform()->SetParent(fire->transform(), false);
  return SaveAndDestroy(root);
}

}  // namespace

// Writes the full grid of kinds and worlds first, then the shared effects, the enemy controller
// and the loose gun. The names EffectMuzzle00 and Controllers/Enemy are repeated as text in
// FinishGuns and have to be changed in both places.
void WriteBullets(Library& lib, const std::function<void(const std::string&, bool)>& pool) {
  for (int w = 0; w < int(Theme::Count); ++w) {
    const WorldLook look = Look(w, 1);
    for (int k = 0; k < int(BulletKind::Count); ++k) {
      const auto kind = BulletKind(k);
      eng::Json doc;
      switch (kind) {
        case BulletKind::Plain:
        case BulletKind::Heavy: doc = PlainBullet(lib, look, w, kind); break;
        case BulletKind::Bomb: doc = Bomb(lib, look, w); break;
        case BulletKind::Splash: doc = Splash(lib, look, w); break;
        case BulletKind::GroupLine:
        case BulletKind::GroupV:
        case BulletKind::GroupRing:
        case BulletKind::GroupBomb: doc = Group(kind, w); break;
        // Takes SlashAngle, NumberSlash, Shuriken, Barrier and ChestKey. A newly added kind also
        // lands here until it gets its own case.
        default: doc = GimmickBullet(lib, kind, w); break;
      }
      lib.Write(TemplatePath(kind, w), doc);
    }
  }
  lib.Write("Prefabs/Effects/EffectMuzzle00.prefab.json",
            Effect("EffectMuzzle00", Hex(0xfff0a0), Hex(0xffa030), 10, 2.5f, 0.22f, 0.25f));
  lib.Write("Prefabs/Effects/EffectExplosion00.prefab.json", Explosion());
  lib.Write("Controllers/Enemy.controller.json", EnemyController());
  // A gun for whoever fires without a stage's gun point (the bosses).
  eng::GameObject* gun = Root(Orvane::Gun::kPoolName);
  AddGun(gun, nullptr, BulletId::Plain, 0.0f, 3.0f);
  eng::Json doc = SaveAndDestroy(gun);
  // The muzzle flash is named by text in the JSON, so this has to run after saving and before
  // writing.
  FinishGuns(doc);
  lib.Write("Prefabs/Stage/Gun.prefab.json", doc);
  pool(Orvane::Gun::kPoolName, true);
  pool("EffectExplosion00", true);
}

// The choice depends on nothing but the arguments, so generating the stages again gives the same
// bullets. Bonus stages (type 2) return before any other rule. ChestKey is not in the table and is
// never chosen here.
int ChooseBulletId(int prefab_id, int stage_type, int wave, int enemy) {
  if (stage_type == 2) return BulletId::GroupLine;
  // Each kind with the stage from which it may come, newest last.
  static const std::pair<int, int> kinds[] = {
      {BulletId::Bomb, 3},       {BulletId::GroupLine, 4}, {BulletId::Splash, 5},     {BulletId::SlashAngle, 7},
      {BulletId::NumberSlash, 9}, {BulletId::Barrier, 11}, {BulletId::Shuriken, 13}, {BulletId::GroupV, 15},
      {BulletId::GroupRing, 17}, {BulletId::GroupBomb, 19}};
  // A boss stage's last wave ends with a heavy bullet in the middle.
  if ((stage_type == 1 || stage_type == 3) && wave >= 3 && enemy == 1) return BulletId::Heavy;
  // The table is sorted by starting stage, and so is this list; the newest kind is taken from its
  // end. Keep the order when adding a row. Below prefab_id 3 the list is empty and the shot is
  // plain.
  std::vector<int> open;
  for (const auto& [id, from] : kinds)
    if (prefab_id >= from) open.push_back(id);
  // The factors spread stage, wave and enemy over different seeds: stage 7, wave 1, enemy 0 gives
  // 917 + 17 + 0 + 3 = 937. Changing them reshuffles the bullets of every stage that draws.
  Rng r(uint32_t(prefab_id * 131 + wave * 17 + enemy * 7 + 3));
  // The first wave and about half the other shots stay plain; the newest
  // kind of a stage shows up in its second wave.
  if (open.empty() || wave == 0 || r.Next() < 0.45f) return BulletId::Plain;
  // For prefab_id 7 the open kinds are Bomb, GroupLine, Splash and SlashAngle, so enemy 0 of wave
  // 1 fires SlashAngle when its draw was 0.45 or more.
  if (wave == 1 && enemy == 0) return open.back();
  return open[size_t(r.Int(0, int(open.size()) - 1))];
}

// Call this before AddGun for the same enemy, because the gun looks up the SlashableObject added
// here.
Orvane::SlashableObject* ArmEnemy(Library& lib, eng::GameObject* enemy) {
  enemy->setLayer(kCutLayer);
  enemy->setTag("Untagged");
  auto* box = enemy->AddComponent<eng::BoxCollider>();
  // Centre 1.05 and height 2.1 make the box run from the figure's origin at its feet up to 2.1.
  box->setCenter({0, 1.05f, 0});
  box->setSize({0.8f, 2.1f, 0.6f});
  auto* figure = enemy->AddComponent<Orvane::SlashableObject>();
  eng::Transform* mesh = enemy->transform()->Find("Model/Mesh");
  figure->_collider = box;
  // When the figure has no Model/Mesh child, the renderer is left unset and the cut target below
  // receives a null target.
  if (mesh) figure->_renderer = mesh->gameObject()->GetComponent<eng::MeshRenderer>();
  auto* target = enemy->AddComponent<Orvane::CutTarget>();
  target->_target = mesh;
  target->_cut_material = lib.Mat("Materials/Enemies/Cut", Hex(0xd83a3a));
  // No controller is set here; FinishGuns writes it into the saved document, provided the object's
  // name starts with "Enemy".
  enemy->AddComponent<eng::Animator>();
  return figure;
}

// `enemy` may be null, as for the pooled gun, and the gun then has no holder. The fields set after
// the kind is known are extras for single kinds; other guns keep the defaults.
Orvane::Gun* AddGun(eng::GameObject* gun_point, eng::GameObject* enemy, int bullet_id, float delay, float speed) {
  auto* gun = gun_point->AddComponent<Orvane::Gun>();
  gun->_bullet_id = bullet_id;
  gun->_shoot_delay = delay;
  gun->_speed = speed;
  gun->_gizmo_ballistic_dist = 18.0f;
  gun->_human = enemy ? enemy->GetComponent<Orvane::SlashableObject>() : nullptr;
  gun->_effect_root = gun_point->transform();
  const BulletKind kind = KindOfId(bullet_id);
  // Groups sweep across the path once a second and a half; the ring turns slower.
  if (kind == BulletKind::GroupRing) gun->_tween_duration_list = {{"", 2.4f}};
  else if (CutsOfId(bullet_id) > 1) gun->_tween_duration_list = {{"", 1.5f}};
  if (kind == BulletKind::NumberSlash) gun->_max_slash_num = 3;
  if (kind == BulletKind::Splash) gun->_max_obstacle_num = 2;
  // Gives one of 0, 45, 90 or 135 degrees, fixed by id and delay, so guns with different delays
  // can ask for different cuts. Id 5 with a delay of 0.5 gives 185 + 50 = 235, remainder 3, so 135
  // degrees.
  if (kind == BulletKind::SlashAngle) gun->_bullet_angle = float((bullet_id * 37 + int(delay * 100)) % 4) * 45.0f;
  // Overrides the speed set above: a gun asked for 3.0 fires its heavy bullet at 2.25.
  if (kind == BulletKind::Heavy) gun->_speed = speed * 0.75f;
  return gun;
}

// Walks the saved object tree and edits it in place, so one call on the root reaches guns at any
// depth. Objects without components or children are passed over, and a second run writes the same
// values again.
void FinishGuns(eng::Json& doc) {
  if (doc.contains("components"))
    for (auto& c : doc["components"]) {
      const std::string type = c.value("$type", "");
      if (type == "Orvane.Gun")
        c["_effect_resource"] = {{"prefab", "EffectMuzzle00"}, {"component", "Orvane.ParticleEmitter"}};
      // The controller is named by its path; it is loaded with the document.
      if (type == "eng.Animator" && doc.value("name", "").rfind("Enemy", 0) == 0) c["controller"] = "Controllers/Enemy";
    }
  if (doc.contains("children"))
    for (auto& child : doc["children"]) FinishGuns(child);
}

}  // namespace stagegen
