/*
 * Starts the display's routine that adds one key and does not wait for it; without a display the
 * key is only logged as uncounted.
 */
#include "game/opponents/bullets/gimmicks/gimmick_chest_key.h"

#include "engine/core/log.h"
#include "game/frame/routine/co.h"
#include "game/screens/menu_in_game.h"
#include "game/stage/stage_services.h"

namespace Orvane {

ENG_REGISTER(GimmickChestKey)

Routine GimmickChestKey::GimmickReaction() {
  if (auto* hud = StagePool::Rent<Menu_InGame>(Menu_InGame::kCanvasName)) Co::Run(hud->AddKey(1));
  else eng::Log::Debug("{}: no in-game display to count the key", gameObject()->name());
  co_return;
}

}  // namespace Orvane
