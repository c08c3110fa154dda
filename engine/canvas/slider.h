#pragma once
// A slider: a value between `minValue` and `maxValue` shown by a fill
// rectangle (stretched from the start to the value) and a handle (placed at
// the value), set by code or by pressing and dragging along it.
#include "engine/canvas/event.h"
#include "engine/canvas/selectable.h"

namespace eng {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  ENG_COMPONENT(Slider, Selectable)
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  Event<float> onValueChanged;
  static void Fields(FieldList<Slider>& f) {
    f.add("fillRect", &Slider::fillRect);
    f.add("handleRect", &Slider::handleRect);
    f.add("direction", &Slider::direction);
    f.add("minValue", &Slider::minValue);
    f.add("maxValue", &Slider::maxValue);
    f.add("wholeNumbers", &Slider::wholeNumbers);
    f.add("value", &Slider::value_);
  }

  float value() const;
  // Clamped (and rounded with `wholeNumbers`); fires onValueChanged when it changes.
  void setValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void setNormalizedValue(float n);

  void OnEnable() override;
  void Update() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;

  // Places fill and handle for the current value.
  void UpdateVisuals();

 private:
  void Set(float v, bool notify);
  float Clamp(float v) const;
  void SetFromPointer(const PointerEventData& e);
  int axis() const { return (direction == Direction::BottomToTop || direction == Direction::TopToBottom) ? 1 : 0; }
  bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  float value_ = 0.0f;
};

}  // namespace eng
