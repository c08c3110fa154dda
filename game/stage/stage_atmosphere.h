#pragma once
// The sky, fog, ambient light and sun of a stage's scenery. A map object
// carries one: while it is shown, the world is lit its way.
#include "engine/core/component.h"
#include "engine/render/render_settings.h"

namespace Orvane {

class StageAtmosphere : public eng::Component {
  ENG_COMPONENT(StageAtmosphere, eng::Component)
 public:
  eng::RenderSettings _settings;
  ENG_FIELDS(StageAtmosphere, _settings)

  void Apply() const;
  void OnEnable() override { Apply(); }
  bool ReceivesUpdates() const override { return false; }
};

}  // namespace Orvane
