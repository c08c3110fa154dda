#pragma once
// A scroll view: drags move `content` inside the viewport (this object's
// rectangle when `viewport` is empty) along the enabled axes. Past the edges
// the content follows the finger with resistance and springs back
// (Elastic), stops dead (Clamped) or goes anywhere (Unrestricted); let go,
// it glides on with its `velocity`, slowing by `decelerationRate` per second.
// Times are real time, so scrolling works whatever the game's time scale.
#include "engine/canvas/event.h"
#include "engine/canvas/pointer_events.h"
#include "engine/canvas/rect_transform.h"

namespace eng {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  ENG_COMPONENT(ScrollRect, Component)
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;       // seconds the spring back takes, roughly
  bool inertia = true;
  float decelerationRate = 0.135f;  // fraction of the speed kept after one second
  ENG_FIELDS(ScrollRect, content, viewport, horizontal, vertical, movementType, elasticity, inertia, decelerationRate)

  Vector2 velocity{0, 0};  // canvas units per second
  Event<Vector2> onValueChanged;  // the normalized position, when the content moved

  bool dragging() const { return dragging_; }
  RectTransform* viewRect() const;
  void StopMovement() { velocity = {0, 0}; }

  // 0 shows the content's left (bottom) end, 1 its right (top) end.
  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void setNormalizedPosition(Vector2 p);
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void setHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  void setVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

  // How far the content must move to sit within the view after moving by
  // `delta` (zero on disabled axes and for Unrestricted).
  Vector2 CalculateOffset(Vector2 delta) const;

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Vector2 min, max;
  };
  Bounds ContentBounds() const;  // in the view's local space
  Rect ViewBounds() const;
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(float v, int axis);
  void SetContentPosition(Vector2 anchored);
  bool PointerLocal(const PointerEventData& e, Vector2& out) const;

  bool dragging_ = false;
  Vector2 pointerStart_{0, 0};
  Vector2 contentStart_{0, 0};
  Vector2 previous_{0, 0};
  bool hasPrevious_ = false;
};

}  // namespace eng
