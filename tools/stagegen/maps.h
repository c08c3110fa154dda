#pragma once
// Scenery: "MapObject" + world + "_" + environment, and the bonus stages'
// "BonusMapObject_" + environment.
#include "engine/core/json.h"
#include "tools/stagegen/kit.h"

namespace stagegen {

eng::Json MapObject(Library& lib, int world, int environment);
eng::Json BonusMapObject(Library& lib, int environment);

}  // namespace stagegen
