#pragma once
// One coloured splash over the screen (a paint ball that burst on the
// character): its colour tween fades it out, and it counts as showing while
// that tween runs.
#include "engine/canvas/image.h"
#include "engine/core/component.h"
#include "game/ui/tween/tween_color.h"

namespace Orvane {

class FilterSplash : public eng::Component {
  ENG_COMPONENT(FilterSplash, eng::Component)
 public:
  eng::Ref<eng::Image> _image;
  eng::Ref<Tween_Color> _tween_color;
  ENG_FIELDS(FilterSplash, _image, _tween_color)

  bool ReceivesUpdates() const override { return false; }

  // Showing: its colour tween is running.
  bool IsActive() const;
  // Hidden, its colour tween rewound and stopped.
  void SetUp();
  // Shows the splash in `color`, fading to transparent.
  void Play(const eng::Color& color);
};

}  // namespace Orvane
