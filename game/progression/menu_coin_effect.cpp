/*
 * Launches pooled coins one per frame and holds the menu open while any run is in progress.
 * Overlapping runs share the pool and _open_count: each run adds one after the menu has opened and
 * takes one off when its wait ends, and the run that brings the count to zero closes the menu.
 * Coins already in flight are passed over, and the pool grows when the walk reaches its end.
 */
#include "game/progression/menu_coin_effect.h"

#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "game/frame/routine/co.h"
#include "game/progression/menu_coin.h"
#include "game/progression/ui_helpers.h"

namespace Orvane {

ENG_REGISTER(Menu_CoinEffect)

void Menu_CoinEffect::AuthoringDefaults() {
  MenuBase::AuthoringDefaults();
  _camera_name = "SystemCamera";
}

int32_t Menu_CoinEffect::playingCount() const {
  int32_t n = 0;
  for (const auto& e : _effect_list)
    if (const Item_CoinEffect* c = e.get(); c && c->isPlaying) ++n;
  return n;
}

Item_CoinEffect* Menu_CoinEffect::_Clone() {
  const Item_CoinEffect* first = _effect_list.empty() ? nullptr : _effect_list.front().get();
  if (!first) {
    eng::Log::Debug("{}: no coin to copy", gameObject()->name());
    return nullptr;
  }
  Item_CoinEffect* copy = eng::Instantiate(first, first->transform()->parent(), false);
  if (copy) {
    // The copy stays inactive and goes to the end of the list, where later runs find it.
    copy->gameObject()->SetActive(false);
    _effect_list.emplace_back(copy);
  }
  return copy;
}

Routine Menu_CoinEffect::Open(eng::Vector3 from, eng::Vector3 to, int32_t coin_num, float duration) {
  // Zero is a valid flight time; only a negative one selects the menu's own.
  const float flight = duration >= 0 ? duration : gahter_time;
  if (_open_count <= 0) co_yield MenuBase::Open();
  ++_open_count;

  Item_CoinEffect::PlayParameter p;
  p.from = from;
  p.to = to;
  p.spread_radius_min = spread_radius_min;
  p.sprad_radius_max = spread_radius_max;
  p.spread_time = spread_time;
  p.spread_curve = spread_curve;
  p.gather_from_vec_strength = gather_from_vec_strength;
  p.gather_to_vec_sterngth = gather_to_vec_sterngth;
  p.gahter_time = flight;
  p.gather_curve = gather_curve;

  Routine last;
  int32_t launched = 0;
  for (int32_t index = 0; index < MAX_POOL_WALK; ++index) {
    Item_CoinEffect* coin = nullptr;
    // The size is read on every pass, since another run may add coins during the yield. With three
    // coins, the second in flight, a request for three uses the first, the third and a new copy.
    if (index >= int32_t(_effect_list.size())) {
      coin = _Clone();
      if (!coin) break;
    } else {
      coin = _effect_list[size_t(index)].get();
      if (!coin || coin->isPlaying) continue;
    }
    // Only the newest launch is kept, and the wait below follows that one.
    last = Co::Run(coin->Play(p));
    ++launched;
    // Tested after a launch, so a request for zero still flies one coin.
    if (launched >= coin_num) break;
    co_yield nullptr;
  }
  if (launched == 0) {
    // Nothing can fly: let a count-up that waits for a coin go on.
    if (Menu_Coin* counter = ui::Find<Menu_Coin>(Menu_Coin::kCanvasName)) counter->SetImmediatelyCountUp(true);
  }
  while (Co::IsRun(last)) co_yield nullptr;

  --_open_count;
  if (_open_count <= 0) {
    _open_count = 0;
    co_yield MenuBase::Close();
  }
}

}  // namespace Orvane
