// The bullets that carry gimmicks: the marked direction, the counter, the
// shuriken, the barrier and the key; and the enemy figures' animator.
#include <cmath>

#include <fmt/format.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/default_assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/cutting/cut_target.h"
#include "game/opponents/bullets/bullet.h"
#include "game/opponents/bullets/gimmicks/gimmick_blocking_barrier.h"
#include "game/opponents/bullets/gimmicks/gimmick_chest_key.h"
#include "game/opponents/bullets/gimmicks/gimmick_number_slash.h"
#include "game/opponents/bullets/gimmicks/gimmick_shuriken.h"
#include "game/opponents/bullets/gimmicks/gimmick_slash_angle.h"
#include "game/ui/tween/tween_rotation.h"
#include "tools/stagegen/bullets.h"

namespace stagegen {

using eng::PrimitiveType;
using namespace bullets_detail;

namespace {

// Pads the template number to three digits, so 7 becomes Bullet007. Names stay distinct just as
// far as TemplateNumber gives each kind and world its own number.
std::string NameOf(BulletKind kind, int world) { return fmt::format("Bullet{:03}", TemplateNumber(kind, world)); }

// The builders here share one order: make the root, add components, merge the coloured shapes into
// a mesh, attach and wire it, then add the trail and defeat effect. SaveAndDestroy comes last
// because the returned document is a snapshot; whatever is set afterwards would be lost, and root
// is gone by then.
eng::Json SlashAngle(Library& lib, const WorldLook& look, int world) {
  const float r = kBulletRadius * 1.1f;
  eng::GameObject* root = BulletRoot(NameOf(BulletKind::SlashAngle, world), "GimmickObject", r);
  auto* bullet = root->AddComponent<Orvane::Bullet>();
  root->AddComponent<Orvane::GimmickSlashAngle>();
  MeshBuilder b;
  PlainBody(b, look, world, r);
  // A white disc on the nose with a dark arrow along the bullet's up axis:
  // the way the stroke must go.
  // The cylinder is two units tall: scaled by 0.05 the disc is 0.1 thick,
  // and the arrow stands proud of its face.
  const Color dark = Hex(0x1d1d26);
  const float face = r * 0.95f + 0.05f;
  b.Add(PrimitiveType::Cylinder, {0, 0, r * 0.95f}, {r * 1.5f, 0.05f, r * 1.5f}, {90, 0, 0}, Hex(0xffffff));
  // The shaft is 0.04 thick and centred 0.01 in front of the disc's face, so it sinks 0.01 into
  // the disc and shows 0.03 above it.
  b.Add(PrimitiveType::Cube, {0, -r * 0.12f, face + 0.01f}, {r * 0.24f, r * 0.9f, 0.04f}, {0, 0, 0}, dark);
  // The two bars of the arrow's head. The right one, at x = 0.2r, turns by +45 degrees, which tips
  // its upper end toward the middle; the left one mirrors it, and they meet near y = 0.51r. They
  // sit 0.005 further out than the shaft so that the overlapping faces don't share a plane.
  for (float s : {-1.0f, 1.0f})
    b.Add(PrimitiveType::Cube, {s * r * 0.2f, r * 0.3f, face + 0.015f}, {r * 0.22f, r * 0.6f, 0.04f}, {0, 0, 45 * s},
          dark);
  SetBody(lib, root, fmt::format("Meshes/Bullets/SlashAngle{}", world), b);
  Wire(bullet, root);
  AddTrail(root, Hex(0xffffff), r);
  AddDefeatEffect(root, look.accent, Hex(0xffffff));
  return SaveAndDestroy(root);
}

eng::Json NumberSlash(Library& lib, const WorldLook& look, int world) {
  const float r = kBulletRadius * 1.45f;
  eng::GameObject* root = BulletRoot(NameOf(BulletKind::NumberSlash, world), "GimmickObject", r);
  auto* bullet = root->AddComponent<Orvane::Bullet>();
  auto* gimmick = root->AddComponent<Orvane::GimmickNumberSlash>();
  MeshBuilder b;
  PlainBody(b, look, world, r);
  // Armour rings round the body (none across the nose, where the count
  // must stay readable) and a plate on the nose for the count.
  b.Add(PrimitiveType::Torus, {0, 0, 0}, {r * 2.1f, r * 0.6f, r * 2.1f}, {90, 0, 0}, Hex(0x6f7b8c));
  // The second ring sits behind the middle, at -0.55r, which keeps it away from the count on the
  // nose.
  b.Add(PrimitiveType::Torus, {0, 0, -r * 0.55f}, {r * 1.75f, r * 0.5f, r * 1.75f}, {90, 0, 0}, Hex(0x5a6677));
  b.Add(PrimitiveType::Cylinder, {0, 0, r * 0.92f}, {r * 1.2f, 0.06f, r * 1.2f}, {90, 0, 0}, Hex(0x2b2b3a));
  SetBody(lib, root, fmt::format("Meshes/Bullets/NumberSlash{}", world), b);
  Wire(bullet, root);

  // Made through the world rather than with Child, because Child gives an object a plain
  // transform. The RectTransform type asked for here is what the unchecked dynamic_casts below
  // depend on, and the layer has to be copied by hand.
  eng::GameObject* canvasObject = eng::World::current().CreateObject("Counter", nullptr, &eng::RectTransform::StaticType());
  canvasObject->transform()->SetParent(root->transform(), false);
  canvasObject->setLayer(root->layer());
  // In front of the plate's face (the plate is 0.12 thick about r * 0.92).
  canvasObject->transform()->localPosition = {0, 0, r * 0.92f + 0.07f};
  // Turned to face the runner, who looks at the bullet's nose.
  canvasObject->transform()->setLocalEulerAngles({0, 180, 0});
  // Canvas units are shrunk to a hundredth, so the 80 by 80 rectangle measures 0.8 by 0.8 in the
  // bullet's space. The label beneath inherits this scale and fills the canvas with the same 80 by
  // 80.
  canvasObject->transform()->localScale = Vector3(0.01f);
  dynamic_cast<eng::RectTransform*>(canvasObject->transform())->sizeDelta = {80, 80};
  canvasObject->AddComponent<eng::Canvas>()->renderMode = eng::RenderMode::WorldSpace;
  eng::GameObject* label = eng::World::current().CreateObject("Number", nullptr, &eng::RectTransform::StaticType());
  label->transform()->SetParent(canvasObject->transform(), false);
  label->setLayer(root->layer());
  dynamic_cast<eng::RectTransform*>(label->transform())->sizeDelta = {80, 80};
  auto* text = label->AddComponent<eng::Text>();
  text->text = "3";
  text->fontSize = 56;
  text->alignment = eng::TextAnchor::MiddleCenter;
  text->color = Hex(0xffffff);
  // The link has to be made before the tree is saved, since the document is taken from the objects
  // as they stand then.
  gimmick->_number_text = text;
  AddDefeatEffect(root, Hex(0x6f7b8c), look.accent);
  return SaveAndDestroy(root);
}

eng::Json Shuriken(Library& lib, const WorldLook& look, int world) {
  const float r = kBulletRadius * 1.2f;
  eng::GameObject* root = BulletRoot(NameOf(BulletKind::Shuriken, world), "GimmickObject", r);
  auto* bullet = root->AddComponent<Orvane::Bullet>();
  root->AddComponent<Orvane::GimmickShuriken>()->_speed = 9.0f;
  // The mesh goes on a child so that the spin turns the model alone. The root, which carries the
  // bullet component and the trail, keeps its own rotation.
  eng::GameObject* model = Child(root, "Model");
  MeshBuilder b;
  const Color steel = Hex(0xb8c2cc);
  for (int i = 0; i < 4; ++i)
    b.Add(PrimitiveType::Cube, {0, 0, 0}, {r * 0.55f, r * 2.3f, 0.06f}, {0, 0, 90.0f * float(i) + 45.0f}, steel);
  for (int i = 0; i < 4; ++i) {
    // A quarter turn in radians for each tip. Taking 90 off the angle points the cone's up axis
    // outward: for i = 0 the tip lies on +x, and a turn of -90 degrees carries +y to +x.
    const float a = 1.5708f * float(i);
    b.Add(PrimitiveType::Cone, {std::cos(a) * r * 0.95f, std::sin(a) * r * 0.95f, 0}, {r * 0.42f, r * 0.55f, 0.08f},
          {0, 0, eng::Mathf::Rad2Deg * a - 90.0f}, Shade(steel, 1.1f));
  }
  b.Add(PrimitiveType::Cylinder, {0, 0, 0}, {r * 0.75f, 0.1f, r * 0.75f}, {90, 0, 0}, look.accent);
  b.Add(PrimitiveType::Cylinder, {0, 0, 0}, {r * 0.3f, 0.12f, r * 0.3f}, {90, 0, 0}, Hex(0x1d1d26));
  SetBody(lib, model, fmt::format("Meshes/Bullets/Shuriken{}", world), b);
  auto* spin = model->AddComponent<Orvane::Tween_Rotation>();
  // A full turn ends in the pose it began with, so the loop has no visible seam. At 0.35 seconds a
  // turn that is nearly three turns a second, and the linear curve keeps the speed even where an
  // eased one would slow at every seam.
  spin->_from = {0, 0, 0};
  spin->_to = {0, 0, 360};
  spin->_duration = 0.35f;
  spin->_play_type = Orvane::Tween::ePlayType::Loop;
  spin->_curve = eng::AnimationCurve::Linear(0, 0, 1, 1);
  spin->_group_name = "Spin";
  // The body was set on the model here, not on the root, so the wiring gets the model as well.
  Wire(bullet, model);
  AddTrail(root, steel, r);
  AddDefeatEffect(root, steel, look.accent);
  return SaveAndDestroy(root);
}

// Unlike the other gimmick bullets, this one has no gimmick component on its root. The bullet
// carries a flag, and the gimmick sits on a separate shield object with its own collider and cut
// target.
eng::Json Barrier(Library& lib, const WorldLook& look, int world) {
  const float r = kBulletRadius;
  eng::GameObject* root = BulletRoot(NameOf(BulletKind::Barrier, world), "SlowObject", r);
  auto* bullet = root->AddComponent<Orvane::Bullet>();
  bullet->_use_blocking_barrier = true;
  MeshBuilder b;
  PlainBody(b, look, world, r);
  // The body is a plain one, hence the shared path. The library keeps one mesh per path, so
  // anything else stored as Plain for this world has to have the same shape and colours.
  SetBody(lib, root, fmt::format("Meshes/Bullets/Plain{}", world), b);
  Wire(bullet, root);

  // A shield over the upper half of the nose; strokes must pass below it.
  eng::GameObject* shield = Child(root, "Barrier", {0, r * 0.7f, r * 1.5f});
  // Child has already copied the root's layer; the shield replaces it with the cut layer and takes
  // its own tag, so it can be told apart from the body.
  shield->setLayer(kCutLayer);
  shield->setTag("GimmickObject");
  MeshBuilder s;
  s.Add(PrimitiveType::RoundedCube, {0, 0, 0}, {r * 3.4f, r * 1.7f, 0.08f}, {0, 0, 0}, Hex(0x8fd8ff));
  s.Add(PrimitiveType::RoundedCube, {0, -r * 0.85f, 0.02f}, {r * 3.5f, 0.07f, 0.1f}, {0, 0, 0}, Hex(0xffffff));
  for (float x : {-1.0f, 0.0f, 1.0f})
    s.Add(PrimitiveType::Cube, {x * r * 0.9f, 0.0f, 0.05f}, {0.05f, r * 1.3f, 0.04f}, {0, 0, 0}, Hex(0xd8f3ff));
  // The path has no world number because neither the size nor the colours depend on the world.
  // Each world's call stores an equal mesh under the same name.
  shield->AddComponent<eng::MeshFilter>()->sharedMesh = lib.AddMesh("Meshes/Bullets/Barrier", s);
  shield->AddComponent<eng::MeshRenderer>()->sharedMaterials = {
      lib.Mat("Materials/Bullets/Barrier", Color::white(), Hex(0x1f5f8a))};
  auto* box = shield->AddComponent<eng::BoxCollider>();
  // Matches the plate's width and height but is deeper, 0.2 against 0.08. With its centre 0.7r up
  // and a height of 1.7r it spans -0.15r to 1.55r, so its lower edge lies slightly below the
  // bullet's middle. Move the white rim along with it if either number changes.
  box->setSize({r * 3.4f, r * 1.7f, 0.2f});
  box->setIsTrigger(true);
  shield->AddComponent<Orvane::GimmickBlocingBarrier>();
  shield->AddComponent<Orvane::CutTarget>();
  bullet->_inactive_objs = {shield};
  AddTrail(root, look.accent2, r);
  AddDefeatEffect(root, look.accent, look.accent2);
  return SaveAndDestroy(root);
}

eng::Json ChestKey(Library& lib, const WorldLook& look, int world) {
  const float r = kBulletRadius * 1.2f;
  eng::GameObject* root = BulletRoot(NameOf(BulletKind::ChestKey, world), "SlowObject", r);
  auto* bullet = root->AddComponent<Orvane::Bullet>();
  root->AddComponent<Orvane::GimmickChestKey>();
  MeshBuilder b;
  const Color gold = Hex(0xffc23a), deep = Hex(0xd08a1a);
  b.Add(PrimitiveType::Torus, {0, r * 0.45f, 0}, {r * 1.1f, r * 0.9f, r * 1.1f}, {90, 0, 0}, gold);
  // The cylinder is two units tall, so the stem is 1.2r long and runs from -0.95r to 0.25r. Both
  // teeth, at -0.75r and -0.45r, lie along it.
  b.Add(PrimitiveType::Cylinder, {0, -r * 0.35f, 0}, {r * 0.26f, r * 0.6f, r * 0.26f}, {0, 0, 0}, gold);
  b.Add(PrimitiveType::Cube, {r * 0.28f, -r * 0.75f, 0}, {r * 0.4f, r * 0.16f, r * 0.2f}, {0, 0, 0}, deep);
  b.Add(PrimitiveType::Cube, {r * 0.22f, -r * 0.45f, 0}, {r * 0.3f, r * 0.14f, r * 0.2f}, {0, 0, 0}, deep);
  // A bubble of light behind it, in the world's colour, so it reads as a prize.
  b.Add(PrimitiveType::Sphere, {0, 0, -r * 0.2f}, Vector3(r * 1.9f), {0, 0, 0}, Mix(look.accent2, Hex(0xffffff), 0.5f));
  SetBody(lib, root, fmt::format("Meshes/Bullets/ChestKey{}", world), b);
  Wire(bullet, root);
  eng::GameObject* glitter = Child(root, "Glitter");
  auto* ps = glitter->AddComponent<eng::ParticleSystem>();
  ps->main.loop = true;
  ps->main.duration = 1;
  ps->main.startLifetime = eng::RangeF(0.3f, 0.6f);
  ps->main.startSpeed = eng::RangeF(0.2f, 0.6f);
  ps->main.startSize = eng::RangeF(0.06f, 0.12f);
  ps->main.startColor = Hex(0xfff4b0);
  ps->main.startColor2 = gold;
  ps->main.maxParticles = 30;
  // At 18 a second and 0.6 seconds of life at most, about 11 particles are alive at once, well
  // under the limit of 30.
  ps->emission.rateOverTime = 18;
  ps->shape.shapeType = eng::ParticleSystemShapeType::Sphere;
  ps->shape.radius = r;
  // An engine default found by name, not a library material, so Flush writes no document for it.
  ps->sharedMaterials = {eng::DefaultAssets::FindMaterial("Default-Particle")};
  bullet->_inactive_objs = {glitter};
  AddTrail(root, gold, r);
  AddDefeatEffect(root, gold, Hex(0xfff4b0));
  return SaveAndDestroy(root);
}

// Each pair becomes a time and a three-number value, in the order given; nothing sorts them.
// Callers list the keys by rising time, from 0 to the clip's length.
eng::Json Track(const std::string& path, const std::string& property,
                std::vector<std::pair<float, eng::Vector3>> keys) {
  eng::Json k = eng::Json::array();
  for (auto& [t, v] : keys) k.push_back({{"time", t}, {"value", {v.x, v.y, v.z}}});
  return {{"path", path}, {"property", property}, {"interpolation", "smooth"}, {"keys", k}};
}

}  // namespace

namespace bullets_detail {

eng::Json GimmickBullet(Library& lib, BulletKind kind, int world) {
  const WorldLook look = Look(world, 1);
  switch (kind) {
    case BulletKind::SlashAngle: return SlashAngle(lib, look, world);
    case BulletKind::NumberSlash: return NumberSlash(lib, look, world);
    case BulletKind::Shuriken: return Shuriken(lib, look, world);
    case BulletKind::Barrier: return Barrier(lib, look, world);
    // Every kind not named above ends here, and ChestKey names its root by its own kind. A new
    // gimmick kind therefore needs its own case, or it comes out as a second key bullet under the
    // key's name.
    default: return ChestKey(lib, look, world);
  }
}

}  // namespace bullets_detail

// Both clips move a child called Model, so an enemy figure needs one by that name, resting at the
// origin because the idle keys begin and end at zero.
eng::Json EnemyController() {
  using eng::Json;
  // Bobs 0.04 up and back in 1.6 seconds, with equal first and last keys so the loop doesn't jump.
  // The rotation track holds zero on purpose: both states then drive the same two properties, and
  // a blend out of Aim has an upright pose to return to.
  Json idle = {{"length", 1.6},
               {"wrapMode", "loop"},
               {"tracks", Json::array({Track("Model", "localPosition", {{0, {0, 0, 0}}, {0.8f, {0, 0.04f, 0}}, {1.6f, {0, 0, 0}}}),
                                       Track("Model", "localRotation", {{0, {0, 0, 0}}, {1.6f, {0, 0, 0}}})})}};
  // Aiming: a crouch into the shot and a lean toward the runner.
  Json aim = {{"length", 0.5},
              {"wrapMode", "loop"},
              {"tracks", Json::array({Track("Model", "localPosition", {{0, {0, -0.08f, 0.05f}}, {0.25f, {0, -0.1f, 0.06f}}, {0.5f, {0, -0.08f, 0.05f}}}),
                                      Track("Model", "localRotation", {{0, {8, -6, 0}}, {0.25f, {9, -6, 0}}, {0.5f, {8, -6, 0}}})})}};
  // State defaults to 0, the number of Idle, which is also the layer's default state; keep the two
  // in step. Aim answers to 10.
  return {{"parameters", Json::array({{{"name", "State"}, {"type", "int"}, {"default", 0}},
                                      {{"name", "Speed"}, {"type", "float"}, {"default", 1}}})},
          {"blend", 0.12},
          {"layers", Json::array({{{"name", "Base Layer"},
                                   {"defaultState", "Idle"},
                                   {"states", Json::array({{{"name", "Idle"}, {"number", 0}, {"clip", idle}},
                                                           {{"name", "Aim"}, {"number", 10}, {"clip", aim}}})}}})}};
}

}  // namespace stagegen
