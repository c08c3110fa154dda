/*
 * Moves an image's colour from one end colour to the other, one step per frame. FadeStart and
 * FadeEnd run the same routine with the colours swapped, and the image's own colour is the only
 * progress kept between calls.
 */
#include "game/ui/fade/fade.h"

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

namespace Orvane {

ENG_REGISTER(Fade)

void Fade::Awake() {
  if (!_image) _image = GetComponent<eng::Image>();
}

Routine Fade::FadeStart() { return _Fade(_start_color, _end_color); }
Routine Fade::FadeEnd() { return _Fade(_end_color, _start_color); }

Routine Fade::_Fade(eng::Color from, eng::Color to) {
  if (!_image) _image = GetComponent<eng::Image>();
  if (!_image) co_return;
  // An image already at the target ends at once, so covering a covered screen does not flash back
  // to the start colour.
  if (_image->color == to) co_return;
  _image->color = from;
  const bool alpha_only = from.r == to.r && from.g == to.g && from.b == to.b;
  const float start = eng::Time::unscaledTime();
  float elapsed = 0;
  // Ends on the first step after the one that saw the whole duration pass,
  // with the colour set exactly.
  while (elapsed < _duration) {
    // Fetched again on each step because the image may be destroyed between frames.
    eng::Image* image = _image.get();
    if (!image) co_return;
    elapsed = eng::Time::unscaledTime() - start;
    const float t = _duration > 0 ? eng::Mathf::Clamp01(elapsed / _duration) : 1.0f;
    if (alpha_only) {
      eng::Color c = from;
      c.a = eng::Mathf::LerpUnclamped(from.a, to.a, t);
      image->color = c;
    } else {
      image->color = eng::Lerp(from, to, t);
    }
    co_yield nullptr;
  }
  // A duration of zero or less skips the loop and lands here directly.
  if (eng::Image* image = _image.get()) image->color = to;
}

}  // namespace Orvane
