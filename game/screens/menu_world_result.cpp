/*
 * Registers the world-clear banner with the engine; MenuBase supplies its behaviour.
 */
#include "game/screens/menu_world_result.h"

namespace Orvane {

ENG_REGISTER(Menu_WorldResult)

}  // namespace Orvane
