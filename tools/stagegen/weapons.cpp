// Weapon skins, slash trails, and the animations of the character and the sword.
#include <fmt/format.h>

#include "engine/render/default_assets.h"
#include "engine/render/gradient.h"
#include "engine/render/trail_renderer.h"
#include "game/skins/item_attachment.h"
#include "game/skins/skin_weapon.h"
#include "tools/stagegen/models.h"

namespace stagegen {

namespace {

// Selects the branch of BuildWeapon that lays out the parts. Colours and length come from the
// WeaponLook row, so one kind serves several weapons: Katana appears at ids 1, 7, 19 and 23.
enum class Kind { Katana, Broad, Axe, Hammer, Spear, Scimitar, Club, Fish, Baguette, Candy, Laser, Cleaver, Trident, Scythe };

struct WeaponLook {
  Kind kind;
  // These name roles more than parts. blade colours the main body, even the club, the bread and
  // the fish; guard is the accent used for the pommel, knots, cuts, the hammer's band and every
  // second candy stripe.
  uint32_t blade, grip, guard;
  // Scales what stands above the hand. The grip and pommel keep fixed sizes, so a longer weapon
  // grows away from the hand only.
  float length;
};

// The row order is the id order: id 1 takes the first row and id 23 the last. Append new looks at
// the end, because a row put in the middle changes the look of every id after it.
const WeaponLook kWeaponLooks[] = {
    {Kind::Katana, 0xe6eef7, 0x2a2230, 0xf2b52a, 1.3f},  {Kind::Broad, 0xd8e2ee, 0x6b3f26, 0xc9a45a, 1.2f},
    {Kind::Axe, 0xb8c4d0, 0x8a5a3c, 0x5a4a42, 1.1f},     {Kind::Hammer, 0x8a96a6, 0x6b3f26, 0xd8383a, 1.1f},
    {Kind::Spear, 0xe6eef7, 0x9c6b43, 0xd8383a, 1.7f},   {Kind::Scimitar, 0xf2f5fa, 0x3b2a4a, 0xffc928, 1.2f},
    {Kind::Katana, 0xff6fa8, 0x1b1b22, 0xffffff, 1.35f}, {Kind::Club, 0xa87a4e, 0x6b4a2a, 0x5a3a22, 1.0f},
    {Kind::Laser, 0x6fe8ff, 0x3c4450, 0x9aa7b8, 1.3f},   {Kind::Fish, 0x6fb8e8, 0xf2d16b, 0xff8a3d, 1.1f},
    {Kind::Baguette, 0xe0a05a, 0xc07840, 0xf2d16b, 1.2f}, {Kind::Candy, 0xffffff, 0xe84a4a, 0xe84a4a, 1.1f},
    {Kind::Cleaver, 0xd0d8e0, 0x2b2b33, 0x9aa7b8, 0.9f}, {Kind::Trident, 0xffc928, 0x2c4f9e, 0xffc928, 1.6f},
    {Kind::Scythe, 0xc9d2dc, 0x3a2a22, 0x7a2a4a, 1.5f},  {Kind::Broad, 0xffc928, 0x5b3a8a, 0xffffff, 1.3f},
    {Kind::Axe, 0x8fd0ff, 0xf4f8ff, 0x6fa8d8, 1.2f},     {Kind::Laser, 0xff5e8a, 0x2f2f3a, 0xff3c6e, 1.35f},
    {Kind::Katana, 0x9bff9b, 0x2b3a33, 0x3a5a4a, 1.3f},  {Kind::Hammer, 0xffc928, 0x8c2b2b, 0xffc928, 1.2f},
    {Kind::Scimitar, 0x6a4cff, 0x1b1b22, 0xff5e8a, 1.25f}, {Kind::Spear, 0xf4f8ff, 0x1f2a5a, 0xffc928, 1.8f},
    {Kind::Katana, 0x111122, 0xffc928, 0xffc928, 1.45f},
};
constexpr int kWeaponCount = int(sizeof(kWeaponLooks) / sizeof(kWeaponLooks[0]));

// Adds the parts as children of root, in the weapon's own space. The grip and pommel are common to
// all kinds; the switch then stacks the rest above them, starting near y = 0.2 and using L for the
// heights.
void BuildWeapon(Library& lib, eng::GameObject* root, int id, const WeaponLook& w) {
  using eng::PrimitiveType;
  // The id in the path keeps the materials of two weapons of one kind apart, as ids 1 and 7 are
  // both Katana but differ in colour. The id is not wrapped here, so id 24 gets its own Weapon24
  // group although it borrows the look of row 1.
  const std::string group = fmt::format("Materials/Weapons/Weapon{:02}/", id);
  const bool glow = w.kind == Kind::Laser;
  // Only the Laser kind passes a shade of its own blade colour as the third argument; the others
  // share one faint grey. Grip and guard leave that argument at its default.
  auto blade = lib.Mat(group + "Blade", Hex(w.blade), glow ? Shade(Hex(w.blade), 0.6f) : Color(0.1f, 0.11f, 0.13f, 1));
  auto grip = lib.Mat(group + "Grip", Hex(w.grip));
  auto guard = lib.Mat(group + "Guard", Hex(w.guard));
  auto box = eng::Primitives::Get(PrimitiveType::Cube);
  auto rounded = eng::Primitives::Get(PrimitiveType::RoundedCube);
  auto cyl = eng::Primitives::Get(PrimitiveType::Cylinder);
  auto cone = eng::Primitives::Get(PrimitiveType::Cone);
  auto sphere = eng::Primitives::Get(PrimitiveType::Sphere);
  // A cone with four sides, so a small pyramid. It is shaped once here for the Katana, Broad,
  // Spear, Fish and Trident branches, which stretch it to their own sizes.
  const auto tip = lib.Shape("Tip", eng::Primitives::Cone(0.5f, 1.0f, 4));
  const float L = w.length;
  // The grip sits on the hand: the weapon's origin; blades run along +y.
  Part(root, "Grip", cyl, grip, {0, 0.05f, 0}, {0.07f, 0.16f, 0.07f});
  Part(root, "Pommel", sphere, guard, {0, -0.13f, 0}, Vector3(0.1f));
  switch (w.kind) {
    case Kind::Katana:
      Part(root, "Guard", cyl, guard, {0, 0.24f, 0}, {0.2f, 0.02f, 0.2f});
      // The centre is the base plus half the length, which pins the lower end just above the guard
      // for any L. With L = 1.3 the centre is 0.91 and a unit cube runs from 0.26 to 1.56; the tip
      // below adds L to the same 0.26 and so follows the end.
      Part(root, "Blade", box, blade, {0, 0.26f + L * 0.5f, 0}, {0.045f, L, 0.09f});
      Part(root, "Tip", tip, blade, {0, 0.26f + L + 0.06f, 0}, {0.045f, 0.14f, 0.09f}, {0, 45, 0});
      break;
    case Kind::Broad:
      Part(root, "Guard", rounded, guard, {0, 0.24f, 0}, {0.42f, 0.07f, 0.1f});
      Part(root, "Blade", box, blade, {0, 0.28f + L * 0.5f, 0}, {0.16f, L, 0.04f});
      // Slightly thicker than the blade, 0.05 against 0.04, so that it shows on both faces instead
      // of being buried. It covers the blade from 5% to 85% of its length, stopping short of the
      // tip.
      Part(root, "Fuller", box, guard, {0, 0.28f + L * 0.45f, 0}, {0.04f, L * 0.8f, 0.05f});
      Part(root, "Tip", tip, blade, {0, 0.28f + L + 0.08f, 0}, {0.16f, 0.18f, 0.04f}, {0, 45, 0});
      break;
    case Kind::Axe:
      Part(root, "Haft", cyl, grip, {0, 0.2f + L * 0.4f, 0}, {0.06f, L * 0.42f, 0.06f});
      // Head and back meet just beside the haft's axis: the head spans x from -0.01 to 0.33 and
      // the back from -0.11 to -0.01. Move or widen one and the other must follow, or a gap opens.
      Part(root, "Head", rounded, blade, {0.16f, 0.2f + L * 0.75f, 0}, {0.34f, 0.36f, 0.05f});
      Part(root, "Back", box, guard, {-0.06f, 0.2f + L * 0.75f, 0}, {0.1f, 0.16f, 0.08f});
      break;
    case Kind::Hammer:
      Part(root, "Haft", cyl, grip, {0, 0.2f + L * 0.38f, 0}, {0.06f, L * 0.4f, 0.06f});
      Part(root, "Head", rounded, blade, {0, 0.2f + L * 0.8f, 0}, {0.46f, 0.26f, 0.26f});
      // Larger than the head by 0.02 in y and z, which lifts the band 0.01 clear of the surface
      // and avoids two faces fighting for the same depth.
      Part(root, "Band", box, guard, {0, 0.2f + L * 0.8f, 0}, {0.1f, 0.28f, 0.28f});
      break;
    case Kind::Spear:
      Part(root, "Shaft", cyl, grip, {0, 0.1f + L * 0.45f, 0}, {0.05f, L * 0.5f, 0.05f});
      // Turned over about x so that the wide end faces up and the tassel narrows towards the hand.
      Part(root, "Tassel", cone, guard, {0, 0.1f + L * 0.9f, 0}, {0.14f, 0.12f, 0.14f}, {180, 0, 0});
      Part(root, "Point", tip, blade, {0, 0.1f + L + 0.12f, 0}, {0.12f, 0.34f, 0.05f}, {0, 45, 0});
      break;
    case Kind::Scimitar:
      Part(root, "Guard", rounded, guard, {0, 0.24f, 0}, {0.3f, 0.06f, 0.08f});
      // Four straight boxes fake the curve. The sideways offset grows with the square of i (0,
      // 0.03, 0.12, 0.27) while the tilt grows evenly to -21 degrees. Each box is 0.26 L long but
      // the step is 0.22 L, so neighbours overlap and the bends stay closed.
      for (int i = 0; i < 4; ++i)
        Part(root, "Blade", box, blade, {0.03f * float(i * i), 0.3f + L * 0.22f * float(i) + 0.12f, 0},
             {0.11f, L * 0.26f, 0.035f}, {0, 0, -7.0f * float(i)});
      break;
    case Kind::Club:
      // The cone is turned over so that the thick end is the one far from the hand.
      Part(root, "Club", cone, blade, {0, 0.2f + L * 0.5f, 0}, {0.3f, L * 0.9f, 0.3f}, {180, 0, 0});
      // The knots sit at fixed heights 0.4, 0.65 and 0.9 and ignore L. They fit the one Club row,
      // whose length is 1.0; a much shorter club would leave the top knot floating.
      for (int i = 0; i < 3; ++i) Part(root, "Knot", sphere, guard, {0.1f * float(i - 1), 0.4f + 0.25f * float(i), 0.1f}, Vector3(0.1f));
      break;
    case Kind::Fish:
      Part(root, "Body", sphere, blade, {0, 0.25f + L * 0.45f, 0}, {0.24f, L * 0.9f, 0.12f});
      Part(root, "Tail", tip, guard, {0, 0.2f + L * 0.95f, 0}, {0.36f, 0.25f, 0.05f}, {0, 45, 0});
      // The eye's material lies outside the weapon's group and has a fixed colour, so the row's
      // colours do not reach it. It sits low on the body, at y = 0.41 for L = 1.1, which means the
      // fish is held at the head end with its tail up.
      Part(root, "Eye", sphere, lib.Mat("Materials/Skins/Eyes", Hex(0x1d1d26)), {0.0f, 0.3f + L * 0.1f, 0.06f}, Vector3(0.05f));
      break;
    case Kind::Baguette:
      Part(root, "Bread", eng::Primitives::Get(PrimitiveType::Capsule), blade, {0, 0.25f + L * 0.5f, 0},
           {0.13f, L * 0.5f, 0.13f});
      // The cuts sit on the +z side only, stepping by 0.22 L: for L = 1.2 they are at 0.4, 0.664,
      // 0.928 and 1.192.
      for (int i = 0; i < 4; ++i)
        Part(root, "Cut", box, guard, {0, 0.4f + L * 0.22f * float(i), 0.1f}, {0.09f, 0.03f, 0.04f}, {0, 0, 30});
      break;
    case Kind::Candy:
      // Even stripes take the blade colour and odd ones the guard colour. The step of 0.11 L is
      // twice the y scale of 0.055 L, so cylinders two units high meet end to end with no gap.
      for (int i = 0; i < 8; ++i)
        Part(root, "Stripe", cyl, i % 2 ? guard : blade, {0, 0.22f + L * 0.11f * float(i), 0}, {0.1f, L * 0.055f, 0.1f});
      Part(root, "Hook", eng::Primitives::Get(PrimitiveType::Torus), guard, {0.12f, 0.22f + L * 0.9f, 0},
           {0.5f, 0.5f, 0.5f}, {90, 0, 0});
      break;
    case Kind::Laser:
      Part(root, "Emitter", cyl, guard, {0, 0.25f, 0}, {0.09f, 0.04f, 0.09f});
      Part(root, "Beam", cyl, blade, {0, 0.28f + L * 0.5f, 0}, {0.07f, L * 0.5f, 0.07f});
      break;
    case Kind::Cleaver:
      Part(root, "Blade", box, blade, {0.12f, 0.28f + L * 0.4f, 0}, {0.34f, L * 0.8f, 0.03f});
      // A disc in the grip's colour, not an opening in the mesh. The 90 degree turn about x points
      // the cylinder's axis through the blade's thin side.
      Part(root, "Hole", cyl, grip, {0.2f, 0.28f + L * 0.7f, 0}, {0.06f, 0.02f, 0.06f}, {90, 0, 0});
      break;
    case Kind::Trident:
      Part(root, "Shaft", cyl, grip, {0, 0.1f + L * 0.45f, 0}, {0.05f, L * 0.5f, 0.05f});
      Part(root, "Bar", box, blade, {0, 0.12f + L, 0}, {0.36f, 0.05f, 0.05f});
      // The prongs stand at the middle and near the two ends of the 0.36 wide bar. Bar and prongs
      // both add the full L, so they move up together when the length changes.
      for (float x : {-0.16f, 0.0f, 0.16f}) Part(root, "Prong", tip, blade, {x, 0.32f + L, 0}, {0.07f, 0.36f, 0.05f}, {0, 45, 0});
      break;
    case Kind::Scythe:
      Part(root, "Shaft", cyl, grip, {0, 0.1f + L * 0.45f, 0}, {0.05f, L * 0.5f, 0.05f});
      // Built like the scimitar but sideways: x steps by -0.14 while the drop grows with the
      // square of i (0, 0.04, 0.16, 0.36), and the tilt follows it up to 36 degrees. Pieces 0.16
      // wide on a 0.14 step overlap slightly.
      for (int i = 0; i < 4; ++i)
        Part(root, "Blade", box, blade, {-0.12f - 0.14f * float(i), 0.05f + L - 0.04f * float(i * i), 0},
             {0.16f, 0.1f, 0.03f}, {0, 0, 12.0f * float(i)});
      break;
  }
}

}  // namespace

// Builds one weapon under a temporary root, adds the components that place it in the hand, and
// returns the saved result. All parts and component fields must be set before SaveAndDestroy, and
// no pointer into the root may be used after it.
eng::Json WeaponModel(Library& lib, int id) {
  // Ids count from 1 and wrap round the table: 1 gives row 0, 24 gives row 0 again, and 0 gives
  // the last row. Adding the count once keeps the index from going negative down to id -22, so
  // smaller ids must not be passed.
  const WeaponLook& w = kWeaponLooks[(id - 1 + kWeaponCount) % kWeaponCount];
  eng::GameObject* root = Root(fmt::format("SkinWeapon{:02}", id));
  BuildWeapon(lib, root, id, w);
  auto* item = root->AddComponent<Orvane::ItemAttachment>();
  item->_attachment_type = Orvane::eAttachmentType::RightHand;
  // Bigger hands hold a little lower on the grip; held up and forward.
  for (int s = 0; s < 5; ++s) item->_info.localPositions[size_t(s)] = {0, -0.04f + 0.015f * float(s), 0};
  // One angle serves all five hand sizes; only the position above varies with the size.
  item->_info.localAngle = {60, 0, 0};
  auto* weapon = root->AddComponent<Orvane::SkinWeapon>();
  // Links the two components of the same object, so the attachment has to be added and filled in
  // before the weapon component can point at it.
  weapon->_item_attachment = item;
  return SaveAndDestroy(root);
}

// Needs no Library, unlike WeaponModel: the trail has no parts, and its material is a default one
// looked up by name.
eng::Json TrailModel(int id) {
  static const uint32_t colors[][2] = {{0xffffff, 0x8fd0ff}, {0x8fd0ff, 0x2c6bff}, {0xffe08a, 0xff6f3c},
                                       {0x9bff9b, 0x2ec46a}, {0xff8fc8, 0x8a4cff}, {0xfff6a0, 0xffc928},
                                       {0xff6f61, 0xd8383a}, {0xc6a8ff, 0x5b3a8a}, {0x6fe8ff, 0x2ec4b6},
                                       {0xffffff, 0xff5e8a}, {0xffd34e, 0x58b368}, {0x111122, 0xffc928}};
  // Wraps like the weapon ids, but the 12 is written out by hand. It must change together with the
  // number of colour pairs above, or new pairs are never reached.
  const auto& c = colors[(id - 1 + 12) % 12];
  eng::GameObject* root = Root(fmt::format("Trail{:02}", id));
  root->setLayer(5);
  auto* trail = root->AddComponent<eng::TrailRenderer>();
  trail->time = 0.25f;
  trail->startWidth = 0.09f;
  trail->endWidth = 0.0f;
  trail->minVertexDistance = 0.01f;
  // Colour keys pair a colour with a position, alpha keys an alpha with a position. The first
  // colour of the pair leads and blends into the second; alpha drops only to 0.85 by 0.4 and loses
  // the rest over the remaining 0.6, in step with the width tapering to zero.
  trail->colorGradient.SetKeys({{Hex(c[0]), 0}, {Hex(c[1]), 1}}, {{1, 0}, {0.85f, 0.4f}, {0, 1}});
  trail->sharedMaterials = {eng::DefaultAssets::FindMaterial("Default-Line")};
  return SaveAndDestroy(root);
}

// ---- animations ----------------------------------------------------------------

namespace {
// Turns {time, value} pairs into one track for the node at path. Times use the same unit as the
// clip's length, and the callers list them in rising order.
eng::Json Rot(const std::string& path, std::vector<std::pair<float, eng::Vector3>> keys, bool smooth = true) {
  eng::Json k = eng::Json::array();
  for (auto& [t, v] : keys) k.push_back({{"time", t}, {"value", {v.x, v.y, v.z}}});
  return {{"path", path}, {"property", "localRotation"}, {"interpolation", smooth ? "smooth" : "linear"}, {"keys", k}};
}
// The counterpart of Rot for positions, without a choice of interpolation. Values are local
// positions and not offsets from a rest pose, which is why the torso's breathing keys sit around y
// = 0.32.
eng::Json Pos(const std::string& path, std::vector<std::pair<float, eng::Vector3>> keys) {
  eng::Json k = eng::Json::array();
  for (auto& [t, v] : keys) k.push_back({{"time", t}, {"value", {v.x, v.y, v.z}}});
  return {{"path", path}, {"property", "localPosition"}, {"interpolation", "smooth"}, {"keys", k}};
}
}  // namespace

// Assembles four looping clips into one layer. In each track the first and last keys are equal and
// the last lies at the clip's length, so the loop closes without a jump; keep both when editing a
// pose.
eng::Json PlayerSkinController() {
  using eng::Json;
  // Each path spells out the chain of parents, so the arms and head hang below the torso and are
  // carried along when it leans or bobs. The names must match the nodes of the character model.
  const std::string torso = "Body/Torso", armR = "Body/Torso/ArmR", armL = "Body/Torso/ArmL",
                    head = "Body/Torso/Head";
  // Ready: the sword raised to the right, leaning into the run.
  Json ready = {{"length", 0.8},
                {"wrapMode", "loop"},
                {"tracks", Json::array({Rot(armR, {{0, {-150, 0, -20}}, {0.4f, {-145, 0, -24}}, {0.8f, {-150, 0, -20}}}),
                                        Rot(armL, {{0, {30, 0, 20}}, {0.8f, {30, 0, 20}}}),
                                        Rot(torso, {{0, {10, -10, 0}}, {0.4f, {12, -12, 0}}, {0.8f, {10, -10, 0}}})})}};
  // A pose for the showroom: weapon up high, a proud tilt of the head.
  Json pose = {{"length", 1.2},
               {"wrapMode", "loop"},
               {"tracks", Json::array({Rot(armR, {{0, {-75, -20, 35}}, {0.6f, {-80, -20, 38}}, {1.2f, {-75, -20, 35}}}),
                                       Rot(armL, {{0, {-20, 0, -25}}, {1.2f, {-20, 0, -25}}}),
                                       Rot(head, {{0, {-8, 10, 0}}, {0.6f, {-8, 14, 4}}, {1.2f, {-8, 10, 0}}})})}};
  // Idles: breathing, looking around.
  Json idle0 = {{"length", 2.0},
                {"wrapMode", "loop"},
                {"tracks", Json::array({Rot(armR, {{0, {-10, 0, -8}}, {1, {-14, 0, -10}}, {2, {-10, 0, -8}}}),
                                        Rot(armL, {{0, {-10, 0, 8}}, {1, {-14, 0, 10}}, {2, {-10, 0, 8}}}),
                                        Pos(torso, {{0, {0, 0.32f, 0}}, {1, {0, 0.35f, 0}}, {2, {0, 0.32f, 0}}})})}};
  // The head turns 25 degrees to each side and takes 1.4 to come back from the second look,
  // against 0.8 for the first turn. The arm peaks at 1.5, out of step with the head, so the loop
  // looks less mechanical.
  Json idle1 = {{"length", 3.0},
                {"wrapMode", "loop"},
                {"tracks", Json::array({Rot(head, {{0, {0, 0, 0}}, {0.8f, {0, 25, 0}}, {1.6f, {0, -25, 0}}, {3, {0, 0, 0}}}),
                                        Rot(armR, {{0, {-20, 0, -10}}, {1.5f, {-30, 0, -14}}, {3, {-20, 0, -10}}})})}};
  // State defaults to 0, the number of SwordReady, which is also the default state. Change the
  // numbers, the default and the code that sets State together.
  return {{"parameters", Json::array({{{"name", "State"}, {"type", "int"}, {"default", 0}},
                                      {{"name", "Speed"}, {"type", "float"}, {"default", 1}}})},
          {"blend", 0.2},
          {"layers", Json::array({{{"name", "Base Layer"},
                                   {"defaultState", "SwordReady"},
                                   {"states", Json::array({{{"name", "SwordReady"}, {"number", 0}, {"clip", ready}},
                                                           {{"name", "Pose00"}, {"number", 1}, {"clip", pose}},
                                                           {{"name", "Idle00"}, {"number", 2}, {"clip", idle0}},
                                                           {{"name", "Idle01"}, {"number", 3}, {"clip", idle1}}})}}})}};
}

eng::Json SwordController() {
  using eng::Json;
  // The sword is seen from the runner's eyes: drawn, it sweeps up into view
  // and settles; put away, it turns down and out of sight.
  Json idle = {{"length", 1.0},
               {"wrapMode", "loop"},
               {"tracks", Json::array({Rot("Blade", {{0, {-70, 0, 0}}, {1, {-70, 0, 0}}})})}};
  // Starts from the angle Idle holds, swings past the target to 15 degrees at 0.25 and settles at
  // 0. There is no wrapMode here or in the next clip, unlike in Idle, which loops.
  Json drawn = {{"length", 0.5},
                {"tracks", Json::array({Rot("Blade", {{0, {-70, 0, 0}}, {0.25f, {15, -20, -35}}, {0.5f, {0, -10, -25}}}),
                                        Pos("Blade", {{0, {0, -0.5f, 0}}, {0.25f, {0, 0.05f, 0}}, {0.5f, {0, 0, 0}}})})}};
  // The first keys repeat the last keys of the drawing clip, so the two poses join up; edit them
  // as a pair.
  Json put = {{"length", 0.45},
              {"tracks", Json::array({Rot("Blade", {{0, {0, -10, -25}}, {0.2f, {-30, 0, -60}}, {0.45f, {-80, 0, -90}}}),
                                      Pos("Blade", {{0, {0, 0, 0}}, {0.45f, {0.1f, -0.55f, 0}}})})}};
  // The blend of 0.08 is shorter than the character's 0.2 because these clips last half a second
  // or less, and a long blend would swallow much of the movement. DrawnSword is the only state
  // with an exit, which leads to Idle.
  return {{"parameters", Json::array({{{"name", "State"}, {"type", "int"}, {"default", 0}},
                                      {{"name", "Speed"}, {"type", "float"}, {"default", 1}}})},
          {"blend", 0.08},
          {"layers", Json::array({{{"name", "Base Sword Layer"},
                                   {"defaultState", "Idle"},
                                   {"states", Json::array({{{"name", "Idle"}, {"number", 0}, {"clip", idle}},
                                                           {{"name", "DrawnSword"},
                                                            {"number", 1},
                                                            {"clip", drawn},
                                                            {"exit", {{"to", "Idle"}, {"at", 1.0}, {"blend", 0.15}}}},
                                                           {{"name", "PutSword"}, {"number", 2}, {"clip", put}}})}}})}};
}

// Returns a bare clip, not a controller with states. Just the neck node is keyed, and whatever
// hangs below it falls along.
eng::Json DeadAnimationClip() {
  using eng::Json;
  const std::string neck = "Arm/Menu/Boss/Sway/Neck";
  // The neck tips before it drops: at 0.35 it has made 40 of its 78 degrees but only 0.4 of the
  // 1.1 fall. Both tracks start from zero, so the node is expected to rest at its parent's origin,
  // unturned.
  return {{"length", 0.9},
          {"wrapMode", "once"},
          {"tracks", Json::array({Rot(neck, {{0, {0, 0, 0}}, {0.35f, {-12, 0, -40}}, {0.9f, {-25, 0, -78}}}),
                                  Pos(neck, {{0, {0, 0, 0}}, {0.35f, {0, -0.4f, 0}}, {0.9f, {0.3f, -1.1f, 0}}})})}};
}

}  // namespace stagegen
