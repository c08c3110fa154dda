/*
 * Shows, fades and hides one splash by driving a colour tween, whose enabled flag is also the
 * answer of IsActive.
 */
#include "game/screens/filter_splash.h"

#include "engine/core/game_object.h"

namespace Orvane {

ENG_REGISTER(FilterSplash)

bool FilterSplash::IsActive() const {
  const Tween_Color* t = _tween_color.get();
  return t && t->enabled();
}

void FilterSplash::SetUp() {
  if (Tween_Color* t = _tween_color.get()) {
    t->Reset(false);
    t->setEnabled(false);
  }
  gameObject()->SetActive(false);
}

void FilterSplash::Play(const eng::Color& color) {
  gameObject()->SetActive(true);
  if (Tween_Color* t = _tween_color.get()) {
    t->_from = color;
    t->_to = {color.r, color.g, color.b, 0};
    t->Play(false);
  } else if (eng::Image* image = _image.get()) {
    // Without a tween there is no fade: the colour stays until SetUp hides the object, and
    // IsActive stays false.
    image->color = color;
  }
}

}  // namespace Orvane
