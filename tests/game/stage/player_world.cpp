/*
 * Registers the recording slasher, recording player and test gimmick as engine components.
 */
#include "tests/game/stage/player_world.h"

namespace Orvane::stagetest {

ENG_REGISTER(RecordingSlasher)
ENG_REGISTER(RecordingPlayer)
ENG_REGISTER(TestGimmick)

}  // namespace Orvane::stagetest
