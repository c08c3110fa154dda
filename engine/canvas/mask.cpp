/*
 * Registers the two mask components, RectMask2D and Mask, with the engine.
 */
#include "engine/canvas/mask.h"

namespace eng {

ENG_REGISTER(RectMask2D)
ENG_REGISTER(Mask)

}  // namespace eng
