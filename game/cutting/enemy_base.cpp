#include "game/cutting/enemy_base.h"

namespace Orvane {

ENG_REGISTER(EnemyBase)

}  // namespace Orvane
