/*
 * Pays out coins through the stage HUD when a prop set up to drop them is defeated, with the
 * amount drawn at random from the current stage's row.
 */
#include "game/cutting/slashable_object.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/frame/routine/co.h"
#include "game/stage/play_data.h"
#include "game/stage/stage_hud.h"
#include "game/stage/stage_services.h"

namespace Orvane {

ENG_REGISTER(SlashableObject)

void SlashableObject::SetUp(bool is_drop_coin) {
  DefeatObjectBase::_SetUp(nullptr);
  _is_drop_coin = is_drop_coin;
  _is_resource_pack = false;
}

void SlashableObject::AuthoringDefaults() {
  DefeatObjectBase::AuthoringDefaults();
  _PointCutTargetAtRenderer();
}

void SlashableObject::_Defeat(const DefeatObjectInfo& info) {
  DefeatObjectBase::_Defeat(info);
  if (!_is_drop_coin) return;
  const auto* row = PlayData::CurrentStage();
  if (!row) return;
  // Sorting the two columns keeps the range upright even if a row has them swapped: 5 and 3 give
  // lo 3, hi 5 and the call Range(3, 6).
  const int32_t lo = std::min(row->min_deco_obj_drop_coin, row->max_deco_obj_drop_coin);
  const int32_t hi = std::max(row->min_deco_obj_drop_coin, row->max_deco_obj_drop_coin);
  const int32_t amount = eng::Random::Range(lo, hi + 1);
  if (IInGameHud* hud = StagePool::Rent<IInGameHud>(IInGameHud::kPoolName)) Co::Run(hud->GetCoin(amount));
}

}  // namespace Orvane
