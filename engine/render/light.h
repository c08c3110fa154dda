#pragma once
// A directional light: the sun of the lit shaders. The renderer uses the
// first enabled one (the brightest when there are several); its light travels
// along the transform's forward.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

class Light : public Component {
  ENG_COMPONENT(Light, Component)
 public:
  LightType lightType = LightType::Directional;
  Color color{1.0f, 0.96f, 0.88f, 1};
  float intensity = 1.0f;
  int cullingMask = -1;
  ENG_FIELDS(Light, lightType, color, intensity, cullingMask)

  bool ReceivesUpdates() const override { return false; }
  void OnEnable() override;
  void OnDisable() override;

  // The enabled directional light with the greatest intensity, or nullptr.
  static Light* sun();
};

}  // namespace eng
