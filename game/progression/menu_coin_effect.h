#pragma once
// The coin effect "Canvas_CoinEffect": up to 20 coin sprites burst out of the
// place where coins were won and then fly into the coin counter. Coins come
// from a pool that grows by copying the first coin and never shrinks. Runs
// may overlap; the menu stays open until the last one has landed.
#include <cstdint>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "game/progression/item_coin_effect.h"
#include "game/ui/menu/menu_base.h"

namespace Orvane {

class Menu_CoinEffect : public MenuBase {
  ENG_COMPONENT(Menu_CoinEffect, MenuBase)
 public:
  static constexpr const char* kCanvasName = "Canvas_CoinEffect";
  // Pool positions one run may use.
  static constexpr int32_t MAX_POOL_WALK = 100;

  float spread_radius_min = 80;
  float spread_radius_max = 220;
  float spread_time = 0.3f;
  eng::AnimationCurve spread_curve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float gather_from_vec_strength = 1.5f;
  float gather_to_vec_sterngth = 0.5f;
  float gahter_time = 0.6f;
  eng::AnimationCurve gather_curve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
  // Its first entry is the coin that is part of the menu.
  std::vector<eng::Ref<Item_CoinEffect>> _effect_list;
  ENG_FIELDS(Menu_CoinEffect, spread_radius_min, spread_radius_max, spread_time, spread_curve,
             gather_from_vec_strength, gather_to_vec_sterngth, gahter_time, gather_curve, _effect_list)

  // The "SystemCamera".
  void AuthoringDefaults() override;

  using MenuBase::Open;
  // Flies `coin_num` coins (at least one) from screen point `from` to `to`;
  // `duration` ≥ 0 replaces the flight time. Ends when the last has landed.
  Routine Open(eng::Vector3 from, eng::Vector3 to, int32_t coin_num, float duration);

  int32_t openCount() const { return _open_count; }
  // Coins of the pool now flying.
  int32_t playingCount() const;

 private:
  Item_CoinEffect* _Clone();

  int32_t _open_count = 0;
};

}  // namespace Orvane
