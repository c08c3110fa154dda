/*
 * Registers the trigger recorder as a component and holds its shared journal.
 */
#include "tests/engine/physics/physics_scene.h"

namespace physicstest {

ENG_REGISTER(TriggerLog)

std::vector<std::string>& TriggerLog::journal() {
  static std::vector<std::string> j;
  return j;
}

}  // namespace physicstest
