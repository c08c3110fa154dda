/*
 * Fixes the numbers behind the game's shared kinds of stage, world, skin, stat and boss, and
 * checks them while compiling. Each enumeration spells out its values over int32_t, `ToInt` turns
 * a member into its number, and one static_assert per enumeration compares those numbers with
 * literals written a second time. Changing a value therefore takes two matching edits, one in the
 * enumeration and one in its assertion.
 */
#pragma once
// The game's shared enumerations. Their numbers are stored in the designer
// tables and in the save file, so a number, once given, never changes: add
// members before `Max`, never renumber. `Max` counts the real members (arrays
// and loops are sized by it); `None` = -1 stands for "no value".
#include <cstdint>

namespace Orvane {

// Boss (1) and MiddleBoss (3) are not neighbours, Bonus lies between them, so a range test cannot
// pick out the boss stages.
enum class eStageType : int32_t { Normal = 0, Boss = 1, Bonus = 2, MiddleBoss = 3, Max = 4 };

// `None` lies outside 0 .. 6, so rule it out before using a world as an array index.
enum class eWorldId : int32_t {
  None = -1,
  Standard = 0,
  Japan = 1,
  Beach = 2,
  City = 3,
  Western = 4,
  Kitchen = 5,
  Winter = 6,
  Max = 7
};

enum class eSkinType : int32_t { SlashEffect = 0, SpecialSkill = 1, Environment = 2, Character = 3, Weapon = 4, Max = 5 };

// Numbers rise with rarity and `None` sorts below Common, so a test such as >= Rare also leaves
// `None` out.
enum class eSkinRare : int32_t { None = -1, Common = 0, Rare = 1, Legend = 2, Max = 3 };

// A value-initialised variable reads as Coin, not `None`; "no value" has to be set explicitly.
enum class eSkinBuyType : int32_t { None = -1, Coin = 0, Ads = 1, Max = 2 };

enum class eStats : int32_t {
  None = -1,
  Health = 0,
  Power = 1,
  SkillGaugeSpeed = 2,
  ReactionRate = 3,
  OfflineEarning = 4,
  Max = 5
};

enum class eBossKind : int32_t { Normal = 0, Environment = 1, ObstacleSplash = 2, Shield = 3, Stab = 4, Max = 5 };

// Members come in pairs, so number / 2 gives the pair and number % 2 the variant: Western01 = 9 is
// pair 4, variant 1. Appending a single model would break that pattern.
enum class eBossModelType : int32_t {
  Tutorial00 = 0,
  Tutorial01 = 1,
  Japan00 = 2,
  Japan01 = 3,
  Beach00 = 4,
  Beach01 = 5,
  Building00 = 6,
  Building01 = 7,
  Western00 = 8,
  Western01 = 9,
  Chef00 = 10,
  Chef01 = 11,
  Winter00 = 12,
  Winter01 = 13,
  Max = 14
};

enum class eFinishGameType : int32_t { None = -1, Bamboo = 0, Connect = 1, Firewood = 2, Max = 3 };

// No count member: the slash colours are addressed only by their own numbers.
enum class eSlashEffectType : int32_t { Blue = 0, Red = 1, Green = 2, Purple = 3, Yellow = 4 };

// Plain numbers, not bit flags: X | Y would be 0 | 1 = 1, which is Y, while XY is 3. Test combined
// axes by equality.
enum class eAxis : int32_t { X = 0, Y = 1, Z = 2, XY = 3, XZ = 4, YZ = 5, XYZ = 6 };

// Sword is 1 here but 0 in eBossWeaponKind, so casting between the two would turn a sword into
// Gun.
enum class eBossCutinType : int32_t { Gun = 0, Sword = 1, Max = 2 };

// The number an enumeration member is stored as.
template <class E>
constexpr int32_t ToInt(E e) {
  // Nothing is narrowed for the enumerations above, as int32_t is their underlying type.
  return static_cast<int32_t>(e);
}

// A whole-enumeration check that the stored numbers stand where the data
// expects them; a renumbering fails the build instead of the save files.
static_assert(ToInt(eStageType::Normal) == 0 && ToInt(eStageType::Boss) == 1 && ToInt(eStageType::Bonus) == 2 &&
              ToInt(eStageType::MiddleBoss) == 3 && ToInt(eStageType::Max) == 4);
// Checking `Max` catches additions as well: an eighth world numbered 7 pushes `Max` to 8, and the
// build stops until this line is updated.
static_assert(ToInt(eWorldId::None) == -1 && ToInt(eWorldId::Standard) == 0 && ToInt(eWorldId::Japan) == 1 &&
              ToInt(eWorldId::Beach) == 2 && ToInt(eWorldId::City) == 3 && ToInt(eWorldId::Western) == 4 &&
              ToInt(eWorldId::Kitchen) == 5 && ToInt(eWorldId::Winter) == 6 && ToInt(eWorldId::Max) == 7);
static_assert(ToInt(eSkinType::SlashEffect) == 0 && ToInt(eSkinType::SpecialSkill) == 1 &&
              ToInt(eSkinType::Environment) == 2 && ToInt(eSkinType::Character) == 3 &&
              ToInt(eSkinType::Weapon) == 4 && ToInt(eSkinType::Max) == 5);
static_assert(ToInt(eSkinRare::None) == -1 && ToInt(eSkinRare::Common) == 0 && ToInt(eSkinRare::Rare) == 1 &&
              ToInt(eSkinRare::Legend) == 2 && ToInt(eSkinRare::Max) == 3);
static_assert(ToInt(eSkinBuyType::None) == -1 && ToInt(eSkinBuyType::Coin) == 0 && ToInt(eSkinBuyType::Ads) == 1 &&
              ToInt(eSkinBuyType::Max) == 2);
static_assert(ToInt(eStats::None) == -1 && ToInt(eStats::Health) == 0 && ToInt(eStats::Power) == 1 &&
              ToInt(eStats::SkillGaugeSpeed) == 2 && ToInt(eStats::ReactionRate) == 3 &&
              ToInt(eStats::OfflineEarning) == 4 && ToInt(eStats::Max) == 5);
static_assert(ToInt(eBossKind::Normal) == 0 && ToInt(eBossKind::Environment) == 1 &&
              ToInt(eBossKind::ObstacleSplash) == 2 && ToInt(eBossKind::Shield) == 3 && ToInt(eBossKind::Stab) == 4 &&
              ToInt(eBossKind::Max) == 5);
static_assert(ToInt(eBossModelType::Tutorial00) == 0 && ToInt(eBossModelType::Tutorial01) == 1 &&
              ToInt(eBossModelType::Japan00) == 2 && ToInt(eBossModelType::Japan01) == 3 &&
              ToInt(eBossModelType::Beach00) == 4 && ToInt(eBossModelType::Beach01) == 5 &&
              ToInt(eBossModelType::Building00) == 6 && ToInt(eBossModelType::Building01) == 7 &&
              ToInt(eBossModelType::Western00) == 8 && ToInt(eBossModelType::Western01) == 9 &&
              ToInt(eBossModelType::Chef00) == 10 && ToInt(eBossModelType::Chef01) == 11 &&
              ToInt(eBossModelType::Winter00) == 12 && ToInt(eBossModelType::Winter01) == 13 &&
              ToInt(eBossModelType::Max) == 14);
static_assert(ToInt(eFinishGameType::None) == -1 && ToInt(eFinishGameType::Bamboo) == 0 &&
              ToInt(eFinishGameType::Connect) == 1 && ToInt(eFinishGameType::Firewood) == 2 &&
              ToInt(eFinishGameType::Max) == 3);
// Without a `Max` to compare, a sixth colour compiles unnoticed; add it here by hand.
static_assert(ToInt(eSlashEffectType::Blue) == 0 && ToInt(eSlashEffectType::Red) == 1 &&
              ToInt(eSlashEffectType::Green) == 2 && ToInt(eSlashEffectType::Purple) == 3 &&
              ToInt(eSlashEffectType::Yellow) == 4);
static_assert(ToInt(eAxis::X) == 0 && ToInt(eAxis::Y) == 1 && ToInt(eAxis::Z) == 2 && ToInt(eAxis::XY) == 3 &&
              ToInt(eAxis::XZ) == 4 && ToInt(eAxis::YZ) == 5 && ToInt(eAxis::XYZ) == 6);
static_assert(ToInt(eBossCutinType::Gun) == 0 && ToInt(eBossCutinType::Sword) == 1 && ToInt(eBossCutinType::Max) == 2);

}  // namespace Orvane
