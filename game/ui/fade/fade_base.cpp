/*
 * Registers the abstract fade component; derived classes supply the actual fading.
 */
#include "game/ui/fade/fade_base.h"

namespace Orvane {
ENG_REGISTER(FadeBase)
}
