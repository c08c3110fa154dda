/*
 * Sends pointer clicks and calls from code through the same check before onClick fires.
 */
#include "engine/canvas/button.h"

namespace eng {

ENG_REGISTER(Button)

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
  if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace eng
