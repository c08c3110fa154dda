#pragma once
// The boss's weapon, stored by number in the boss model data. It belongs to
// the boss core: BossCore names it as its own with
//   using eWeaponKind = eBossWeaponKind;
// and code outside the boss can keep using this header alone.
#include <cstdint>

namespace Orvane {

enum class eBossWeaponKind : int32_t { Sword = 0, Hammer = 1, Chainsaw = 2, TwoSword = 3, Max = 4 };

static_assert(static_cast<int32_t>(eBossWeaponKind::Sword) == 0 && static_cast<int32_t>(eBossWeaponKind::Hammer) == 1 &&
              static_cast<int32_t>(eBossWeaponKind::Chainsaw) == 2 &&
              static_cast<int32_t>(eBossWeaponKind::TwoSword) == 3 && static_cast<int32_t>(eBossWeaponKind::Max) == 4);

}  // namespace Orvane
