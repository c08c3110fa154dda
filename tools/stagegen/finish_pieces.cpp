// The firewood and connect finish games' content: the stack levels of every
// look and pattern, the doors of every look and pattern with their circles,
// the two games and the money burst.
#include <cmath>

#include <fmt/format.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/default_assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/cutting/cut_target.h"
#include "game/cutting/door_cutter.h"
#include "game/cutting/mesh_combine_child_object.h"
#include "game/cutting/mesh_combine_object.h"
#include "game/cutting/mesh_slicer.h"
#include "game/frame/settings/game_settings.h"
#include "game/opponents/finish/connect_slash_game.h"
#include "game/opponents/finish/firewood_slash_game.h"
#include "game/stage/particle_emitter.h"
#include "game/ui/tween/tween_color.h"
#include "game/ui/tween/tween_rotation.h"
#include "game/ui/tween/tween_scale.h"
#include "game/ui/widgets/rounded_panel.h"
#include "tools/stagegen/kit.h"

namespace stagegen {

namespace {

using L = Orvane::GameSettings::eLayer;
constexpr int kCutLayer = int(L::CutObject);
// The step from one block to the next. FirewoodGroup is told the same height, while BlockMesh
// builds the blocks slightly lower.
constexpr float kBlockHeight = 0.44f;

const eng::Mesh& Cube() {
  static auto m = eng::Primitives::Box();
  return *m;
}
const eng::Mesh& Rounded() {
  static auto m = eng::Primitives::RoundedBox({1, 1, 1}, 0.16f, 2);
  return *m;
}
// Radius 0.5 and height 2, so a y scale of half the wanted length gives that length. Disc has the
// same proportions with a rounder edge.
const eng::Mesh& Log() {
  static auto m = eng::Primitives::Cylinder(0.5f, 2.0f, 12);
  return *m;
}
const eng::Mesh& Disc() {
  static auto m = eng::Primitives::Cylinder(0.5f, 2.0f, 20);
  return *m;
}
const eng::Mesh& Wheel() {
  static auto m = eng::Primitives::Torus(0.42f, 0.06f, 16, 5);
  return *m;
}
const eng::Mesh& Ball() {
  static auto m = eng::Primitives::Sphere(0.5f, 8, 6);
  return *m;
}

// ---- firewood -----------------------------------------------------------------

const uint32_t kBlockColor[6][3] = {{0x8d5a2f, 0x7b4a26, 0x9c6a3a},  // firewood bark
                                    {0xf8a5c2, 0x9be3c5, 0xc9b6f2},  // soap
                                    {0xf7f7f2, 0xeef3ff, 0xfff6e0},  // paper
                                    {0xffcf40, 0xffc12e, 0xffd95c},  // cheese
                                    {0xe3c27a, 0xd8b46a, 0xeccf8e},  // sand
                                    {0x7ee07a, 0x5fd6a0, 0x9be86a}};  // slime
// One colour per look for the cut face, in the order of the rows above.
const uint32_t kBlockCut[6] = {0xf2c98a, 0xffffff, 0xfdfdf8, 0xfff0a0, 0xc9a55a, 0xc8ffc0};

struct Block {
  float width;
  // Distance of the block's middle from the stack's middle. Off-centre blocks end exactly at 1.0
  // on their side (1.3 / 2 + 0.35, or 0.9 / 2 + 0.55), level with the edge of a block 2.0 wide.
  float x;
};
// The blocks of a level, top first, for each pattern number: narrow blocks
// off the middle make the player steer.
const std::vector<Block> kPatterns[6] = {{{2.0f, 0}, {2.0f, 0}},
                                         {{1.3f, -0.35f}, {1.3f, 0.35f}, {1.3f, -0.35f}},
                                         {{0.9f, -0.55f}, {0.9f, 0.55f}},
                                         {{2.0f, 0}, {0.9f, 0.55f}, {0.9f, -0.55f}},
                                         {{1.3f, 0.35f}, {1.3f, -0.35f}},
                                         {{0.9f, 0}, {1.3f, -0.35f}, {2.0f, 0}}};

// Builds the mesh around its own middle on the first request and returns its library path. The
// shade must not be negative, as it picks the colour by remainder.
std::string BlockMesh(Library& lib, int look, float width, int shade) {
  // The width enters the path in tenths, so 2.0 becomes 20. The shade enters unreduced: shades 1
  // and 4 share a colour but are separate meshes with their own jitter.
  const std::string path = fmt::format("Meshes/Finish/Blocks/{}{}_{}",
                                       Orvane::FirewoodSlashGame::_variants[size_t(look)], int(width * 10), shade);
  if (lib.FindMesh(path)) return path;
  MeshBuilder b;
  const Color c = Hex(kBlockColor[look][shade % 3]);
  // Blocks are 0.40 high in places of 0.44, which leaves a seam of 0.04 between neighbours.
  const float h = kBlockHeight - 0.04f;
  switch (look) {
    // The cylinder stands along y, so the length is scaled there first and the turn about z then
    // lays it along x. Half the width is enough because the cylinder is 2 high.
    case 0: b.Add(Log(), {0, 0, 0}, {h, width * 0.5f, h}, {0, 0, 90}, c); break;   // a log lying across
    case 2: b.Add(Cube(), {0, 0, 0}, {width, h, 0.62f}, {0, 0, 0}, c); break;        // a ream of paper
    case 4: b.Add(Cube(), {0, 0, 0}, {width, h, 0.6f}, {0, 0, 0}, c); break;         // pressed sand
    // The factor 1.1 brings the blob to 0.44, the full height of its place.
    case 5: b.Add(Ball(), {0, 0, 0}, {width, h * 1.1f, 0.62f}, {0, 0, 0}, c); break; // a slime blob
    default: b.Add(Rounded(), {0, 0, 0}, {width, h, 0.6f}, {0, 0, 0}, c); break;    // soap, cheese
  }
  // The paper is roughened less than the others. The seed differs between looks as long as the
  // shade stays below 31.
  b.Jitter(look == 2 ? 0.02f : 0.06f, uint32_t(look * 31 + shade));
  lib.AddMesh(path, b);
  return path;
}

}  // namespace

// Hangs the blocks of one level downwards from the group's origin and lists them from the top
// down. A block is cuttable on its own, with the mesh, collider, cut material and combine object
// on the same object.
eng::Json FirewoodGroupDoc(Library& lib, int look, int pattern) {
  eng::GameObject* root = Root(Orvane::FirewoodSlashGame::GroupName(look, pattern));
  auto* group = root->AddComponent<Orvane::FirewoodGroup>();
  group->_firewood_height = kBlockHeight;
  auto cut = lib.Mat(fmt::format("Materials/Finish/{}Cut", Orvane::FirewoodSlashGame::_variants[size_t(look)]),
                     Hex(kBlockCut[look]));
  // Pattern numbers start at 1 and repeat after six: 1 takes row 0, 6 takes row 5, 7 takes row 0
  // again. Adding 600 keeps the remainder from going negative for 0, which takes row 5.
  const std::vector<Block>& blocks = kPatterns[size_t((pattern - 1 + 600) % 6)];
  for (size_t k = 0; k < blocks.size(); ++k) {
    // The middle of block k lies half a block below its top edge: -0.22 for the first, -0.66 for
    // the second. The top of the stack is thus at y 0.
    eng::GameObject* g =
        Child(root, fmt::format("Block{}", k), {blocks[k].x, -kBlockHeight * (0.5f + float(k)), 0});
    // BlockMesh has to run before the lookup on the next lines, since it puts the mesh into the
    // library. Adding k to the pattern gives neighbouring blocks different colours.
    const std::string mesh = BlockMesh(lib, look, blocks[k].width, int(k) + pattern);
    auto* box = g->AddComponent<eng::BoxCollider>();
    const eng::Bounds bounds = lib.FindMesh(mesh)->bounds();
    // Taking the box from the mesh's bounds makes it fit the log, the slime and the plain blocks
    // alike.
    box->setCenter(bounds.center);
    box->setSize(bounds.size());
    auto* combine = g->AddComponent<Orvane::MeshCombineObject>();
    (void)combine;
    g->setLayer(kCutLayer);
    g->AddComponent<eng::MeshFilter>()->sharedMesh = lib.FindMesh(mesh);
    auto* renderer = g->AddComponent<eng::MeshRenderer>();
    renderer->sharedMaterials = {lib.VertexLit()};
    g->AddComponent<Orvane::CutTarget>()->Set(g->transform(), cut);
    combine->_bamboo_mesh = lib.FindMesh(mesh);
    combine->_cut_mat = cut;
    combine->_combine_num = 1;
    auto* piece = g->AddComponent<Orvane::MeshCombineChildObject>();
    piece->_collider = box;
    piece->_renderer = renderer;
    // Cut again and again, the pieces would fill the screen.
    piece->_max_cut_num = 2;
    piece->SetBambooType(Orvane::MeshCombineChildObject::kBonusType, 0.05f);
    group->_mesh_combine_objs.emplace_back(combine);
  }
  return SaveAndDestroy(root);
}

eng::Json FirewoodGameDoc(Library& lib) {
  eng::GameObject* root = Root("FirewoodSlashGame");
  auto* game = root->AddComponent<Orvane::FirewoodSlashGame>();
  auto* cutter = root->AddComponent<Orvane::MeshSlicer>();
  game->_cutter = cutter;
  // The tower, the stack's root and the start point take their height from this one value, so they
  // stay level when it changes.
  const float top = 8.0f;
  auto wood = lib.VertexLit();

  // A scaffold tower the stack hangs in, from the ground to its top.
  MeshBuilder tower;
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f})
      tower.Add(Cube(), {1.75f * sx, top * 0.5f, 0.7f * sz}, {0.16f, top, 0.16f}, {0, 0, 0}, Hex(0x8a5a34));
  // Side braces at 1, 2.5, 4, 5.5 and 7.
  for (float y = 1.0f; y < top; y += 1.5f)
    for (float sx : {-1.0f, 1.0f})
      tower.Add(Cube(), {1.75f * sx, y, 0}, {0.1f, 0.1f, 1.5f}, {0, 0, 0}, Hex(0xa8743f));
  tower.Add(Cube(), {0, top + 0.08f, 0.7f}, {3.7f, 0.12f, 0.16f}, {0, 0, 0}, Hex(0xffc928));
  tower.Jitter(0.05f, 9);
  Part(root, "Tower", lib.AddMesh("Meshes/Finish/FirewoodTower", tower), wood, {0, 0, 0}, Vector3(1));

  // The root sits at the tower's top because the levels grow downwards from it.
  eng::GameObject* stack = Child(root, "FirewoodRoot", {0, top, 0});
  game->_firewood_root = stack->transform();
  eng::GameObject* floor = Child(stack, "Floor");
  MeshBuilder deck;
  // Planks are 0.66 wide and 0.7 apart. Their middle is 0.12 below the root and they are 0.24
  // thick, so one walks at the root's height.
  for (int i = 0; i < 5; ++i)
    deck.Add(Cube(), {-1.4f + 0.7f * float(i), -0.12f, 0}, {0.66f, 0.24f, 2.2f}, {0, 0, 0},
             Hex(i % 2 ? 0xb07a45 : 0xc48a52));
  Part(floor, "Planks", lib.AddMesh("Meshes/Finish/FirewoodFloor", deck), wood, {0, 0, 0}, Vector3(1));
  floor->AddComponent<eng::BoxCollider>()->setSize({3.6f, 0.24f, 2.2f});
  game->_floor = floor->transform();

  // The back board: one unit high, stretched to the stack by the game.
  eng::GameObject* back = Child(stack, "Backboard", {0, -0.5f, 0.55f});
  MeshBuilder board;
  // Exactly 1 high, so that the scale put on it equals its height. With the object at y -0.5 the
  // board's top edge meets the top of the stack.
  board.Add(Cube(), {0, 0, 0}, {3.3f, 1.0f, 0.06f}, {0, 0, 0}, Hex(0xe8d2a8));
  Part(back, "Board", lib.AddMesh("Meshes/Finish/FirewoodBoard", board), wood, {0, 0, 0}, Vector3(1));
  back->AddComponent<eng::BoxCollider>()->setSize({3.3f, 1.0f, 0.06f});
  game->_collider = back->transform();

  // The blade: its grip in front of the stack, its edge along +z through it.
  eng::GameObject* anchor = Child(stack, "WeaponAnchor", {0, 0, -0.75f});
  eng::GameObject* weaponRoot = Child(anchor, "WeaponRoot");
  game->_weapon_root = weaponRoot->transform();
  // A quarter turn about x carries the weapon's y axis over to +z, into the stack.
  eng::GameObject* weaponParent = Child(weaponRoot, "WeaponParent", {0, 0, 0}, {90, 0, 0}, Vector3(1.1f));
  game->_weapon_parent = weaponParent->transform();
  auto* swing = weaponParent->AddComponent<Orvane::Tween_Rotation>();
  swing->_group_name = "weapon_rot";
  // The swing ends at the 90 degrees WeaponParent is built with, so the blade comes to rest in its
  // normal pose. Change the two together.
  swing->_from = {10, 0, 0};
  swing->_to = {90, 0, 0};
  swing->_duration = 0.25f;
  // Left switched off, so loading the game does not start the swing.
  swing->setEnabled(false);
  game->_tweens.emplace_back(swing);

  // Level with the top of the stack and 4.3 in front of it, on the same side as the weapon.
  game->_start_point = Child(root, "StartPoint", {0, top, -4.3f})->transform();
  game->_start_move_duration = 1.2f;
  game->_max_ray_dist = 6.0f;
  game->_skin_height = 1.0f;
  game->_player_follow_speed = 8.0f;
  game->_weapon_move_speed = 1.1f;
  game->_drag_speed = 1.6f;
  // Sideways reach of 0.9 either way, enough to get over the narrow blocks, whose middles lie at
  // 0.55 and whose outer edges are at 1.0.
  game->_limit_move_x = 0.9f;
  game->_offset_goal_line = -0.3f;
  return SaveAndDestroy(root);
}

