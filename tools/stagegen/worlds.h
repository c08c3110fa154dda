#pragma once
// The look of each world and of its three times of day: ground, path and
// accent colours, the sky and the light. One palette per world keeps the
// scenery, the props and the enemies of a world coherent.
#include <string>

#include "engine/render/render_settings.h"
#include "tools/stagegen/kit.h"

namespace stagegen {

enum class Theme { Standard = 0, Japan, Beach, City, Western, Kitchen, Winter, Count };

struct WorldLook {
  Theme theme = Theme::Standard;
  std::string name;        // "Standard"
  Color ground, groundAlt;  // the land beside the path
  Color path, pathAlt;      // the running path
  Color far;                // distant hills, buildings, mesas
  Color accent, accent2;    // torii red, blossoms, awnings, tiles
  Color trunk, leaves, leavesAlt;
  Color water;
  eng::RenderSettings sky;
};

// The look of a world (0 .. 6) at one of its times of day (environment 1 .. 3)
// or for its bonus stage (environment 0 with `bonus`).
WorldLook Look(int world, int environment, bool bonus = false);
const char* ThemeName(Theme t);

}  // namespace stagegen
