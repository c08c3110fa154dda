/*
 * Turns pointer events and interactability into a selection state, then moves the target graphic's
 * tint and the drawn scale towards that state. The pointer handlers only set two flags;
 * currentSelectionState combines them with the canvas group check, and UpdateVisuals reads the
 * result, so a press shows at the next Update. Disabling resets flags, scale and graphic tint, and
 * enabling jumps to the current look without easing.
 */
#include "engine/canvas/selectable.h"

#include "engine/canvas/canvas_group.h"
#include "engine/core/time.h"

namespace eng {

ENG_REGISTER(Selectable)

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() { UpdateVisuals(0, true); }

void Selectable::OnDisable() {
  // Without this, a control disabled in mid-press would still count as pressed when enabled again.
  pointerInside_ = pointerDown_ = false;
  scale_ = 1.0f;
  scaleVelocity_ = 0.0f;
  if (auto* rt = dynamic_cast<RectTransform*>(transform())) rt->drawScale = Vec3::one;
  if (Graphic* g = targetGraphic.get()) g->SetStateTint(Color::white());
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::Resolve(gameObject()).interactable; }

Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (IsPressed()) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Update() { UpdateVisuals(Time::unscaledDeltaTime(), false); }

void Selectable::UpdateVisuals(float dt, bool instant) {
  SelectionState state = currentSelectionState();
  if (transition == Transition::ColorTint) {
    Color target;
    switch (state) {
      case SelectionState::Highlighted: target = colors.highlightedColor; break;
      case SelectionState::Pressed: target = colors.pressedColor; break;
      case SelectionState::Disabled: target = colors.disabledColor; break;
      default: target = colors.normalColor; break;
    }
    float m = colors.colorMultiplier;
    target = {target.r * m, target.g * m, target.b * m, target.a * m};
    // With a 0.1 s fade, a 1/60 s frame covers about a sixth of the gap still left, so the change
    // starts fast and eases out. The test for zero also avoids a division by zero.
    float t = (instant || colors.fadeDuration <= 0) ? 1.0f : Mathf::Clamp01(dt / colors.fadeDuration);
    tint_ = Lerp(tint_, target, t);
    if (Graphic* g = targetGraphic.get()) g->SetStateTint(tint_);
  }
  // A stiff, lightly damped spring: quick to squash, with a little overshoot on release.
  float goal = (state == SelectionState::Pressed && pressScale > 0) ? pressScale : 1.0f;
  if (instant) {
    scale_ = goal;
    scaleVelocity_ = 0;
  } else {
    // After a stall at most 0.1 s is simulated, which bounds the loop to about 24 steps.
    float remaining = std::min(dt, 0.1f);
    while (remaining > 0) {
      // Short steps keep the stiff spring stable at low frame rates.
      float h = std::min(remaining, 1.0f / 240.0f);
      float accel = 900.0f * (goal - scale_) - 30.0f * scaleVelocity_;
      scaleVelocity_ += accel * h;
      scale_ += scaleVelocity_ * h;
      remaining -= h;
    }
    if (std::fabs(scale_ - goal) < 1e-4f && std::fabs(scaleVelocity_) < 1e-3f) {
      scale_ = goal;
      scaleVelocity_ = 0;
    }
  }
  if (auto* rt = dynamic_cast<RectTransform*>(transform())) rt->drawScale = Vector3(scale_, scale_, 1.0f);
}

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }
void Selectable::OnPointerDown(PointerEventData&) {
  if (IsInteractable()) pointerDown_ = true;
}
// Cleared without asking IsInteractable, so a control that became disabled while held does not
// stay down.
void Selectable::OnPointerUp(PointerEventData&) { pointerDown_ = false; }

}  // namespace eng