// ---- connect ------------------------------------------------------------------

namespace {

eng::GameObject* UiChild(eng::GameObject* parent, const std::string& name, eng::Vector2 at, eng::Vector2 size) {
  // The transform type has to be given at creation. With an ordinary transform the cast below
  // would yield null and the writes to rt would fail.
  eng::GameObject* g = eng::World::current().CreateObject(name, nullptr, &eng::RectTransform::StaticType());
  // False keeps the local values instead of preserving the world position, so the child takes on
  // the canvas's small scale.
  g->transform()->SetParent(parent->transform(), false);
  g->setLayer(parent->layer());
  auto* rt = dynamic_cast<eng::RectTransform*>(g->transform());
  rt->anchoredPosition = at;
  rt->sizeDelta = size;
  return g;
}

// The circles' size, in canvas units; the places of a pattern are further
// apart than that, so that no circle covers another.
constexpr float kCircleSize = 44.0f;

// Where a pattern's six circles sit on the door, in canvas units around its
// middle, in the order a line would take them.
eng::Vector2 LocatorPosition(int pattern, int i) {
  // The door's canvas is 220 by 260 and a circle reaches 22 from its middle. Places within 85 to
  // the side and 105 up or down therefore keep the whole circle on it. The closest neighbours in
  // the last row are 58 apart, more than the 44 of a circle.
  static const float kPlaces[10][6][2] = {
      {{-55, 105}, {55, 63}, {-55, 21}, {55, -21}, {-55, -63}, {55, -105}},    // zigzag down
      {{0, 92}, {68, 46}, {68, -46}, {0, -92}, {-68, -46}, {-68, 46}},         // ring
      {{-85, 100}, {-60, 10}, {-32, -85}, {32, -85}, {60, 10}, {85, 100}},     // V
      {{-85, 60}, {-51, -60}, {-17, 60}, {17, -60}, {51, 60}, {85, -60}},      // W
      {{-85, -105}, {-51, -63}, {-17, -21}, {17, 21}, {51, 63}, {85, 105}},    // diagonal
      {{-50, 95}, {-50, 0}, {-50, -95}, {50, 95}, {50, 0}, {50, -95}},         // two columns
      {{60, 100}, {-40, 95}, {-60, 30}, {55, -25}, {55, -95}, {-50, -100}},    // S
      {{0, 90}, {-65, 35}, {65, 90}, {0, -75}, {-65, -20}, {65, -75}},         // arrow
      {{-80, -60}, {-30, 40}, {20, -30}, {70, 70}, {45, -100}, {-55, 100}},    // scattered
      {{-20, 105}, {20, 63}, {-20, 21}, {20, -21}, {-20, -63}, {20, -105}}};  // stitched down the middle
  // Both indices wrap, negative ones included: pattern 12 takes row 2, pattern -1 takes row 9, and
  // circle 6 takes place 0.
  const float* p = kPlaces[(pattern % 10 + 10) % 10][(i % 6 + 6) % 6];
  return {p[0], p[1]};
}

const char* const kDoorLooks[3] = {"Wood", "Chest", "Vault"};

// Builds a door with its foot at y 0 and its face towards -z, the side the circles go on. Look
// picks the shape and pattern shifts the colour, so the ten patterns of a look are ten meshes.
std::string DoorMesh(Library& lib, int look, int pattern) {
  const std::string path = fmt::format("Meshes/Finish/Doors/{}{}", kDoorLooks[look], pattern);
  if (lib.FindMesh(path)) return path;
  MeshBuilder b;
  // Runs from 0 to 0.9 for patterns 0 to 9, so a door comes close to the second colour without
  // reaching it.
  const float hue = float(pattern) / 10.0f;
  switch (look) {
    case 0: {
      const Color wood = Mix(Hex(0xa0522d), Hex(0xd08a4a), hue);
      // Four boards, 0.49 wide and 0.5 apart, make a door about 2 wide with thin gaps.
      for (int i = 0; i < 4; ++i)
        b.Add(Cube(), {-0.75f + 0.5f * float(i), 1.3f, 0}, {0.49f, 2.6f, 0.16f}, {0, 0, 0}, Shade(wood, 0.92f + 0.06f * float(i % 2)));
      // The boards' face is at z -0.08 and the iron bands span -0.085 to -0.105, so they lie just
      // in front of it and do not flicker against the wood.
      for (float y : {0.5f, 2.1f}) b.Add(Cube(), {0, y, -0.095f}, {2.04f, 0.18f, 0.02f}, {0, 0, 0}, Hex(0x3a3a44));
      b.Add(Ball(), {0.72f, 1.25f, -0.13f}, Vector3(0.14f), {0, 0, 0}, Hex(0xffc928));
      break;
    }
    case 1: {
      const Color red = Mix(Hex(0xc0392b), Hex(0x8e44ad), hue);
      b.Add(Cube(), {0, 0.75f, 0}, {2.0f, 1.5f, 0.6f}, {0, 0, 0}, red);
      b.Add(Rounded(), {0, 1.85f, 0}, {2.0f, 0.7f, 0.6f}, {0, 0, 0}, Shade(red, 1.12f));
      for (float x : {-0.8f, 0.8f}) b.Add(Cube(), {x, 1.2f, -0.31f}, {0.16f, 2.4f, 0.01f}, {0, 0, 0}, Hex(0xffc928));
      b.Add(Cube(), {0, 1.45f, -0.33f}, {0.34f, 0.4f, 0.04f}, {0, 0, 0}, Hex(0xffe27a));
      break;
    }
    default: {
      const Color steel = Mix(Hex(0x8a97a6), Hex(0x6c7f99), hue);
      b.Add(Cube(), {0, 1.3f, 0.05f}, {2.2f, 2.6f, 0.2f}, {0, 0, 0}, Shade(steel, 0.8f));
      // The quarter turn makes the disc face the player. It is 0.1 thick and centred at -0.1, so
      // its back touches the plate's front at -0.05.
      b.Add(Disc(), {0, 1.3f, -0.1f}, {1.9f, 0.05f, 1.9f}, {90, 0, 0}, steel);
      b.Add(Wheel(), {0, 1.3f, -0.21f}, {1.3f, 1.3f, 1.3f}, {90, 0, 0}, Hex(0xd5dde6));
      for (int i = 0; i < 8; ++i) {
        // 0.785 is about an eighth of a full turn in radians, so the eight bolts go once around,
        // inside the disc's radius of 0.95.
        const float a = 0.785f * float(i);
        b.Add(Ball(), {0.82f * std::cos(a), 1.3f + 0.82f * std::sin(a), -0.17f}, Vector3(0.09f), {0, 0, 0}, Hex(0xffc928));
      }
      break;
    }
  }
  b.Jitter(0.04f, uint32_t(look * 13 + pattern));
  lib.AddMesh(path, b);
  return path;
}

}  // namespace

