/*
 * Registers Menu_BossCutin with the engine; its behaviour comes from MenuBase.
 */
#include "game/opponents/boss/cutin/menu_boss_cutin.h"

namespace Orvane {

ENG_REGISTER(Menu_BossCutin)

}  // namespace Orvane
