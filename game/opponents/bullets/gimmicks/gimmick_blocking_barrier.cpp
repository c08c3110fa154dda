/*
 * Registers the shield component, whose fixed answers are in the header.
 */
#include "game/opponents/bullets/gimmicks/gimmick_blocking_barrier.h"

namespace Orvane {

ENG_REGISTER(GimmickBlocingBarrier)

}  // namespace Orvane
