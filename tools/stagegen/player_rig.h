#pragma once
// The character template "Player", the gameplay camera rig and the effects
// the character uses.
#include "engine/core/json.h"
#include "tools/stagegen/kit.h"

namespace stagegen {

eng::Json PlayerTemplate(Library& lib);
eng::Json CameraRig();
eng::Json WindEffect();

}  // namespace stagegen