// Puts together the door to be cut, an empty holder for its pieces, and a canvas with one circle
// as a pattern plus six places for it. The links between them are plain pointers into the same
// tree, so they are set before it is saved.
eng::Json DoorDoc(Library& lib, int look, int pattern) {
  eng::GameObject* root = Root(Orvane::ConnectSlashGame::DoorName(look, pattern));
  auto* door = root->AddComponent<Orvane::ConnectSlashDoor>();
  door->_cutter = root->AddComponent<Orvane::MeshSlicer>();
  door->_coin_rate = 0.1f;
  door->_min_target_num = 3;

  const std::string mesh_path = DoorMesh(lib, look, pattern);
  auto mesh = lib.FindMesh(mesh_path);
  eng::GameObject* model = Part(root, "Door", mesh, lib.VertexLit(), {0, 0, 0}, Vector3(1));
  auto* box = model->AddComponent<eng::BoxCollider>();
  // The mesh stands on y 0 rather than around its origin, so the box needs the centre as well as
  // the size.
  box->setCenter(mesh->bounds().center);
  box->setSize(mesh->bounds().size());
  auto cut = lib.Mat(fmt::format("Materials/Finish/Door{}Cut", kDoorLooks[look]),
                     Hex(look == 0 ? 0xf2c98a : look == 1 ? 0xffe27a : 0xe6edf5));
  auto* target = model->AddComponent<Orvane::CutTarget>();
  target->Set(model->transform(), cut);
  auto* cutter = model->AddComponent<Orvane::DoorCutter>();
  eng::GameObject* pieces = Child(root, "Pieces");
  // The holder starts inactive, so what is put under it stays hidden until it is switched on. The
  // door and its cutter refer to the same one.
  pieces->SetActive(false);
  cutter->_cut_target = target;
  cutter->_cutted_root = pieces->transform();
  cutter->_mesh_renderer = model->GetComponent<eng::MeshRenderer>();
  door->_door_cutter = cutter;
  door->_cutted_root = pieces->transform();

  // The circles' canvas, just in front of the door's face.
  const float front = mesh->bounds().min().z - 0.04f;
  eng::GameObject* canvasObject = eng::World::current().CreateObject("Canvas", nullptr, &eng::RectTransform::StaticType());
  canvasObject->transform()->SetParent(root->transform(), false);
  canvasObject->transform()->localPosition = {0, 1.3f, front};
  // One canvas unit is a hundredth of a world unit, so the 220 by 260 rectangle measures 2.2 by
  // 2.6, about the size of a door.
  canvasObject->transform()->localScale = Vector3(0.01f);
  // A rectangle's x and y come from its anchored position (its parent has
  // no rectangle, so that is the door's own space).
  auto* canvasRect = dynamic_cast<eng::RectTransform*>(canvasObject->transform());
  canvasRect->anchoredPosition = {0, 1.3f};
  canvasRect->sizeDelta = {220, 260};
  auto* canvas = canvasObject->AddComponent<eng::Canvas>();
  canvas->renderMode = eng::RenderMode::WorldSpace;
  door->_canvas = canvas;

  eng::GameObject* origin = UiChild(canvasObject, "Target", {0, 0}, {kCircleSize, kCircleSize});
  // This circle is a template and stays hidden. The positions come from the locators below.
  origin->SetActive(false);
  auto* circle = origin->AddComponent<Orvane::RoundedPanel>();
  circle->color = eng::Color(1, 1, 1, 0.92f);
  // A corner radius of half the side turns the square panel into a circle, so it has to follow
  // kCircleSize.
  circle->_radius = kCircleSize * 0.5f;
  circle->_outline_width = 5.0f;
  circle->_outline_color = Hex(0xff6b3d);
  auto* connect = origin->AddComponent<Orvane::ConnectTarget>();
  connect->_self_rt = dynamic_cast<eng::RectTransform*>(origin->transform());
  connect->_image = circle;
  auto* pop = origin->AddComponent<Orvane::Tween_Scale>();
  pop->_from = {1.6f, 1.6f, 1};
  pop->_to = {1, 1, 1};
  pop->_duration = 0.25f;
  pop->setEnabled(false);
  auto* lit = origin->AddComponent<Orvane::Tween_Color>();
  // The same colour as the panel starts with, so there is no jump when the tween begins.
  lit->_from = eng::Color(1, 1, 1, 0.92f);
  lit->_to = Hex(0xffd23a);
  lit->_target_ui_renderer = circle;
  lit->_duration = 0.2f;
  lit->setEnabled(false);
  connect->_tweens = {pop, lit};
  door->_target_origin = connect;
  // Six, like the places in a row of LocatorPosition; a seventh would wrap onto the first. Their
  // size of 10 does not affect the circles, which bring their own.
  for (int i = 0; i < 6; ++i)
    door->_target_locators.emplace_back(
        UiChild(canvasObject, fmt::format("Locator{}", i), LocatorPosition(pattern, i), {10, 10})->transform());
  return SaveAndDestroy(root);
}

