#pragma once
// The subsystems the start-up brings in when the build has them: the
// bullet registry of the current world, the gallery, the boss cut-in. A
// build without one starts all the same; what it would have set up is
// skipped (logged at debug level).
#include <cstdint>

#include "game/frame/routine/routine.h"

namespace Orvane {

class SubMenuController;

struct OptionalParts {
  static void RegisterWorldBullets(int32_t world_id);
  // Rents the gallery by name and initialises it.
  static Routine InitializeGallery(const char* name);
  // Gallery opens and closes as the home screen's gallery sub-menu.
  static void RegisterGallerySubMenu(SubMenuController& sub, const char* name);
  // Hooks the play cycle takes from these subsystems (the bullet registry
  // a world change rebuilds, the boss cut-in).
  static void InstallLinks();
};

}  // namespace Orvane
