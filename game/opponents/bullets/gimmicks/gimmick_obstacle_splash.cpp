/*
 * Keeps hold of the screen filter item and, on a touch, has it play the set number of splashes in
 * this ball's colour.
 */
#include "game/opponents/bullets/gimmicks/gimmick_obstacle_splash.h"

#include "engine/core/log.h"
#include "game/stage/stage_services.h"

namespace Orvane {

ENG_REGISTER(GimmickObstacleSplash)

void GimmickObstacleSplash::SetUp(int32_t max_obstacle_num) {
  _max_obstacle_num = max_obstacle_num;
  if (!_filter_ui) _filter_ui = StagePool::Rent<Item_FilterUI>(Item_FilterUI::kPoolName);
}

Routine GimmickObstacleSplash::GimmickReaction() {
  // Tried again here in case SetUp was not called, found nothing in the pool, or the item has gone
  // since.
  if (!_filter_ui) _filter_ui = StagePool::Rent<Item_FilterUI>(Item_FilterUI::kPoolName);
  if (Item_FilterUI* filter = _filter_ui.get()) filter->PlayFilter(_max_obstacle_num, _texture_color);
  else eng::Log::Debug("{}: no {} in the pool; no paint", gameObject()->name(), Item_FilterUI::kPoolName);
  co_return;
}

}  // namespace Orvane
