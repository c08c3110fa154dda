#include <algorithm>

#include "engine/core/random.h"
#include "game/content/save/save_data_records.h"
#include "game/frame/settings/game_constant.h"

namespace Orvane {

void SaveData_World::LotteryNextWorld() {
  // Worlds are bits of a 32-bit set whose sign bit cannot mark one.
  const int32_t n = std::min(GameConstant::settings().MaxWorldNum, 31);
  if (n <= 0) {
    nextCandidateWorldId = -1;
    return;
  }
  int32_t next = -1;
  if (worldSelectFlag < 0 || !IsWorldSelectFlag(n - 1)) {
    next = n - 1;
  } else {
    for (int32_t w = 0; w < n && next < 0; ++w)
      if (!IsWorldSelectFlag(w)) next = w;
  }
  if (next < 0) {
    // Every world played: any other than the current one. With no current
    // world (or only one world) every world may come up.
    const bool skip_current = currentWorldId >= 0 && currentWorldId < n && n > 1;
    const int32_t r = eng::Random::Range(0, skip_current ? n - 1 : n);
    next = skip_current && r >= currentWorldId ? r + 1 : r;
  }
  SetNextWorldId(next);
}

}  // namespace Orvane
