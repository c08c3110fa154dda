#pragma once
// Drives the game's time scale (slow-motion ramps of presentations). It runs
// on unscaled time unless told otherwise, or it would stop itself at scale 0.
#include "game/ui/tween/tween.h"

namespace Orvane {

class Tween_Timescale : public Tween {
  ENG_COMPONENT(Tween_Timescale, Tween)
 public:
  float _from = 1.0f;
  float _to = 1.0f;
  ENG_FIELDS(Tween_Timescale, _from, _to)

  Tween_Timescale() { _is_ignore_timescale = true; }
  // The factor is clamped to 0..1, and the scale never goes below 0.
  void UpdateValue(float value) override;
};

}  // namespace Orvane
