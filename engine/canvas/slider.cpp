/*
 * Keeps a number within limits and mirrors it in the anchors of a fill and a handle. A press or
 * drag becomes a fraction of the track in SetFromPointer, then goes through setNormalizedValue to
 * Set, where code's own changes arrive too. Set clamps, places the visuals and then notifies, so
 * listeners see the handle already moved.
 */
#include "engine/canvas/slider.h"

#include <cmath>

namespace eng {

ENG_REGISTER(Slider)

float Slider::Clamp(float v) const {
  // The limits may be given in either order: 10 and 0 act as 0 to 10. NaN and infinities become
  // the lower limit, since std::clamp would let NaN through.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  if (!std::isfinite(v)) v = lo;
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

float Slider::value() const { return Clamp(value_); }

float Slider::normalizedValue() const {
  if (Mathf::Approximately(minValue, maxValue)) return 0.0f;
  return Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::setNormalizedValue(float n) { setValue(Mathf::Lerp(minValue, maxValue, n)); }

void Slider::Set(float v, bool notify) {
  // Read before the overwrite, so steps that round to the same number stay silent: with whole
  // numbers, 3.1 to 3.4 is still 3.
  float before = value();
  value_ = Clamp(v);
  UpdateVisuals();
  if (notify && value_ != before) onValueChanged.Invoke(value_);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // The field list writes value_ directly, so a loaded value may lie outside the limits until
  // here.
  value_ = Clamp(value_);
  UpdateVisuals();
}

void Slider::Update() {
  Selectable::Update();
  // Limits changed by code since the last frame pull the value along.
  if (Clamp(value_) != value_) Set(value_, true);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  int a = axis();
  if (RectTransform* fill = fillRect.get()) {
    Vector2 lo = fill->anchorMin, hi = fill->anchorMax;
    // At a quarter, a reversed fill spans 0.75 to 1 and the handle sits at 0.75; anchors on the
    // other axis are kept.
    lo[a] = reversed() ? 1.0f - n : 0.0f;
    hi[a] = reversed() ? 1.0f : n;
    fill->anchorMin = lo;
    fill->anchorMax = hi;
  }
  if (RectTransform* handle = handleRect.get()) {
    Vector2 lo = handle->anchorMin, hi = handle->anchorMax;
    lo[a] = hi[a] = reversed() ? 1.0f - n : n;
    handle->anchorMin = lo;
    handle->anchorMax = hi;
  }
}

void Slider::SetFromPointer(const PointerEventData& e) {
  // The range is the rectangle the handle (or else the fill) moves in.
  RectTransform* area = nullptr;
  // The handle's parent is measured because the handle itself moves with the value.
  if (RectTransform* h = handleRect.get()) area = dynamic_cast<RectTransform*>(h->parent());
  if (!area)
    if (RectTransform* f = fillRect.get()) area = dynamic_cast<RectTransform*>(f->parent());
  if (!area) area = dynamic_cast<RectTransform*>(transform());
  Vector2 local;
  if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, e.pressEventCamera(), local))
    return;
  Rect r = area->rect();
  int a = axis();
  float size = r.size()[a];
  if (size <= 0) return;
  // In an area from -100 to 100, a pointer at 50 gives 0.75, or 0.25 when reversed.
  float n = Mathf::Clamp01((local[a] - r.min()[a]) / size);
  setNormalizedValue(reversed() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

}  // namespace eng
