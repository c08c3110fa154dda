/*
 * Registers RecordingTween once here, since several test files include its header.
 */
#include "tests/game/ui/ui_test_util.h"

namespace Orvane::uitest {
ENG_REGISTER(RecordingTween)
}
