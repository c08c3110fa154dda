/*
 * Builds the bamboo finish game and its stalk groups, and writes the documents of all three finish
 * games together with the list of their pools. WriteFinishGames drives the work: a builder
 * assembles a temporary object tree, SaveAndDestroy turns it into JSON, and a small lambda writes
 * that JSON and adds its name to the pool list. Meshes live in the Library under a path, and the
 * mesh builders look there first, so groups that use the same stalk share one mesh.
 * FirewoodPatterns is separate: it reads the pattern numbers that the caller hands to
 * WriteFinishGames.
 */
#include "tools/stagegen/finish_games.h"

#include <cmath>
#include <fstream>
#include <set>

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/cutting/cut_target.h"
#include "game/cutting/mesh_combine_child_object.h"
#include "game/cutting/mesh_combine_object.h"
#include "game/frame/settings/game_settings.h"
#include "game/opponents/finish/bamboo_slash_game.h"
#include "game/opponents/finish/connect_slash_game.h"
#include "game/opponents/finish/firewood_slash_game.h"
#include "game/ui/tween/tween_scale.h"

namespace stagegen {

namespace {

using L = Orvane::GameSettings::eLayer;
// Stalks and the blockers in front of the waves share this layer.
constexpr int kCutLayer = int(L::CutObject);
constexpr float kPi = 3.14159265f;

// ---- meshes -----------------------------------------------------------------

struct Ring {
  float y;
  float r;
  Color color;
  // Moves the ring's centre sideways, which bends the surface. Lathe adds it after the radius is
  // scaled, so sx does not stretch it.
  float dx = 0.0f;
};

// A closed surface of revolution around y (or x with `along_x`): one piece,
// so that a cut always closes its caps.
void Lathe(MeshBuilder& b, const std::vector<Ring>& rings, int segments, float sx = 1.0f, float sz = 1.0f,
           bool along_x = false, Vector3 offset = {0, 0, 0}) {
  // The modulo makes the last column reuse the angle of the first: with 10 segments, j = 10 gives
  // the very same point as j = 0. Computing the full turn instead could differ by rounding and
  // leave the seam open.
  auto at = [&](size_t i, int j) {
    const float a = 2.0f * kPi * float(j % segments) / float(segments);
    const Vector3 v(rings[i].dx + rings[i].r * std::cos(a) * sx, rings[i].y, rings[i].r * std::sin(a) * sz);
    // Lying along x is a quarter turn about z, not a mirroring, so the triangles keep facing
    // outwards.
    return (along_x ? Vector3(v.y, -v.x, v.z) : v) + offset;
  };
  auto axis = [&](size_t i) {
    const Vector3 v(rings[i].dx, rings[i].y, 0);
    return (along_x ? Vector3(v.y, -v.x, v.z) : v) + offset;
  };
  for (size_t i = 0; i + 1 < rings.size(); ++i)
    for (int j = 0; j < segments; ++j) {
      // The strip between two rings takes the lower ring's colour. The last ring's colour
      // therefore shows on its cap alone.
      b.Triangle(at(i, j), at(i + 1, j), at(i + 1, j + 1), rings[i].color);
      b.Triangle(at(i, j), at(i + 1, j + 1), at(i, j + 1), rings[i].color);
    }
  // Needs at least one ring, since size() - 1 wraps around on an empty list.
  const size_t last = rings.size() - 1;
  for (int j = 0; j < segments; ++j) {
    // The two caps list their points in opposite order so that both face outwards.
    b.Triangle(axis(0), at(0, j), at(0, j + 1), Shade(rings[0].color, 0.9f));
    b.Triangle(axis(last), at(last, j + 1), at(last, j), Shade(rings[last].color, 1.1f));
  }
}

// Built on the first call and kept until the program ends, so the returned reference stays valid.
const eng::Mesh& Cone() {
  static auto m = eng::Primitives::Cone(0.5f, 1.0f, 6);
  return *m;
}
const eng::Mesh& Cube() {
  static auto m = eng::Primitives::Box();
  return *m;
}
const eng::Mesh& Rounded() {
  static auto m = eng::Primitives::RoundedBox({1, 1, 1}, 0.16f, 2);
  return *m;
}

// The six stalk looks, the heights they come in and the colour of their cut.
const char* const kBambooLooks[6] = {"Bamboo", "Cucumber", "Carrot", "MetalRod", "Curtain", "Noodle"};
const float kStalkHeights[5] = {1.7f, 1.95f, 2.2f, 2.45f, 2.7f};
// Indexed by look, as are the names above and the radii below. A new look needs an entry in each
// of the three tables and a shape in StalkMesh.
const uint32_t kStalkCut[6] = {0xe8f0b8, 0xd9f2b0, 0xffc27a, 0xf0f4f8, 0xfff0f3, 0xfff3c4};
const float kStalkRadius[6] = {0.085f, 0.11f, 0.13f, 0.065f, 0.09f, 0.05f};

// Returns the library path, not the mesh, and builds the mesh on the first request for a look and
// height. The stalk stands on y 0, which the collider in BambooGroupDoc relies on.
std::string StalkMesh(Library& lib, int look, int height) {
  const std::string path = fmt::format("Meshes/Finish/Stalks/{}{}", kBambooLooks[look], height);
  if (lib.FindMesh(path)) return path;
  const float h = kStalkHeights[height];
  const float r = kStalkRadius[look];
  std::vector<Ring> rings;
  MeshBuilder b;
  switch (look) {
    case 0: {  // segments with bulging nodes
      const Color a = Hex(0x58b947), c = Hex(0x7fd05a), node = Hex(0x3d8a34);
      int k = 0;
      // A segment is 0.45 long: plain up to 0.41, then swelling to 1.22 times the radius at 0.43,
      // before the next one starts at the plain radius.
      for (float y = 0.0f; y < h - 0.1f; y += 0.45f, ++k) {
        const Color band = k % 2 ? a : c;
        rings.push_back({y, r, band});
        rings.push_back({y + 0.41f, r, band});
        rings.push_back({y + 0.43f, r * 1.22f, node});
      }
      rings.push_back({h, r * 1.05f, node});
      Lathe(b, rings, 10);
      break;
    }
    case 1: {  // a long bumpy cucumber
      for (int i = 0; i <= 10; ++i) {
        const float t = float(i) / 10.0f;
        // The sine is zero at both ends, and rounding can make it slightly negative at t = 1,
        // where the root is not a number. Keep 0.03f as the first argument: std::max then returns
        // it, and the ends stay blunt instead of breaking.
        const float rr = std::max(0.03f, r * std::sqrt(std::sin(kPi * t)));
        rings.push_back({h * t, rr, i % 2 ? Hex(0x2f7d32) : Hex(0x479e3c)});
      }
      Lathe(b, rings, 9);
      break;
    }
    case 2: {  // a carrot, tip down, leaves on top
      for (int i = 0; i <= 8; ++i) {
        const float t = float(i) / 8.0f;
        // The root makes the carrot widen quickly above its tip: with r = 0.13 the radius is 0.015
        // at the bottom, about 0.073 at a quarter of the height and 0.13 at the top.
        rings.push_back({h * t, 0.015f + (r - 0.015f) * std::sqrt(t), i % 2 ? Hex(0xff8a1f) : Hex(0xf57c00)});
      }
      Lathe(b, rings, 9);
      for (int i = 0; i < 3; ++i)
        b.Add(Cone(), {0.04f * float(i - 1), h + 0.2f, 0}, {0.07f, 0.36f, 0.07f}, {0, 0, 14.0f * float(i - 1)},
              i == 1 ? Hex(0x4caf50) : Hex(0x66bb4a));
      break;
    }
    case 3: {  // a steel rod with bright bands
      const Color steel = Hex(0x9aa7b4), band = Hex(0xdfe6ee), cap = Hex(0x5f6b7a);
      // Ring heights count from the nearer end, so a taller rod gets a longer middle and unchanged
      // ends. A ring colours the strip above it, which makes the bright bands 0.06 high.
      rings = {{0, r * 1.2f, cap},   {0.08f, r * 1.2f, cap}, {0.1f, r, steel},  {0.3f, r, band},
               {0.36f, r, steel},    {h - 0.36f, r, band},   {h - 0.3f, r, steel}, {h - 0.1f, r * 1.2f, cap},
               {h, r * 1.2f, cap}};
      Lathe(b, rings, 8);
      break;
    }
    case 4: {  // a striped curtain strip, flat and a little flared at the hem
      for (int i = 0; i <= 9; ++i) {
        const float t = float(i) / 9.0f;
        rings.push_back({h * t, r * (1.25f - 0.25f * t), i % 2 ? Hex(0xe53958) : Hex(0xffd166)});
      }
      rings.push_back({h + 0.05f, r * 1.1f, Hex(0x8e2445)});
      // Twice as wide and about a third as deep as a round stalk: at the top the strip reaches
      // 0.18 to the side and about 0.03 to the front.
      Lathe(b, rings, 8, 2.0f, 0.35f);
      break;
    }
    default: {  // a wavy noodle
      for (int i = 0; i <= 16; ++i) {
        const float t = float(i) / 16.0f;
        // The sine runs through 18 radians, nearly three waves. The sway of 0.035 is less than the
        // radius of 0.05.
        rings.push_back({h * t, r, i % 2 ? Hex(0xffe08a) : Hex(0xf2cc6a), 0.035f * std::sin(t * 18.0f)});
      }
      Lathe(b, rings, 7);
      break;
    }
  }
  // Heights stay below 7, so no two stalk meshes get the same seed.
  b.Jitter(0.05f, uint32_t(look * 7 + height));
  lib.AddMesh(path, b);
  return path;
}

// One cuttable piece of a finish game: a stalk or a block. It is its own
// combine object, so that its defeat is the wave's.
void MakeCombinePiece(eng::GameObject* g, Library& lib, const std::string& mesh_path,
                      const std::shared_ptr<eng::Material>& cut, eng::Collider* collider, int max_cut, float rate) {
  // The mesh has to be in the library and the collider already on the object before this is
  // called; the function looks the first up and links the second.
  g->setLayer(kCutLayer);
  auto mesh = lib.FindMesh(mesh_path);
  g->AddComponent<eng::MeshFilter>()->sharedMesh = mesh;
  auto* renderer = g->AddComponent<eng::MeshRenderer>();
  renderer->sharedMaterials = {lib.VertexLit()};
  g->AddComponent<Orvane::CutTarget>()->Set(g->transform(), cut);
  auto* combine = g->AddComponent<Orvane::MeshCombineObject>();
  combine->_bamboo_mesh = mesh;
  combine->_cut_mat = cut;
  // The object combines one piece, itself, so the count is 1.
  combine->_combine_num = 1;
  combine->_coin_rate = rate;
  auto* piece = g->AddComponent<Orvane::MeshCombineChildObject>();
  piece->_collider = collider;
  piece->_renderer = renderer;
  piece->_max_cut_num = max_cut;
  piece->SetBambooType(Orvane::MeshCombineChildObject::kBonusType, rate);
}

// ---- bamboo -------------------------------------------------------------------

// Heights (indices into kStalkHeights) of the five stalks of a kind.
const int kKindHeights[4][5] = {{2, 2, 2, 2, 2}, {0, 1, 2, 3, 4}, {1, 3, 4, 3, 1}, {3, 1, 3, 1, 3}};

eng::Json BambooGroupDoc(Library& lib, int look, int dir, int kind) {
  // WriteFinishGames forms this name again for the file and the pool entry, so both places have to
  // change together.
  const std::string name =
      fmt::format("{}{:02}_{:02}", Orvane::BambooSlashGame::_variants[size_t(look)], dir, kind);
  eng::GameObject* root = Root(name);
  root->AddComponent<Orvane::BambooGroup>()->_min_bamboo_num = 3;
  auto cut = lib.Mat(fmt::format("Materials/Finish/{}Cut", kBambooLooks[look]), Hex(kStalkCut[look]));
  const float spacing = look == 4 ? 0.44f : 0.42f;
  for (int k = 0; k < 5; ++k) {
    const int height = kKindHeights[kind][k];
    // A positive turn about z tips a stalk towards -x. Directions 1 and 2 lean the whole row by 9
    // degrees, and 3 fans it out from 14 degrees at the first stalk through 0 to -14 at the last.
    const float lean = dir == 1 ? 9.0f : dir == 2 ? -9.0f : dir == 3 ? -7.0f * float(k - 2) : 0.0f;
    const float z = dir == 3 ? 0.3f * float(k % 2) : 0.0f;
    eng::GameObject* stalk = Child(root, fmt::format("Stalk{}", k), {spacing * float(k - 2), 0, z}, {0, 0, lean});
    auto* capsule = stalk->AddComponent<eng::CapsuleCollider>();
    const float h = kStalkHeights[height];
    capsule->setCenter({0, h * 0.5f, 0});
    // The height comes from the table, not from the mesh, so the carrot's leaves rise above the
    // collider.
    capsule->setHeight(h);
    // The collider is 0.05 wider than a round stalk. The curtain is flat, so it gets its half
    // width, 0.18, instead.
    capsule->setRadius(look == 4 ? 0.18f : kStalkRadius[look] + 0.05f);
    MakeCombinePiece(stalk, lib, StalkMesh(lib, look, height), cut, capsule, 4, 0.05f);
  }
  return SaveAndDestroy(root);
}

// The deck the character walks along in a finish game, with posts and lanterns.
void Deck(Library& lib, eng::GameObject* root, float length, const Color& wood, const Color& lamp) {
  const std::string path = fmt::format("Meshes/Finish/Deck{}_{:06x}", int(length), uint32_t(wood.r * 255) << 16 |
                                                                                        uint32_t(wood.g * 255) << 8 |
                                                                                        uint32_t(wood.b * 255));
  if (!lib.FindMesh(path)) {
    MeshBuilder b;
    // Planks are 0.56 deep and laid 0.6 apart, which leaves a gap of 0.04. The last one may reach
    // a little past the length.
    for (float z = -6.0f; z < length; z += 0.6f)
      b.Add(Cube(), {0, 0.05f, z + 0.3f}, {3.6f, 0.1f, 0.56f}, {0, 0, 0}, Shade(wood, 0.92f + 0.16f * std::fmod(z, 1.2f)));
    for (float z = -4.0f; z < length; z += 4.0f)
      for (float s : {-1.0f, 1.0f}) {
        b.Add(Cube(), {2.0f * s, 0.7f, z}, {0.14f, 1.4f, 0.14f}, {0, 0, 0}, Shade(wood, 0.7f));
        b.Add(Rounded(), {2.0f * s, 1.55f, z}, {0.32f, 0.38f, 0.32f}, {0, 0, 0}, lamp);
      }
    b.Jitter(0.04f, 5);
    lib.AddMesh(path, b);
  }
  Part(root, "Deck", lib.FindMesh(path), lib.VertexLit(), {0, 0, 0}, Vector3(1));
}

// An arch over the start that pops up when the game begins.
Orvane::Tween* Arch(Library& lib, eng::GameObject* root, const Color& a, const Color& b) {
  const std::string path = fmt::format("Meshes/Finish/Arch_{:06x}", uint32_t(a.r * 255) << 16 | uint32_t(a.g * 255) << 8 |
                                                                        uint32_t(a.b * 255));
  if (!lib.FindMesh(path)) {
    MeshBuilder m;
    for (float s : {-1.0f, 1.0f}) m.Add(Cube(), {2.1f * s, 1.6f, 0}, {0.24f, 3.2f, 0.24f}, {0, 0, 0}, a);
    m.Add(Rounded(), {0, 3.3f, 0}, {4.8f, 0.4f, 0.36f}, {0, 0, 0}, b);
    // Seven pennants from x -1.8 to 1.8, turned by 180 degrees so that their tips hang down.
    for (int i = 0; i < 7; ++i)
      m.Add(Cone(), {-1.8f + 0.6f * float(i), 2.85f, 0}, {0.3f, 0.4f, 0.06f}, {0, 0, 180}, i % 2 ? a : Hex(0xffffff));
    lib.AddMesh(path, m);
  }
  eng::GameObject* arch = Part(root, "Arch", lib.FindMesh(path), lib.VertexLit(), {0, 0, -1.5f}, Vector3(1));
  auto* pop = arch->AddComponent<Orvane::Tween_Scale>();
  pop->_group_name = "in";
  pop->_from = {0.2f, 0.2f, 0.2f};
  pop->_to = {1, 1, 1};
  pop->_duration = 0.35f;
  // The curve overshoots to 1.08 at 70 percent of the time, about 0.245 of the 0.35, and then
  // settles at 1.
  pop->_curve = eng::AnimationCurve({{0, 0, 0, 2.6f}, {0.7f, 1.08f, 0.3f, 0.3f}, {1, 1, 0, 0}});
  // Saved switched off, so the arch does not pop by itself on loading; the caller puts the tween
  // in the game's list.
  pop->setEnabled(false);
  return pop;
}

eng::Json BambooGameDoc(Library& lib) {
  eng::GameObject* root = Root("BambooSlashGame");
  auto* game = root->AddComponent<Orvane::BambooSlashGame>();
  Deck(lib, root, 26.0f, Hex(0xc48a52), Hex(0xff6b5a));
  game->_tweens.emplace_back(Arch(lib, root, Hex(0x3d8a34), Hex(0xffd166)));
  eng::GameObject* waves = Child(root, "Waves");
  // Waves are 5 apart, so the last stalks stand at z 23.6, still on the deck of 26.
  for (int i = 0; i < 5; ++i) {
    eng::GameObject* w = Child(waves, fmt::format("Wave{}", i), {0, 0, 5.0f * float(i)});
    Orvane::BambooSlashGame::BambooSlashWavePoint point;
    point.playerPoint = Child(w, "PlayerPoint")->transform();
    // The height of 0.1 is the top of the deck's planks.
    point.objectRoot = Child(w, "Objects", {0, 0.1f, 3.6f})->transform();
    // The blocker stands 0.5 in front of the stalks and spans the row's width.
    eng::GameObject* blocker = Child(w, "Blocker", {0, 1.4f, 3.1f});
    blocker->setLayer(kCutLayer);
    auto* box = blocker->AddComponent<eng::BoxCollider>();
    box->setSize({3.4f, 3.2f, 0.1f});
    point.blockingCollider = box;
    game->_wave_points.push_back(point);
  }
  return SaveAndDestroy(root);
}

}  // namespace

// The firewood levels, the connect doors and the effect are in finish_pieces.cpp.
eng::Json FirewoodGroupDoc(Library& lib, int look, int pattern);
// These builders are declared here by hand, not in a header. A parameter changed in
// finish_pieces.cpp has to be changed here too, or linking fails.
eng::Json FirewoodGameDoc(Library& lib);
eng::Json DoorDoc(Library& lib, int look, int pattern);
eng::Json ConnectGameDoc(Library& lib);
eng::Json MoneyEffectDoc();

std::vector<int> FirewoodPatterns(const std::filesystem::path& tables_dir) {
  // A set sorts the numbers and drops repeats: rows with [3, 1] and [3] give 1, 3.
  std::set<int> found;
  std::ifstream f(tables_dir / "firewood_data.json");
  // Parsing without exceptions turns a missing or broken file into a discarded document, which
  // leads to the fallback below.
  const eng::Json doc = eng::Json::parse(f, nullptr, false);
  if (!doc.is_discarded() && doc.contains("firewoodData"))
    for (const auto& row : doc["firewoodData"])
      for (const auto& p : row.value("array_pattern", eng::Json::array()))
        if (p.is_number_integer()) found.insert(p.get<int>());
  if (found.empty()) found = {1, 2, 3, 4, 5, 6};
  return {found.begin(), found.end()};
}

void WriteFinishGames(Library& lib, const std::vector<int>& firewood_patterns) {
  eng::Json pools = eng::Json::array();
  auto write = [&lib, &pools](const std::string& folder, const std::string& name, const eng::Json& doc, bool multi) {
    lib.Write(fmt::format("Prefabs/Finish/{}/{}.prefab.json", folder, name), doc);
    // The two pairs become one JSON object. The three games are pooled as single instances;
    // groups, doors and the effect may exist several times at once.
    pools.push_back({{"prefab", name}, {"is_enable_multi_instance", multi}});
  };
  write("Games", "BambooSlashGame", BambooGameDoc(lib), false);
  write("Games", "FirewoodSlashGame", FirewoodGameDoc(lib), false);
  write("Games", "ConnectSlashGame", ConnectGameDoc(lib), false);
  // Six looks, four directions and four kinds make 96 groups.
  for (int look = 0; look < 6; ++look)
    for (int dir = 0; dir < 4; ++dir)
      for (int kind = 0; kind < 4; ++kind)
        write("Bamboo", fmt::format("{}{:02}_{:02}", Orvane::BambooSlashGame::_variants[size_t(look)], dir, kind),
              BambooGroupDoc(lib, look, dir, kind), true);
  for (int look = 0; look < 6; ++look)
    for (int pattern : firewood_patterns)
      write("Firewood", Orvane::FirewoodSlashGame::GroupName(look, pattern), FirewoodGroupDoc(lib, look, pattern), true);
  for (int look = 0; look < 3; ++look)
    for (int pattern = 0; pattern < 10; ++pattern)
      write("Doors", Orvane::ConnectSlashGame::DoorName(look, pattern), DoorDoc(lib, look, pattern), true);
  write("Effects", "EffectMoney01", MoneyEffectDoc(), true);
  // Written last, because the list is complete only after the writes above.
  lib.Write("Prefabs/Finish/FinishPools.json", {{"pools", pools}});
}

}  // namespace stagegen
