// The boss models: one big round-bodied brute per world in the world's
// palette, with a face, the world's headwear and, for the stage's last boss,
// a bigger frame, shoulder plates and a crown of horns; the weapons of every
// kind; and the animation their states play.
#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/cutting/common_defeat_object.h"
#include "game/cutting/cut_target.h"
#include "game/frame/settings/game_settings.h"
#include "game/opponents/boss/boss_animation.h"
#include "game/opponents/boss/boss_model.h"
#include "game/skins/skin_attachment.h"
#include "tools/stagegen/bosses.h"
#include "tools/stagegen/bullets.h"
#include "tools/stagegen/models.h"

namespace stagegen {

namespace {

using eng::PrimitiveType;
using L = Orvane::GameSettings::eLayer;
using WK = Orvane::eBossWeaponKind;

// The six colours of one world's brute, kept as hex numbers until BodyMesh turns them into Color.
// The rows of kBossLooks follow the world number, so a new world's row goes at the end and the
// modulo in BodyMesh changes with it.
struct BossLook {
  uint32_t skin, cloth, trim, pants, hair, eye;
};

// By world: a bandit, an oni, a pirate, a gang boss, an outlaw, a chef, a yeti.
const BossLook kBossLooks[] = {
    {0xf2b48a, 0x8c3b2b, 0xffc928, 0x3a3a4a, 0x4a2a1a, 0xffffff},
    {0xe8584a, 0x2f2f5a, 0xffc928, 0x1d1d2b, 0x1b1b22, 0xfff2a0},
    {0xd89060, 0x2a3a6a, 0xf2f2f2, 0x5a3a2a, 0x1b1b22, 0xffffff},
    {0xc9a07a, 0x2b2b33, 0xff3c6e, 0x1d1d26, 0x2a2230, 0x6fe8ff},
    {0xd8a070, 0x7a4a2a, 0xd8b04a, 0x3b5b8a, 0x3a2a1a, 0xffffff},
    {0xffd2b0, 0xf5f5f5, 0xe85d5d, 0x34343e, 0x4a3426, 0xffffff},
    {0xeef4fa, 0xcfe0f0, 0x6fa8d8, 0xb8c8d8, 0xffffff, 0xff5e8a},
};

// The body, feet at 0, facing +z; the right hand (its +x) at about (0.95, 1.55, 0.45).
std::shared_ptr<eng::Mesh> BodyMesh(Library& lib, int world, bool boss) {
  // The path is the key the mesh is stored under, so each world has two bodies, middle boss and
  // last boss. Anything else that changed the shape would have to go into the path too, or the
  // first body built would be returned for both.
  const std::string path = fmt::format("Meshes/Boss/Body{:02}_{:02}", world, boss ? 1 : 0);
  if (auto m = lib.FindMesh(path)) return m;
  // The palette wraps after seven worlds: world 8 reads row 1. The path above keeps the unwrapped
  // number, and the headwear comes from Look, so palette rows and themes must stay in step. A
  // negative world would index before the table.
  const BossLook& k = kBossLooks[world % 7];
  const WorldLook look = Look(world, 1);
  // The last boss wears a different shade of the same cloth. `white` is really the eye colour of
  // the row, for example the pale yellow 0xfff2a0 of world 1; parts that must be pure white spell
  // out 0xffffff.
  const Color skin = Hex(k.skin), cloth = boss ? Shade(Hex(k.cloth), 0.8f) : Hex(k.cloth), trim = Hex(k.trim),
              pants = Hex(k.pants), hair = Hex(k.hair), dark = Hex(0x1d1d26), white = Hex(k.eye),
              gold = Hex(0xffc928), metal = Hex(0x8a96a6);
  // All parts are placed at the middle boss's size. The larger frame of the last boss comes from
  // the scale of the "body" node in BossModelDocument, not from these numbers.
  MeshBuilder b;
  // Legs and boots.
  for (float s : {-1.0f, 1.0f}) {
    // s is -1 and then 1, so one line places both legs, at x -0.38 and 0.38. The same trick
    // mirrors the eyes, horns and shoulder plates, with s also flipping the tilt where there is
    // one.
    b.Add(PrimitiveType::Capsule, {0.38f * s, 0.5f, 0}, {0.46f, 0.42f, 0.46f}, {0, 0, 0}, pants);
    b.Add(PrimitiveType::RoundedCube, {0.38f * s, 0.12f, 0.08f}, {0.5f, 0.26f, 0.68f}, {0, 0, 0}, dark);
  }
  // A barrel of a torso, a belt with a buckle, a round belly.
  b.Add(PrimitiveType::RoundedCube, {0, 1.45f, 0}, {1.7f, 1.25f, 1.1f}, {0, 0, 0}, cloth);
  b.Add(PrimitiveType::Sphere, {0, 1.25f, 0.22f}, {1.4f, 1.0f, 0.9f}, {0, 0, 0}, Shade(cloth, 1.12f));
  // Slightly wider and deeper than the torso, 1.76 by 1.16 against 1.7 by 1.1, so that the belt
  // stands out from the cloth instead of being buried in it.
  b.Add(PrimitiveType::RoundedCube, {0, 0.95f, 0.05f}, {1.76f, 0.22f, 1.16f}, {0, 0, 0}, dark);
  b.Add(PrimitiveType::RoundedCube, {0, 0.95f, 0.62f}, {0.34f, 0.26f, 0.08f}, {0, 0, 0}, gold);
  // Arms: the left hangs with a fist, the right reaches forward to hold.
  b.Add(PrimitiveType::Capsule, {-1.0f, 1.45f, 0.05f}, {0.42f, 0.5f, 0.42f}, {0, 0, -12}, cloth);
  b.Add(PrimitiveType::Sphere, {-1.12f, 0.88f, 0.08f}, Vector3(0.42f), {0, 0, 0}, skin);
  b.Add(PrimitiveType::Capsule, {0.98f, 1.62f, 0.2f}, {0.42f, 0.48f, 0.42f}, {-55, 0, 10}, cloth);
  // The holding fist. HandPoint, BossGun and SwordPoint in BossModelDocument sit at (0.98, 1.5,
  // 0.55), right by it; move the fist and those three must follow, or the weapons float beside the
  // hand.
  b.Add(PrimitiveType::Sphere, {0.98f, 1.5f, 0.52f}, Vector3(0.4f), {0, 0, 0}, skin);
  // Head: big and round, with angry eyes, brows and a mouth.
  b.Add(PrimitiveType::Sphere, {0, 2.55f, 0.05f}, {1.2f, 1.1f, 1.1f}, {0, 0, 0}, skin);
  for (float s : {-1.0f, 1.0f}) {
    b.Add(PrimitiveType::Sphere, {0.24f * s, 2.62f, 0.55f}, {0.26f, 0.24f, 0.1f}, {0, 0, 0}, white);
    b.Add(PrimitiveType::Sphere, {0.22f * s, 2.6f, 0.6f}, {0.12f, 0.13f, 0.06f}, {0, 0, 0}, dark);
    b.Add(PrimitiveType::Cube, {0.26f * s, 2.8f, 0.56f}, {0.34f, 0.08f, 0.08f}, {0, 0, -22 * s}, hair);
    b.Add(PrimitiveType::Sphere, {0.58f * s, 2.55f, 0.02f}, {0.18f, 0.26f, 0.16f}, {0, 0, 0}, skin);
  }
  b.Add(PrimitiveType::RoundedCube, {0, 2.3f, 0.55f}, {0.46f, 0.12f, 0.1f}, {0, 0, 0}, dark);
  b.Add(PrimitiveType::Cube, {0, 2.34f, 0.6f}, {0.36f, 0.04f, 0.04f}, {0, 0, 0}, Hex(0xffffff));
  // The world's headwear and face.
  switch (look.theme) {
    // A theme without a case of its own falls to the default and keeps the bare head, which is
    // still a complete body.
    case Theme::Standard:
      b.Add(PrimitiveType::Sphere, {0, 2.85f, -0.02f}, {1.24f, 0.62f, 1.16f}, {0, 0, 0}, trim);
      b.Add(PrimitiveType::Sphere, {0, 2.15f, 0.38f}, {0.9f, 0.55f, 0.6f}, {0, 0, 0}, hair);  // beard
      b.Add(PrimitiveType::Cone, {0.5f, 2.9f, -0.5f}, {0.22f, 0.4f, 0.12f}, {-70, 0, 0}, trim);
      break;
    case Theme::Japan:
      for (float s : {-1.0f, 1.0f})
        b.Add(PrimitiveType::Cone, {0.32f * s, 3.2f, 0}, {0.2f, 0.5f, 0.2f}, {0, 0, -18 * s}, Hex(0xfff2d0));
      b.Add(PrimitiveType::Sphere, {0, 2.95f, -0.05f}, {1.1f, 0.5f, 1.04f}, {0, 0, 0}, hair);
      b.Add(PrimitiveType::Cube, {0, 2.28f, 0.62f}, {0.44f, 0.06f, 0.06f}, {0, 0, 0}, Hex(0xffffff));
      break;
    case Theme::Beach:
      b.Add(PrimitiveType::Cylinder, {0, 3.05f, 0}, {1.5f, 0.12f, 1.1f}, {0, 0, 0}, dark);
      b.Add(PrimitiveType::Cone, {0, 3.35f, 0}, {1.1f, 0.5f, 0.7f}, {0, 0, 0}, dark);
      b.Add(PrimitiveType::Sphere, {0, 3.25f, 0.42f}, {0.2f, 0.2f, 0.06f}, {0, 0, 0}, Hex(0xffffff));
      // Sits further forward than the eye and pupil at x -0.24 and is larger than both, so it
      // hides them; no part has to be left out for this world.
      b.Add(PrimitiveType::RoundedCube, {-0.24f, 2.64f, 0.62f}, {0.3f, 0.28f, 0.06f}, {0, 0, 0}, dark);  // patch
      break;
    case Theme::City:
      b.Add(PrimitiveType::RoundedCube, {0, 2.64f, 0.6f}, {0.86f, 0.22f, 0.08f}, {0, 0, 0}, dark);  // shades
      b.Add(PrimitiveType::Sphere, {0, 2.9f, -0.05f}, {1.16f, 0.56f, 1.1f}, {0, 0, 0}, hair);
      b.Add(PrimitiveType::RoundedCube, {0, 1.75f, 0.56f}, {0.2f, 0.6f, 0.06f}, {0, 0, 0}, trim);  // tie
      break;
    case Theme::Western:
      b.Add(PrimitiveType::Cylinder, {0, 3.0f, 0}, {1.9f, 0.08f, 1.7f}, {0, 0, 0}, trim);
      b.Add(PrimitiveType::RoundedCube, {0, 3.3f, 0}, {0.9f, 0.6f, 0.86f}, {0, 0, 0}, trim);
      for (float s : {-1.0f, 1.0f})
        b.Add(PrimitiveType::Capsule, {0.22f * s, 2.42f, 0.58f}, {0.12f, 0.22f, 0.1f}, {0, 0, 70 * s}, hair);
      break;
    case Theme::Kitchen:
      b.Add(PrimitiveType::Cylinder, {0, 3.1f, 0}, {0.9f, 0.4f, 0.9f}, {0, 0, 0}, Hex(0xffffff));
      b.Add(PrimitiveType::Sphere, {0, 3.45f, 0}, {1.2f, 0.6f, 1.2f}, {0, 0, 0}, Hex(0xffffff));
      for (float s : {-1.0f, 1.0f})
        b.Add(PrimitiveType::Capsule, {0.22f * s, 2.42f, 0.58f}, {0.12f, 0.22f, 0.1f}, {0, 0, 70 * s}, hair);
      b.Add(PrimitiveType::RoundedCube, {0, 1.35f, 0.6f}, {1.1f, 0.9f, 0.06f}, {0, 0, 0}, trim);  // apron
      break;
    case Theme::Winter:
      for (float s : {-1.0f, 1.0f}) {
        b.Add(PrimitiveType::Cone, {0.55f * s, 3.05f, 0}, {0.24f, 0.5f, 0.24f}, {0, 0, -40 * s}, Hex(0xb8c8d8));
        b.Add(PrimitiveType::Sphere, {0.72f * s, 1.9f, 0}, {0.6f, 0.5f, 0.6f}, {0, 0, 0}, cloth);  // fur tufts
      }
      b.Add(PrimitiveType::Sphere, {0, 2.95f, -0.05f}, {1.1f, 0.5f, 1.04f}, {0, 0, 0}, Hex(0xffffff));
      break;
    default: break;
  }
  if (boss) {
    // The last boss: shoulder plates, a gold collar and a crown of horns.
    for (float s : {-1.0f, 1.0f}) {
      b.Add(PrimitiveType::Sphere, {0.95f * s, 2.05f, 0}, {0.8f, 0.46f, 0.8f}, {0, 0, 0}, metal);
      b.Add(PrimitiveType::Cone, {1.05f * s, 2.35f, 0}, {0.2f, 0.4f, 0.2f}, {0, 0, -30 * s}, gold);
    }
    b.Add(PrimitiveType::Torus, {0, 2.02f, 0.02f}, {1.3f, 1.4f, 1.2f}, {0, 0, 0}, gold);
    // Five horns in a fan: i = 0 stands at x -0.4 tilted 10 degrees, i = 2 in the middle upright
    // and 0.12 higher, i = 4 at x 0.4 tilted -10, so the outer ones lean away from the centre.
    for (int i = 0; i < 5; ++i)
      b.Add(PrimitiveType::Cone, {-0.4f + 0.2f * float(i), 3.55f + (i == 2 ? 0.12f : 0.0f), -0.15f},
            {0.14f, 0.34f, 0.14f}, {0, 0, 10 - 5.0f * float(i)}, look.accent);
  }
  // The seed depends only on the body, not on the order of building, and differs for each: world 3
  // gives 17 for the middle boss and 18 for the last.
  b.Jitter(0.05f, uint32_t(world * 2 + (boss ? 1 : 0) + 11));
  return lib.AddMesh(path, b);
}

// A weapon along +y from its grip at the origin.
std::shared_ptr<eng::Mesh> WeaponMesh(Library& lib, int world, WK kind, int index) {
  // The path has no boss flag: the middle and the last boss of a world share these meshes, and
  // BossModelDocument scales the weapon's node instead. The index is part of the key because it
  // changes the blade's colour.
  const std::string path = fmt::format("Meshes/Boss/Weapon{:02}_{}_{}", world, int(kind), index);
  if (auto m = lib.FindMesh(path)) return m;
  const WorldLook look = Look(world, 1);
  const Color steel = Hex(0xdfe7f0), edge = Hex(0xffffff), grip = Hex(0x4a2a1a), guard = Hex(0xffc928);
  MeshBuilder b;
  // Every kind starts with this grip at the origin, the point the weapon is held and swung by. A
  // kind with no case below would be a bare grip.
  b.Add(PrimitiveType::Cylinder, {0, 0.05f, 0}, {0.16f, 0.3f, 0.16f}, {0, 0, 0}, grip);
  switch (kind) {
    case WK::Sword:
    case WK::TwoSword: {
      // One of a pair is shorter than a single sword. With 2.4 the blade is centred at 0.46 + 1.2
      // = 1.66 and runs from 0.46 to 2.86, where the tip begins; guard, blade and tip stay joined
      // for other lengths.
      const float len = kind == WK::TwoSword ? 1.9f : 2.4f;
      // Odd indices take some of the world's accent, so the two blades of a set can be told apart.
      const Color blade = index % 2 ? Mix(steel, look.accent, 0.35f) : steel;
      b.Add(PrimitiveType::RoundedCube, {0, 0.4f, 0}, {0.7f, 0.12f, 0.24f}, {0, 0, 0}, guard);
      b.Add(PrimitiveType::Cube, {0, 0.46f + len * 0.5f, 0}, {0.3f, len, 0.07f}, {0, 0, 0}, blade);
      // A touch thicker than the blade, 0.08 against 0.07, so the bright edge shows on both faces
      // rather than being hidden inside it.
      b.Add(PrimitiveType::Cube, {0.13f, 0.46f + len * 0.5f, 0}, {0.05f, len, 0.08f}, {0, 0, 0}, edge);
      b.Add(PrimitiveType::Cone, {0, 0.46f + len + 0.15f, 0}, {0.3f, 0.3f, 0.07f}, {0, 0, 0}, blade);
      break;
    }
    case WK::Hammer:
      b.Add(PrimitiveType::Cylinder, {0, 0.9f, 0}, {0.12f, 0.9f, 0.12f}, {0, 0, 0}, grip);
      b.Add(PrimitiveType::RoundedCube, {0, 1.85f, 0}, {1.1f, 0.7f, 0.7f}, {0, 0, 0}, Hex(0x8a96a6));
      // Turned a quarter about z to lie along the head, and 0.76 across against the head's 0.7, so
      // it shows as a coloured band around it.
      b.Add(PrimitiveType::Cylinder, {0, 1.85f, 0}, {0.76f, 0.4f, 0.76f}, {0, 0, 90}, look.accent);
      break;
    case WK::Chainsaw:
      b.Add(PrimitiveType::RoundedCube, {0, 0.55f, 0}, {0.6f, 0.5f, 0.5f}, {0, 0, 0}, look.accent);
      b.Add(PrimitiveType::RoundedCube, {0, 1.5f, 0}, {0.36f, 1.6f, 0.1f}, {0, 0, 0}, steel);
      // Teeth from y 0.85 to 2.25, within the bar's 0.7 to 2.3, each turned -90 degrees to point
      // out along +x.
      for (int i = 0; i < 8; ++i)
        b.Add(PrimitiveType::Cone, {0.2f, 0.85f + 0.2f * float(i), 0}, {0.1f, 0.14f, 0.1f}, {0, 0, -90}, Hex(0x3a3a44));
      break;
    default: break;
  }
  return lib.AddMesh(path, b);
}

// Makes one weapon the player can cut: the mesh, a box around it, the cut target and the defeat
// object that ties box and renderer together. All of them sit on this one object, where
// BossModelDocument looks for the CommonDefeatObject. Even indices tilt -8 degrees and odd ones 8,
// so a pair spreads apart instead of overlapping.
eng::GameObject* Weapon(Library& lib, eng::GameObject* parent, int world, WK kind, int index) {
  auto mesh = WeaponMesh(lib, world, kind, index);
  eng::GameObject* w = Part(parent, fmt::format("Weapon{}_{}", int(kind), index), mesh, lib.VertexLit(), {0, 0, 0},
                            Vector3(1), {0, 0, index % 2 ? 8.0f : -8.0f});
  w->setLayer(int(L::CutObject));
  auto* box = w->AddComponent<eng::BoxCollider>();
  const eng::Bounds bounds = mesh->bounds();
  box->setCenter(bounds.center);
  // The box is 1.3 times the mesh about the same centre, which makes the weapon easier to hit than
  // it looks: a mesh 0.7 wide gets a box 0.91 wide.
  box->setSize(bounds.size() * 1.3f);
  auto* target = w->AddComponent<Orvane::CutTarget>();
  target->_target = w->transform();
  target->_cut_material = lib.Mat("Materials/Boss/WeaponCut", Hex(0xfff2c0), Hex(0x3a2a00));
  auto* weapon = w->AddComponent<Orvane::CommonDefeatObject>();
  weapon->_collider = box;
  weapon->_renderer = w->GetComponent<eng::MeshRenderer>();
  return w;
}

}  // namespace

// Builds the model as a temporary object tree, wires its components together, then saves the tree
// as JSON and destroys it. WriteBosses calls it for both sizes of each world.
eng::Json BossModelDocument(Library& lib, int world, bool boss_stage) {
  // WriteBosses asks TemplateName for the same name to make the file path and the pool entry, so
  // the name has to come from there and not be spelled out here.
  const std::string name =
      Orvane::BossModel::TemplateName(world, boss_stage ? Orvane::eStageType::Boss : Orvane::eStageType::MiddleBoss);
  // The mount points below are children of the root, not of the scaled body, so each offset is
  // multiplied by the size itself: the hand's x 0.98 becomes 1.176 on the last boss.
  const float size = boss_stage ? 1.2f : 1.0f;
  eng::GameObject* root = Root(name);
  root->setLayer(int(L::Char));
  eng::GameObject* body = Child(root, "body", {0, 0, 0}, {0, 0, 0}, Vector3(size));
  auto* skinned = body->AddComponent<eng::SkinnedMeshRenderer>();
  skinned->sharedMesh = BodyMesh(lib, world, boss_stage);
  skinned->sharedMaterials = {lib.VertexLit()};
  // No code below uses the pointer, but the node is needed: the last two bone names of the
  // SkinAttachment refer to it by name.
  eng::GameObject* hand = Child(root, "HandPoint", Vector3(0.98f, 1.5f, 0.55f) * size);
  (void)hand;
  // The gun is raised from the hand; its muzzle looks ahead.
  eng::GameObject* gunPart = Child(root, "BossGun", Vector3(0.98f, 1.5f, 0.55f) * size);
  MeshBuilder g;
  g.Add(PrimitiveType::RoundedCube, {0, 0.1f, 0.35f}, {0.34f, 0.36f, 1.0f}, {0, 0, 0}, Hex(0x3a3a44));
  g.Add(PrimitiveType::Cylinder, {0, 0.14f, 1.0f}, {0.18f, 0.4f, 0.18f}, {90, 0, 0}, Hex(0x5f6b7a));
  g.Add(PrimitiveType::RoundedCube, {0, -0.2f, 0.1f}, {0.22f, 0.44f, 0.26f}, {15, 0, 0}, Hex(0x6b4a2a));
  const std::string gunPath = "Meshes/Boss/Gun";
  // One gun shape serves every boss and is stored once; its size comes from the scale passed to
  // Part.
  auto gunMesh = lib.FindMesh(gunPath) ? lib.FindMesh(gunPath) : lib.AddMesh(gunPath, g);
  Part(gunPart, "GunModel", gunMesh, lib.VertexLit(), {0, 0, 0}, Vector3(size));
  // The muzzle: the gun fires the plain bullet the user answers at the start.
  eng::GameObject* muzzle = Child(gunPart, Orvane::BossModel::kGunName, Vector3(0, 0.14f, 1.3f) * size);
  AddGun(muzzle, nullptr, BulletId::Plain, 0.0f, 2.0f);
  // The tilt of 20 degrees is the same as `rest` in BossAnimatorController, so the saved pose and
  // the start of the idle clip agree. Change both together.
  eng::GameObject* swordPoint = Child(root, "SwordPoint", Vector3(0.98f, 1.5f, 0.55f) * size, {20, 0, 0});

  // Has to be added before BossAnimation is wired, since the line after next fetches it from the
  // root.
  root->AddComponent<eng::Animator>();
  auto* anim = root->AddComponent<Orvane::BossAnimation>();
  anim->_animator = root->GetComponent<eng::Animator>();
  auto* attachment = root->AddComponent<Orvane::SkinAttachment>();
  // Five bone slots: 0 to 2 hang on the body, 3 and 4 on the hand. The names must match the
  // children created above.
  for (int i = 0; i < 5; ++i) attachment->_settings.boneNames[size_t(i)] = i < 3 ? "body" : "HandPoint";
  auto* model = root->AddComponent<Orvane::BossModel>();
  // Called before the weapon lists are filled, so that the defaults cannot overwrite them.
  model->AuthoringDefaults();
  // Indexed by the weapon kind's enum value, so the order must follow the enum and there must be
  // an entry for each of kWeaponKindCount kinds.
  const int counts[] = {2, 1, 1, 2};  // Sword, Hammer, Chainsaw, TwoSword
  for (int kind = 0; kind < Orvane::BossModel::kWeaponKindCount; ++kind)
    for (int i = 0; i < counts[kind]; ++i) {
      // Weapons of every kind hang on the same SwordPoint, so the one set of animation tracks for
      // that node moves whichever is shown.
      eng::GameObject* w = Weapon(lib, swordPoint, world, WK(kind), i);
      w->transform()->localScale = Vector3(size);
      model->_weapon_infos[size_t(kind)].weapons.emplace_back(w->GetComponent<Orvane::CommonDefeatObject>());
      // All six weapons are saved switched off; the template by itself shows none of them.
      w->SetActive(false);
    }
  // From here the objects are gone and root, model and the other pointers must not be used; the
  // remaining steps edit only the JSON.
  eng::Json doc = SaveAndDestroy(root);
  FinishGuns(doc);
  // The controller is named by its path; it is loaded with the document.
  for (auto& c : doc["components"])
    if (c["$type"] == "eng.Animator") c["controller"] = "Controllers/Boss";
  return doc;
}

// ---- animation -----------------------------------------------------------------

namespace {

// One animation track: the node's path, the property it drives and its keys, times in seconds and
// each vector written as an array of three numbers.
eng::Json Keys(const std::string& path, const char* property, std::vector<std::pair<float, Vector3>> keys) {
  eng::Json k = eng::Json::array();
  for (auto& [t, v] : keys) k.push_back({{"time", t}, {"value", {v.x, v.y, v.z}}});
  return {{"path", path}, {"property", property}, {"interpolation", "smooth"}, {"keys", k}};
}
eng::Json Rot(const std::string& path, std::vector<std::pair<float, Vector3>> keys) {
  return Keys(path, "localRotation", std::move(keys));
}
// The wrap mode is written only for looping clips; for the others the key is left out.
eng::Json Clip(float length, bool loop, eng::Json tracks) {
  eng::Json c = {{"length", length}, {"tracks", std::move(tracks)}};
  if (loop) c["wrapMode"] = "loop";
  return c;
}

}  // namespace

// The one controller that all boss models share, stored by WriteBosses under the path
// BossModelDocument puts into the Animator. Its tracks find their nodes by name, so "body",
// "SwordPoint" and "BossGun" must be spelled as they are there. No track touches scale, so the
// last boss keeps its size.
eng::Json BossAnimatorController() {
  using eng::Json;
  const std::string body = "body", sword = "SwordPoint", gun = "BossGun";
  const Vector3 rest{20, 0, 0};
  // Swings: wound up, then across; the attack speed makes them crawl.
  auto swing = [&](Vector3 from, Vector3 to) {
    // The body turns by a quarter of the sword's yaw. AttackSwordRightPattern02 goes from yaw 40
    // to -30, so the body turns from 10 to -7.5 degrees; the other swings have no yaw and only
    // lean 8 forward. The last two sword keys are equal, which holds the blade at the end of the
    // cut.
    return Clip(1.0f, false,
                Json::array({Rot(sword, {{0, rest}, {0.35f, from}, {0.75f, to}, {1.0f, to}}),
                             Rot(body, {{0, {0, 0, 0}}, {0.35f, {0, from.y * 0.25f, 0}}, {0.75f, {8, to.y * 0.25f, 0}}})}));
  };
  Json states = Json::array();
  auto state = [&states](const char* name, int number, Json clip) {
    states.push_back({{"name", name}, {"number", number}, {"clip", std::move(clip)}});
  };
  // First and last keys are the same in both tracks, so the loop has no jump; the other looping
  // states follow this rule too.
  state("Idle", 0,
        Clip(2.0f, true,
             Json::array({Keys(body, "localPosition", {{0, {0, 0, 0}}, {1, {0, 0.05f, 0}}, {2, {0, 0, 0}}}),
                          Rot(sword, {{0, rest}, {1, {24, 0, 0}}, {2, rest}})})));
  // The gun swings up past level to -10 and settles at 0. The body ends at (-4, 10, 0), exactly
  // where Shoot begins.
  state("Ready", 1,
        Clip(1.0f, false,
             Json::array({Rot(gun, {{0, {40, 0, 0}}, {0.6f, {-10, 0, 0}}, {1.0f, {0, 0, 0}}}),
                          Rot(body, {{0, {0, 0, 0}}, {0.6f, {-6, 12, 0}}, {1.0f, {-4, 10, 0}}})})));
  // A quick kick, at its peak after 0.08 seconds, then a slow return to the starting pose, so
  // shots can follow one another without a jump.
  state("Shoot", 2,
        Clip(0.4f, false, Json::array({Rot(gun, {{0, {0, 0, 0}}, {0.08f, {-25, 0, 0}}, {0.4f, {0, 0, 0}}}),
                                       Rot(body, {{0, {-4, 10, 0}}, {0.08f, {-10, 10, 0}}, {0.4f, {-4, 10, 0}}})})));
  // The body sways from side to side while two equal keys pin the sword at 60 degrees.
  state("Falter", 3,
        Clip(1.2f, true, Json::array({Rot(body, {{0, {10, 0, -6}}, {0.6f, {12, 0, 6}}, {1.2f, {10, 0, -6}}}),
                                      Rot(sword, {{0, {60, 0, 0}}, {1.2f, {60, 0, 0}}})})));
  // Two steps in each loop: the body bobs up at 0.15 and 0.45 seconds and turns from -5 to 5
  // degrees and back.
  state("Run", 4,
        Clip(0.6f, true,
             Json::array({Keys(body, "localPosition", {{0, {0, 0, 0}}, {0.15f, {0, 0.12f, 0}}, {0.3f, {0, 0, 0}},
                                                       {0.45f, {0, 0.12f, 0}}, {0.6f, {0, 0, 0}}}),
                          Rot(body, {{0, {10, -5, 0}}, {0.3f, {10, 5, 0}}, {0.6f, {10, -5, 0}}}),
                          Rot(sword, {{0, {-30, 0, 0}}, {0.6f, {-30, 0, 0}}})})));
  state("AttackSwordRight", 5, swing({-60, 0, -70}, {30, 0, 60}));
  // Pitch only, from -120 to 40: a straight cut from overhead, without the sideways roll of the
  // right and left swings.
  state("AttackSwordRightPattern01", 6, swing({-120, 0, 0}, {40, 0, 0}));
  state("AttackSwordRightPattern02", 7, swing({-70, 40, -30}, {70, -30, 20}));
  state("AttackSwordLeft", 8, swing({-50, 0, 70}, {30, 0, -60}));
  // The sword pose: the blade raised high beside the head.
  state("Cutin00", 9,
        Clip(1.0f, true, Json::array({Rot(sword, {{0, {-10, 0, -35}}, {0.5f, {-14, 0, -38}}, {1.0f, {-10, 0, -35}}}),
                                      Rot(body, {{0, {-6, 15, 0}}, {1.0f, {-6, 15, 0}}})})));
  // The gun's counterpart of the pose above: it sways by 3 degrees while the body holds still.
  state("Cutin01", 10,
        Clip(1.0f, true, Json::array({Rot(gun, {{0, {-15, -20, 0}}, {0.5f, {-18, -20, 0}}, {1.0f, {-15, -20, 0}}}),
                                      Rot(body, {{0, {-4, 20, 0}}, {1.0f, {-4, 20, 0}}})})));
  // Drawn back until 0.3 seconds, thrust to 85 degrees by 0.5 and held there, with the body
  // leaning in along with it.
  state("AttackStab", 11,
        Clip(0.8f, false, Json::array({Rot(sword, {{0, rest}, {0.3f, {-20, 0, 0}}, {0.5f, {85, 0, 0}}, {0.8f, {85, 0, 0}}}),
                                       Rot(body, {{0, {0, 0, 0}}, {0.5f, {14, 0, 0}}, {0.8f, {14, 0, 0}}})})));
  // The duel: the blade held crosswise in front, pressing on.
  state("AttackParring", 12,
        Clip(1.0f, false, Json::array({Rot(sword, {{0, rest}, {0.4f, {-80, 0, 90}}, {1.0f, {-85, 0, 90}}}),
                                       Rot(body, {{0, {0, 0, 0}}, {0.4f, {12, 0, 0}}, {1.0f, {14, 0, 0}}})})));
  // State starts at 0, which is Idle's number, and the layer's default state names Idle as well;
  // keep the two in agreement.
  return {{"parameters", Json::array({{{"name", "State"}, {"type", "int"}, {"default", 0}},
                                      {{"name", "Speed"}, {"type", "float"}, {"default", 1}}})},
          {"blend", 0.15},
          {"layers", Json::array({{{"name", "Base Layer"}, {"defaultState", "Idle"}, {"states", states}}})}};
}

}  // namespace stagegen
