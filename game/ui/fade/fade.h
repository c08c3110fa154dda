#pragma once
// The colour fade: animates the colour of a full-screen image between a
// transparent and an opaque colour on real (unscaled) time, so neither slow
// motion nor a stopped game slows it. When the two colours share red, green
// and blue only the alpha moves.
#include "engine/canvas/image.h"
#include "game/ui/fade/fade_base.h"

namespace Orvane {

class Fade : public FadeBase {
  ENG_COMPONENT(Fade, FadeBase)
 public:
  // The image on this object when empty.
  eng::Ref<eng::Image> _image;
  float _duration = 1.0f;
  eng::Color _start_color{0, 0, 0, 0};
  eng::Color _end_color{0, 0, 0, 1};
  ENG_FIELDS(Fade, _image, _duration, _start_color, _end_color)

  void Awake() override;

  float duration() const { return _duration; }
  void setDuration(float d) { _duration = d; }
  const eng::Color& startColor() const { return _start_color; }
  void setStartColor(const eng::Color& c) { _start_color = c; }
  const eng::Color& endColor() const { return _end_color; }
  void setEndColor(const eng::Color& c) { _end_color = c; }

  // Covers: from the start colour to the end colour.
  Routine FadeStart() override;
  // Uncovers: from the end colour to the start colour.
  Routine FadeEnd() override;

 private:
  Routine _Fade(eng::Color from, eng::Color to);
};

}  // namespace Orvane
