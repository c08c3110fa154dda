// Character skins: round-headed low-poly runners built from rounded shapes,
// each with its own colours, hair, headwear and accessories, and the bones
// the attachments and the animator use.
#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "game/skins/player_skin_animation.h"
#include "game/skins/skin_attachment.h"
#include "game/skins/skin_character_model.h"
#include "tools/stagegen/models.h"

namespace stagegen {

// The order is fixed: CharacterModel places the bones by index (0 head top, 1 mouth, 2 eye, 3 left
// hand, 4 right hand) and copies the same order into the attachment's settings. Swapping two names
// here would move both bones.
const char* const kBoneNames[5] = {"head_top", "mouth", "eye", "hand_L", "hand_R"};

namespace {

enum class Hair { Short, Spiky, Bob, Ponytail, Bald, Long };
// One enum serves two slots. The head slot draws nothing for Scarf or Cape, and the extra slot
// draws only Scarf, Bandana and Cape. Bandana works in both: a cap-like sphere on the head, or a
// cone at the neck.
enum class Wear { None, Headband, Cap, Straw, Helmet, Crown, Ears, Hood, Scarf, Cape, Mask, Bandana };

// The rows below fill this struct by position, so a field added or moved here has to be added or
// moved in every row.
struct CharacterLook {
  const char* name;
  // Colours are 0xRRGGBB. The trim also colours the belt, the scarf, cape and bandana and much of
  // the headwear, while the hair colour is reused for animal ears and the face mask.
  uint32_t suit, trim, pants, skin, hair;
  Hair style;
  Wear head, extra;
  float size;  // body scale
};

// One entry per character resource id, in order.
const CharacterLook kLooks[] = {
    {"Hero", 0x2c4f9e, 0xe83a4a, 0x283046, 0xffd2a8, 0x2a2230, Hair::Spiky, Wear::Headband, Wear::Scarf, 1.0f},
    {"Samurai", 0x8c2b2b, 0xf2c14e, 0x2b2b33, 0xf6cfa4, 0x1b1b22, Hair::Ponytail, Wear::None, Wear::None, 1.0f},
    {"Ninja", 0x26263a, 0xd8383a, 0x1d1d2b, 0xf0c8a0, 0x1d1d2b, Hair::Short, Wear::Mask, Wear::Bandana, 0.95f},
    {"Surfer", 0x2ec4b6, 0xffd34e, 0xff6f61, 0xe0a878, 0xf2d16b, Hair::Long, Wear::None, Wear::None, 1.0f},
    {"Cowboy", 0xa0522d, 0xf2d16b, 0x3b5b8a, 0xf2c7a0, 0x6b3f26, Hair::Short, Wear::Straw, Wear::Bandana, 1.05f},
    {"Chef", 0xf5f5f5, 0xe85d5d, 0x34343e, 0xffd8b8, 0x4a3426, Hair::Short, Wear::Cap, Wear::None, 1.05f},
    {"Skier", 0xd9463f, 0xf4f8ff, 0x2f4f7f, 0xffdcc0, 0x8a5a3c, Hair::Bob, Wear::Hood, Wear::Scarf, 1.0f},
    {"Knight", 0xa8b4c4, 0x2c4f9e, 0x6e7888, 0xf6cfa4, 0x6b4a2a, Hair::Short, Wear::Helmet, Wear::Cape, 1.1f},
    {"Princess", 0xff8fc8, 0xffd34e, 0xff8fc8, 0xffe0c8, 0xf2c94c, Hair::Long, Wear::Crown, Wear::None, 0.9f},
    {"Robot", 0x9aa7b8, 0x4ea8de, 0x5f6b7a, 0xc9d2dc, 0x3c4450, Hair::Bald, Wear::Helmet, Wear::None, 1.1f},
    {"Fox", 0xff8a3d, 0xffffff, 0x6b3f26, 0xffb870, 0xff8a3d, Hair::Short, Wear::Ears, Wear::Scarf, 0.85f},
    {"Pirate", 0x3b2a4a, 0xd8b04a, 0x2b2b33, 0xe8b890, 0x1b1b22, Hair::Long, Wear::Bandana, Wear::None, 1.05f},
    {"Monk", 0xf2a03c, 0xa84a2a, 0xf2a03c, 0xe8b890, 0x3a2a22, Hair::Bald, Wear::None, Wear::Scarf, 1.0f},
    {"Athlete", 0x58b368, 0xffffff, 0x2f3a4f, 0xc98a5e, 0x1b1b22, Hair::Short, Wear::Headband, Wear::None, 1.0f},
    {"Witch", 0x5b3a8a, 0x9bd46a, 0x2b2033, 0xf6d8c0, 0x7a2a4a, Hair::Long, Wear::Hood, Wear::Cape, 0.95f},
    {"Detective", 0x8a7a5a, 0x3a3a44, 0x4a4a55, 0xf6cfa4, 0x3a2a22, Hair::Short, Wear::Cap, Wear::Scarf, 1.05f},
    {"Panda", 0xf8f8f8, 0x1d1d22, 0x1d1d22, 0xf8f8f8, 0x1d1d22, Hair::Bald, Wear::Ears, Wear::None, 1.15f},
    {"Astronaut", 0xf4f6fa, 0xff6f3c, 0xdfe4ec, 0xffd8b8, 0x6b4a2a, Hair::Bald, Wear::Helmet, Wear::None, 1.1f},
    {"Dancer", 0xff5e8a, 0x6a4cff, 0x2b2b44, 0xc98a5e, 0x1b1b22, Hair::Ponytail, Wear::Headband, Wear::None, 0.9f},
    {"Viking", 0x7a5a3a, 0xc9d2dc, 0x4a3a2a, 0xf2c7a0, 0xd8843c, Hair::Long, Wear::Helmet, Wear::Cape, 1.2f},
    {"Gardener", 0x6aa84f, 0xf2d16b, 0x3f6fb8, 0xf6cfa4, 0x8a5a3c, Hair::Bob, Wear::Straw, Wear::None, 0.95f},
    {"Student", 0x1f3a6b, 0xffffff, 0x2b2b33, 0xffd8b8, 0x2a2230, Hair::Bob, Wear::None, Wear::Scarf, 0.9f},
    {"Mecha", 0x2f2f3a, 0xff3c6e, 0x2f2f3a, 0x6a7a8a, 0x2f2f3a, Hair::Bald, Wear::Helmet, Wear::Cape, 1.2f},
    {"Cat", 0x4a4a55, 0xffd34e, 0x2b2b33, 0xd8d8e0, 0x4a4a55, Hair::Short, Wear::Ears, Wear::Bandana, 0.8f},
    {"Explorer", 0xc9a46a, 0x6b4a2a, 0x7a6a4a, 0xf2c7a0, 0x8a5a3c, Hair::Short, Wear::Straw, Wear::Scarf, 1.05f},
    {"Thunder Lord", 0x4b2c8a, 0xffd34e, 0x23193f, 0xf6cfa4, 0xf4f8ff, Hair::Spiky, Wear::Crown, Wear::Cape, 1.1f},
    {"Shogun", 0x1f2a5a, 0xffc928, 0x1d1d2b, 0xf6cfa4, 0x1b1b22, Hair::Ponytail, Wear::Helmet, Wear::Cape, 1.15f},
    {"Snow Queen", 0x8fd0ff, 0xf4f8ff, 0x6fa8d8, 0xf8ecf0, 0xf4f8ff, Hair::Long, Wear::Crown, Wear::Cape, 0.95f},
    {"Legend", 0x111122, 0xffc928, 0x111122, 0xffd2a8, 0xf4f8ff, Hair::Spiky, Wear::Crown, Wear::Cape, 1.1f},
};
// Taken from the table itself, so a new row extends the wrap-around in CharacterModel without
// another edit.
constexpr int kLookCount = int(sizeof(kLooks) / sizeof(kLooks[0]));

}  // namespace

// Builds the skin as a temporary object tree, hangs the components on its root, and returns the
// saved JSON. Body parts nest as Body, Torso, then Arm or Head, so turning one joint carries what
// hangs below it, bones included.
eng::Json CharacterModel(Library& lib, int id) {
  using eng::PrimitiveType;
  // Ids start at 1 and wrap around the 29 rows: id 1 takes row 0, id 29 takes row 28, id 30 takes
  // row 0 again, and id 0 takes the last row.
  const CharacterLook& look = kLooks[(id - 1 + kLookCount) % kLookCount];
  // The folder carries the id, not the row, so two ids that wrap to the same row still name
  // separate materials. Eyes, shoes and cheeks lie outside it, under paths common to the skins.
  const std::string group = fmt::format("Materials/Skins/Skin{:02}/", id);
  auto suit = lib.Mat(group + "Suit", Hex(look.suit));
  auto trim = lib.Mat(group + "Trim", Hex(look.trim));
  auto pants = lib.Mat(group + "Pants", Hex(look.pants));
  auto skin = lib.Mat(group + "Skin", Hex(look.skin));
  auto hair = lib.Mat(group + "Hair", Hex(look.hair));
  auto eyes = lib.Mat("Materials/Skins/Eyes", Hex(0x1d1d26));
  auto shoes = lib.Mat("Materials/Skins/Shoes", Hex(0x3a2f2f));
  auto cheek = lib.Mat("Materials/Skins/Cheek", Hex(0xff9a9a));

  auto capsule = eng::Primitives::Get(PrimitiveType::Capsule);
  auto rounded = eng::Primitives::Get(PrimitiveType::RoundedCube);
  auto sphere = eng::Primitives::Get(PrimitiveType::Sphere);
  auto cone = eng::Primitives::Get(PrimitiveType::Cone);
  auto cyl = eng::Primitives::Get(PrimitiveType::Cylinder);
  auto torus = lib.Shape("Ring", eng::Primitives::Torus(0.5f, 0.09f, 16, 5));

  eng::GameObject* root = Root(fmt::format("Skin{:02}", id));
  // An object's own scale does not affect its own position, so the body's height of 0.78 is
  // multiplied by s as well. Everything below Body is written for size 1 and inherits the scale.
  const float s = look.size;
  // Facing the way the character runs (+z); its right hand is on +x.
  eng::GameObject* body = Child(root, "Body", {0, 0.78f * s, 0}, {0, 0, 0}, Vector3(s));
  // Legs and shoes.
  for (float side : {-1.0f, 1.0f}) {
    const char* n = side < 0 ? "LegL" : "LegR";
    eng::GameObject* leg = Child(body, n, {0.17f * side, -0.05f, 0});
    // Mind the argument order: Part takes position, scale, rotation, while Child takes position,
    // rotation, scale.
    Part(leg, "Thigh", capsule, pants, {0, -0.33f, 0}, {0.24f, 0.3f, 0.24f});
    Part(leg, "Shoe", rounded, shoes, {0, -0.7f, 0.05f}, {0.26f, 0.14f, 0.36f});
  }
  // Torso with a belt.
  eng::GameObject* torso = Child(body, "Torso", {0, 0.32f, 0});
  Part(torso, "Chest", rounded, suit, {0, 0, 0}, {0.68f, 0.62f, 0.44f});
  Part(torso, "Belt", rounded, trim, {0, -0.26f, 0}, {0.7f, 0.1f, 0.46f});
  // A look has one extra, so at most one of these three tests adds a part.
  if (look.extra == Wear::Scarf) Part(torso, "Scarf", torus, trim, {0, 0.3f, 0}, {0.56f, 0.9f, 0.5f});
  // Turned 100 degrees about x, the cone's tip points forwards and slightly down, like a knotted
  // neckerchief.
  if (look.extra == Wear::Bandana) Part(torso, "Bandana", cone, trim, {0, 0.22f, 0.2f}, {0.5f, 0.3f, 0.2f}, {100, 0, 0});
  // The chest reaches back to z -0.22. Before its tilt the cape's front face lies at -0.23, which
  // keeps it from sharing a plane with the chest.
  if (look.extra == Wear::Cape) Part(torso, "Cape", rounded, trim, {0, -0.05f, -0.26f}, {0.66f, 0.8f, 0.06f}, {-8, 0, 0});
  // Arms: shoulders turn, hands hold.
  for (float side : {-1.0f, 1.0f}) {
    const bool right = side > 0;
    // The z turn changes sign with the side, so the two arms mirror each other.
    eng::GameObject* arm = Child(torso, right ? "ArmR" : "ArmL", {0.42f * side, 0.2f, 0}, {0, 0, -8 * side});
    Part(arm, "Sleeve", capsule, suit, {0, -0.2f, 0}, {0.2f, 0.22f, 0.2f});
    Part(arm, "Hand", sphere, skin, {0, -0.45f, 0}, Vector3(0.2f));
    // The hand bone is a child of the arm, not of the hand sphere, so it follows the shoulder
    // without taking on the sphere's 0.2 scale.
    Child(arm, right ? kBoneNames[4] : kBoneNames[3], {0, -0.47f, 0.02f});
  }
  // Head: round, big, with a face.
  eng::GameObject* head = Child(torso, "Head", {0, 0.72f, 0});
  Part(head, "Face", sphere, skin, {0, 0, 0}, {0.78f, 0.74f, 0.74f});
  for (float side : {-1.0f, 1.0f}) {
    // The face is 0.37 deep from its middle, and at this height and side its surface lies near z
    // 0.34, so the eyes sit half sunk in it.
    Part(head, "Eye", sphere, eyes, {0.15f * side, 0.04f, 0.34f}, {0.09f, 0.13f, 0.06f});
    Part(head, "Cheek", sphere, cheek, {0.24f * side, -0.1f, 0.3f}, {0.1f, 0.05f, 0.04f});
  }
  Child(head, kBoneNames[2], {0, 0.04f, 0.38f});
  Child(head, kBoneNames[1], {0, -0.16f, 0.36f});
  // This point lies just above the bare face, whose top is at 0.37. It does not move with hair or
  // headwear, which can rise above it.
  Child(head, kBoneNames[0], {0, 0.38f, 0});
  switch (look.style) {
    // The hair is a larger sphere pushed up and back. Its front reaches z 0.36 and the face
    // reaches 0.37, which is what leaves the face uncovered; moving the hair forwards would hide
    // it.
    case Hair::Short: Part(head, "Hair", sphere, hair, {0, 0.12f, -0.04f}, {0.82f, 0.6f, 0.8f}); break;
    case Hair::Spiky:
      Part(head, "Hair", sphere, hair, {0, 0.12f, -0.05f}, {0.82f, 0.58f, 0.8f});
      // The five spikes fan out: x runs from -0.24 to 0.24 while the roll runs from 30 to -30
      // degrees, so the middle one (i = 2) stands at x 0 without roll.
      for (int i = 0; i < 5; ++i)
        Part(head, "Spike", cone, hair, {-0.24f + 0.12f * float(i), 0.4f, -0.05f}, {0.18f, 0.3f, 0.18f},
             {15, 0, 30 - 15.0f * float(i)});
      break;
    case Hair::Bob:
      Part(head, "Hair", sphere, hair, {0, 0.06f, -0.06f}, {0.86f, 0.72f, 0.82f});
      Part(head, "Fringe", rounded, hair, {0, 0.24f, 0.3f}, {0.6f, 0.14f, 0.1f});
      break;
    case Hair::Ponytail:
      Part(head, "Hair", sphere, hair, {0, 0.12f, -0.05f}, {0.82f, 0.6f, 0.8f});
      Part(head, "Tail", capsule, hair, {0, 0.05f, -0.45f}, {0.14f, 0.26f, 0.14f}, {-60, 0, 0});
      break;
    case Hair::Long:
      Part(head, "Hair", sphere, hair, {0, 0.08f, -0.06f}, {0.86f, 0.66f, 0.84f});
      Part(head, "Back", rounded, hair, {0, -0.25f, -0.25f}, {0.7f, 0.7f, 0.2f});
      break;
    // No hair is built, but the hair colour can still show: the Panda is bald and its ears are
    // made with it.
    case Hair::Bald: break;
  }
  switch (look.head) {
    case Wear::Headband: Part(head, "Headband", torus, trim, {0, 0.14f, 0}, {0.8f, 0.7f, 0.76f}); break;
    case Wear::Cap:
      Part(head, "Cap", sphere, trim, {0, 0.22f, -0.02f}, {0.84f, 0.5f, 0.82f});
      Part(head, "Peak", rounded, trim, {0, 0.2f, 0.4f}, {0.5f, 0.05f, 0.3f});
      break;
    case Wear::Straw:
      Part(head, "Brim", cyl, trim, {0, 0.28f, 0}, {1.3f, 0.03f, 1.3f});
      Part(head, "Crown", cyl, trim, {0, 0.42f, 0}, {0.62f, 0.14f, 0.62f});
      break;
    case Wear::Helmet:
      Part(head, "Helmet", sphere, trim, {0, 0.1f, -0.02f}, {0.88f, 0.78f, 0.86f});
      // The visor borrows the near-black eye material instead of needing a colour of its own.
      Part(head, "Visor", rounded, eyes, {0, 0.02f, 0.36f}, {0.56f, 0.2f, 0.08f});
      break;
    case Wear::Crown:
      Part(head, "Crown", cyl, lib.Mat("Materials/Skins/Crown", Hex(0xffc928), Hex(0x3a2a00)), {0, 0.4f, 0},
           {0.42f, 0.1f, 0.42f});
      // Five points, 72 degrees apart, close the circle. The first is at the front, at z 0.18,
      // inside the band's radius of 0.21.
      for (int i = 0; i < 5; ++i)
        Part(head, "Point", cone, lib.Mat("Materials/Skins/Crown", Hex(0xffc928)),
             eng::Quat::Euler(0, 72.0f * float(i), 0) * Vector3(0, 0, 0.18f) + Vector3(0, 0.55f, 0),
             {0.1f, 0.16f, 0.1f});
      break;
    case Wear::Ears:
      // The roll follows the side, so both ears tip outwards.
      for (float side : {-1.0f, 1.0f}) Part(head, "Ear", cone, hair, {0.24f * side, 0.42f, 0}, {0.2f, 0.28f, 0.12f}, {0, 0, -12 * side});
      break;
    // The hood is centred at z -0.1 and reaches forwards to 0.34, so the front of the face, at
    // 0.37, still looks out of it.
    case Wear::Hood: Part(head, "Hood", sphere, trim, {0, 0.08f, -0.1f}, {0.92f, 0.86f, 0.88f}); break;
    case Wear::Mask: Part(head, "Mask", rounded, hair, {0, -0.12f, 0.2f}, {0.74f, 0.3f, 0.44f}); break;
    case Wear::Bandana: Part(head, "Bandana", sphere, trim, {0, 0.2f, -0.03f}, {0.84f, 0.46f, 0.82f}); break;
    default: break;
  }

  // The controller stays null in the live object; its path is put into the saved JSON at the end.
  root->AddComponent<eng::Animator>()->controller = nullptr;
  auto* attachment = root->AddComponent<Orvane::SkinAttachment>();
  for (int i = 0; i < 5; ++i) attachment->_settings.boneNames[size_t(i)] = kBoneNames[i];
  // The first limit above the size wins: 0.85 gives XS, 0.95 S, 1.05 M and 1.1 L. The comparison
  // is strict, so 1.15 is already XL.
  attachment->_attachment_size = s < 0.88f ? Orvane::eAttachmentSize::XS
                                 : s < 0.97f ? Orvane::eAttachmentSize::S
                                 : s < 1.07f ? Orvane::eAttachmentSize::M
                                 : s < 1.15f ? Orvane::eAttachmentSize::L
                                             : Orvane::eAttachmentSize::XL;
  auto* anim = root->AddComponent<Orvane::PlayerSkinAnimation>();
  auto* model = root->AddComponent<Orvane::SkinCharacterModel>();
  anim->_animator = root->GetComponent<eng::Animator>();
  model->_anim = anim;
  model->_attachment = attachment;
  // Component links have to be set before this call, because the document is made from the tree as
  // it stands. Later changes go into the JSON.
  eng::Json doc = SaveAndDestroy(root);
  // The controller is named by its path; it is loaded with the document.
  for (auto& c : doc["components"])
    if (c["$type"] == "eng.Animator") c["controller"] = "Controllers/PlayerSkin";
  return doc;
}

}  // namespace stagegen
