/*
 * Checks the stored integer values of the settings enumerations, using ToInt to compare them. The
 * value checks run as tests, while the width checks are settled at compile time. Together they
 * guard data kept as plain numbers, which would read differently if a member were renumbered.
 */
#include "game/frame/settings/enums.h"

#include <gtest/gtest.h>

#include "game/frame/settings/boss_weapon_kind.h"
#include "game/frame/settings/game_constant.h"

// The numbers themselves are checked where the enumerations are declared;
// these cases pin what readers of the stored numbers rely on.
namespace Orvane {
namespace {

TEST(Enums, NoValueIsMinusOneBelowTheFirstMember) {
  struct Case {
    const char* what;
    int32_t none, first;
  };
  const Case cases[] = {
      {"eFinishGameType", ToInt(eFinishGameType::None), ToInt(eFinishGameType::Bamboo)},
      {"eStats", ToInt(eStats::None), ToInt(eStats::Health)},
      {"eSkinRare", ToInt(eSkinRare::None), ToInt(eSkinRare::Common)},
      {"eSkinBuyType", ToInt(eSkinBuyType::None), ToInt(eSkinBuyType::Coin)},
      {"eWorldId", ToInt(eWorldId::None), ToInt(eWorldId::Standard)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.none, -1);
    EXPECT_EQ(c.first, 0);
  }
}

// Each Max follows the last member by one, so a member added after Winter, for example, breaks
// this check until the test names the new last one.
TEST(Enums, CountsMatchTheLastMember) {
  EXPECT_EQ(ToInt(eWorldId::Max), ToInt(eWorldId::Winter) + 1);
  EXPECT_EQ(ToInt(eBossModelType::Max), ToInt(eBossModelType::Winter01) + 1);
  EXPECT_EQ(ToInt(eSkinType::Max), ToInt(eSkinType::Weapon) + 1);
  EXPECT_EQ(ToInt(eBossWeaponKind::Max), ToInt(eBossWeaponKind::TwoSword) + 1);
  EXPECT_EQ(ToInt(GameConstant::eSE::GameOver), 10);
  EXPECT_EQ(ToInt(eSlashEffectType::Yellow), 4) << "five colours, 0 to 4, no count member";
}

TEST(Enums, AreThirtyTwoBitSigned) {
  static_assert(std::is_same_v<std::underlying_type_t<eWorldId>, int32_t>);
  static_assert(std::is_same_v<std::underlying_type_t<eSlashEffectType>, int32_t>);
  static_assert(std::is_same_v<std::underlying_type_t<GameSettings::eLayer>, int32_t>);
  static_assert(std::is_same_v<std::underlying_type_t<GameConstant::eSE>, int32_t>);
  // Reached only if the assertions above compiled; it merely marks the case as passed.
  SUCCEED();
}

}  // namespace
}  // namespace Orvane
