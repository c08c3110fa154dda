#pragma once
// Grows or shrinks a text; the size is cut to whole points toward zero.
#include "engine/canvas/text.h"
#include "game/ui/tween/tween.h"

namespace Orvane {

class Tween_TextFontSize : public Tween {
  ENG_COMPONENT(Tween_TextFontSize, Tween)
 public:
  float _from = 0.0f;
  float _to = 0.0f;
  eng::Ref<eng::Text> _target_text;
  ENG_FIELDS(Tween_TextFontSize, _from, _to, _target_text)

  void UpdateValue(float value) override;
  void AuthoringDefaults() override;
};

}  // namespace Orvane
