#pragma once
// Designer record of the gameplay camera: the point it is fixed at.
#include "engine/core/fields.h"
#include "game/frame/util/param_transform.h"

namespace Orvane {

struct CameraSettings {
  ParamTransform LookAtPoint;
  ENG_FIELDS(CameraSettings, LookAtPoint)
};

}  // namespace Orvane
