#pragma once
// The look of a world's frame: ambient light, fog and the sky gradient, plus
// the sun used when no Light component is enabled. One per world; a stage's
// palette sets it (it loads from JSON with eng::FromJson).
#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace eng {

class World;

struct RenderSettings {
  // Hemisphere ambient: faces pointing up get the sky colour, down the ground colour.
  Color ambientSkyColor{0.62f, 0.66f, 0.78f, 1};
  Color ambientGroundColor{0.36f, 0.33f, 0.38f, 1};
  bool fog = true;
  Color fogColor{0.80f, 0.88f, 0.96f, 1};
  float fogStartDistance = 25.0f;  // linear fog, world units from the camera
  float fogEndDistance = 90.0f;
  Color skyTopColor{0.36f, 0.62f, 0.94f, 1};
  Color skyHorizonColor{0.80f, 0.88f, 0.96f, 1};
  Color skyBottomColor{0.66f, 0.74f, 0.84f, 1};
  // The sun when no Light is enabled: the direction its light travels.
  Vector3 sunDirection{-0.35f, -0.80f, 0.48f};
  Color sunColor{1.0f, 0.96f, 0.88f, 1};
  float sunIntensity = 0.78f;
  ENG_FIELDS(RenderSettings, ambientSkyColor, ambientGroundColor, fog, fogColor, fogStartDistance, fogEndDistance,
             skyTopColor, skyHorizonColor, skyBottomColor, sunDirection, sunColor, sunIntensity)

  static RenderSettings& Of(World& world);
  // The current world's settings.
  static RenderSettings& current();
};

}  // namespace eng