namespace {
void Runway(Library& lib, eng::GameObject* root, float length) {
  if (!lib.FindMesh("Meshes/Finish/Runway")) {
    MeshBuilder b;
    // Tiles are 0.96 deep in steps of 1, which leaves thin joints. The colours alternate below
    // zero as well, because the remainder of an odd negative number is -1, which still counts as
    // true.
    for (float z = -6.0f; z < length; z += 1.0f)
      b.Add(Cube(), {0, 0.04f, z + 0.5f}, {3.2f, 0.08f, 0.96f}, {0, 0, 0}, Hex(int(z) % 2 ? 0xe8e0d0 : 0xd6c9b0));
    for (float z = -4.0f; z < length; z += 3.0f)
      for (float s : {-1.0f, 1.0f}) b.Add(Rounded(), {1.9f * s, 0.35f, z}, {0.4f, 0.7f, 0.4f}, {0, 0, 0}, Hex(0xffc928));
    b.Jitter(0.03f, 3);
    lib.AddMesh("Meshes/Finish/Runway", b);
  }
  Part(root, "Runway", lib.FindMesh("Meshes/Finish/Runway"), lib.VertexLit(), {0, 0, 0}, Vector3(1));
}
}  // namespace

eng::Json ConnectGameDoc(Library& lib) {
  eng::GameObject* root = Root("ConnectSlashGame");
  auto* game = root->AddComponent<Orvane::ConnectSlashGame>();
  Runway(lib, root, 18.0f);
  eng::GameObject* waves = Child(root, "Waves");
  // Waves are 6 apart and the doors stand 3.4 beyond the player's point, so the last door is at z
  // 15.4, on the runway of 18. Unlike the bamboo waves these have no blocker.
  for (int i = 0; i < 3; ++i) {
    eng::GameObject* w = Child(waves, fmt::format("Wave{}", i), {0, 0, 6.0f * float(i)});
    Orvane::ConnectSlashGame::ConnectSlashWavePoint point;
    point.playerPoint = Child(w, "PlayerPoint")->transform();
    point.objectRoot = Child(w, "Objects", {0, 0, 3.4f})->transform();
    game->_wave_points.push_back(point);
  }
  // The line thins from 0.06 to 0.04 while its colour runs from yellow to orange.
  game->_line_renderer_data.startWidth = 0.06f;
  game->_line_renderer_data.endWidth = 0.04f;
  game->_line_renderer_data.color = eng::Gradient(Hex(0xfff27a), Hex(0xff7a2e));
  game->_line_renderer_data.material = lib.Mat("Materials/Finish/ConnectLine", Hex(0xffffff), {0, 0, 0, 1}, "Orvane/Unlit");
  return SaveAndDestroy(root);
}

