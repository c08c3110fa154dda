/*
 * Moves coins into and out of the saved total while the on-screen counter plays along. Both ways
 * hand the counter the old total and write the new one afterwards, Play once the count-up has
 * ended and Spend at once.
 */
#include "game/progression/coin_reward.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/progression/menu_coin.h"
#include "game/progression/menu_coin_effect.h"
#include "game/progression/ui_helpers.h"

namespace Orvane {

// 7 gives 0, 150 gives 15 and 500 gives 20; a negative amount gives 0.
int32_t CoinReward::FlyingCoins(int32_t amount) { return std::clamp(amount / 10, 0, MAX_FLYING_COINS); }

Routine CoinReward::Play(eng::Vector3 source, const eng::Camera* source_camera, int32_t amount) {
  SystemSaveData& data = SaveDataHolder::instance()->system_data;
  Menu_Coin* counter = ui::Find<Menu_Coin>(Menu_Coin::kCanvasName);
  Menu_CoinEffect* effect = ui::Find<Menu_CoinEffect>(Menu_CoinEffect::kCanvasName);
  if (counter) {
    // Both ends as the player sees them this frame.
    eng::Canvas::ForceUpdateCanvases();
    const eng::Vector3 from = ui::ScreenPointOf(source, source_camera);
    const eng::Vector3 to = ui::ScreenPointOf(counter->GetCoinPosition(), ui::SystemCamera());
    const Routine count_up = Co::Run(counter->UpdateCoinUI(data.coinNum(), amount, effect == nullptr));
    if (effect) co_yield effect->Open(from, to, FlyingCoins(amount), -1);
    while (Co::IsRun(count_up)) co_yield nullptr;
  }
  // A Play stopped before this line adds nothing. The sum is taken in 64 bits, so it cannot wrap
  // at the 32-bit limit before the setter gets it.
  data.coinNum(int64_t(data.coinNum()) + amount);
}

void CoinReward::Spend(int32_t cost) {
  SystemSaveData& data = SaveDataHolder::instance()->system_data;
  if (Menu_Coin* counter = ui::Find<Menu_Coin>(Menu_Coin::kCanvasName))
    Co::Run(counter->UpdateCoinUI(data.coinNum(), -cost, true));
  data.coinNum(int64_t(data.coinNum()) - cost);
}

}  // namespace Orvane
