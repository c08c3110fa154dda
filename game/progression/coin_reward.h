#pragma once
// The road every coin reward takes: the coin counter counts up from the
// current total, up to 20 coins fly from where the coins were won into the
// counter (the count-up starts when the first arrives), and the amount is
// added to the progress record once the count-up is over.
//
//   co_yield CoinReward::Play(box->transform()->position(), ui::CanvasCameraOf(box), amount);
#include <cstdint>

#include "engine/core/camera.h"
#include "engine/core/math.h"
#include "game/frame/routine/routine.h"

namespace Orvane {

struct CoinReward {
  static constexpr int32_t MAX_FLYING_COINS = 20;

  // Coins that fly for an amount: amount / 10, between 0 and 20 (a run
  // always launches at least one).
  static int32_t FlyingCoins(int32_t amount);

  // `source` is a world position on a canvas drawn by `source_camera`
  // (nullptr for an overlay canvas). Without a coin counter the coins are
  // simply added.
  static Routine Play(eng::Vector3 source, const eng::Camera* source_camera, int32_t amount);

  // Spending: the counter counts down at once, no coins fly, and the total
  // drops by `cost` (never below 0).
  static void Spend(int32_t cost);
};

}  // namespace Orvane
