/*
 * Writes the interpolated size into a text looked up on the same object when none is assigned;
 * without one, both methods do nothing.
 */
#include "game/ui/tween/tween_text_font_size.h"

#include "engine/core/game_object.h"

namespace Orvane {

ENG_REGISTER(Tween_TextFontSize)

void Tween_TextFontSize::UpdateValue(float value) {
  if (!_target_text) _target_text = GetComponent<eng::Text>();
  if (eng::Text* t = _target_text.get()) t->fontSize = static_cast<int>(TweenLerp(_from, _to, value));
}

void Tween_TextFontSize::AuthoringDefaults() {
  if (!_target_text) _target_text = GetComponent<eng::Text>();
  // Equal ends leave the size unchanged until one is edited.
  if (const eng::Text* t = _target_text.get()) _from = _to = float(t->fontSize);
}

}  // namespace Orvane
