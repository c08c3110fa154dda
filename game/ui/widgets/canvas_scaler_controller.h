#pragma once
// Makes a canvas scaler keep the height on screens wider than its reference
// shape and the width on narrower ones, so nothing is cut off on any phone.
// Runs when created and once more in its first frame, then switches off.
#include "engine/canvas/canvas_scaler.h"
#include "engine/core/component.h"

namespace Orvane {

class CanvasScalerController : public eng::Component {
  ENG_COMPONENT(CanvasScalerController, eng::Component)
 public:
  eng::Ref<eng::CanvasScaler> _scaler;
  ENG_FIELDS(CanvasScalerController, _scaler)

  // The fit for a screen of this size.
  void Fit(float screen_width, float screen_height);
  void Awake() override;
  void Update() override;
};

}  // namespace Orvane