eng::Json MoneyEffectDoc() {
  eng::GameObject* root = Root("EffectMoney01");
  eng::GameObject* visual = Child(root, "Visual");
  auto* ps = visual->AddComponent<eng::ParticleSystem>();
  // One burst that neither loops nor starts by itself, so it has to be played through the emitter
  // on the root.
  ps->main.loop = false;
  ps->main.duration = 0.9f;
  ps->main.playOnAwake = false;
  ps->main.startLifetime = eng::RangeF(0.7f, 1.1f);
  ps->main.startSpeed = eng::RangeF(3.0f, 6.0f);
  ps->main.startSize = eng::RangeF(0.12f, 0.22f);
  ps->main.startColor = Hex(0xffc928);
  ps->main.startColor2 = Hex(0xfff1a0);
  ps->main.gravityModifier = 1.0f;
  // In world space, coins already in the air stay on their course if the effect object is moved.
  ps->main.simulationSpace = eng::ParticleSystemSimulationSpace::World;
  // With no steady rate, the 40 particles of the burst at time 0 are the whole effect. The
  // longest-lived of them lasts 1.1, past the duration of 0.9.
  ps->emission.rateOverTime = 0;
  ps->emission.bursts = {eng::ParticleBurst{0, 40, 1, 0.1f}};
  ps->shape.shapeType = eng::ParticleSystemShapeType::Sphere;
  ps->shape.radius = 0.4f;
  ps->overLifetime.sizeEnabled = true;
  // Coins shrink to 0.3 of their starting size, for example from 0.22 to about 0.07.
  ps->overLifetime.size = eng::LinearCurve(1, 0.3f);
  ps->sharedMaterials = {eng::DefaultAssets::FindMaterial("Default-Particle")};
  auto* emitter = root->AddComponent<Orvane::ParticleEmitter>();
  emitter->_particle = ps;
  return SaveAndDestroy(root);
}

}  // namespace stagegen
