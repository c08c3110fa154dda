#pragma once
// A two-layer gauge (the boss's hit points, the tap gauges): the front
// layer shows the value, the back layer trails behind it, each sliding over
// a quarter second of real time unless set at once.
#include "engine/canvas/image.h"
#include "engine/core/component.h"
#include "game/frame/routine/routine.h"

namespace Orvane {

class Item_HPGauge : public eng::Component {
  ENG_COMPONENT(Item_HPGauge, eng::Component)
 public:
  static constexpr const char* kPoolName = "Item_HPGauge";
  static constexpr float GAUGE_LERP_DURATION = 0.25f;

  eng::Ref<eng::Image> _front_gauge;
  eng::Ref<eng::Image> _back_gauge;
  ENG_FIELDS(Item_HPGauge, _front_gauge, _back_gauge)

  bool ReceivesUpdates() const override { return false; }

  // The front layer, then the back one, each waited for.
  Routine SetSliderValue(float front_value, float back_value, bool is_immidiate);
  Routine SetFrontSliderValue(float value, bool is_immidiate);
  Routine SetBackSliderValue(float value, bool is_immidiate);

 private:
  Routine _SetFill(eng::Ref<eng::Image> image, float value, bool is_immidiate);
};

}  // namespace Orvane
