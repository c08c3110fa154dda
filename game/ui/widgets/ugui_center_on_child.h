#pragma once
// Snaps a scroll view to one of its content's children: the content eases
// (through a SimpleEasing) until the chosen child sits at the start of the
// view, past the layout group's padding; with pages as wide as the view,
// the child fills it. When a drag ends, the child whose resting position is
// nearest where the fling would carry the content is chosen, and the content
// eases to that child's resting position.
#include "engine/canvas/layout_group.h"
#include "engine/canvas/pointer_events.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/core/component.h"
#include "game/ui/tween/simple_easing.h"

namespace Orvane {

class UGUICenterOnChild : public eng::Component, public eng::IBeginDragHandler, public eng::IEndDragHandler {
  ENG_COMPONENT(UGUICenterOnChild, eng::Component)
 public:
  // Each found on this object when empty.
  eng::Ref<eng::ScrollRect> _scroll_rect;
  eng::Ref<eng::HorizontalOrVerticalLayoutGroup> _layout_group;
  eng::Ref<SimpleEasing> _easing;
  float _velocity_coefficient = 0.0f;
  ENG_FIELDS(UGUICenterOnChild, _scroll_rect, _layout_group, _easing, _velocity_coefficient)

  bool ReceivesUpdates() const override { return false; }
  void Awake() override;

  // Moves the content so that the child sits at the start of the view; at
  // once, or eased.
  void setCenter(eng::GameObject* center_object, bool immediate);
  // Chooses the child to rest on after a drag and eases to it.
  void Recenter();
  // The content's anchored position that shows the child.
  eng::Vector2 CenterTarget(const eng::RectTransform* child) const;

  void OnBeginDrag(eng::PointerEventData& e) override;
  void OnEndDrag(eng::PointerEventData& e) override;

  float velocityCoefficient() const { return _velocity_coefficient; }
  void setVelocityCoefficient(float v) { _velocity_coefficient = v; }
  eng::GameObject* centeredObject() const { return _centered_object.get(); }
  eng::ScrollRect* scrollRect() const { return _scroll_rect.get(); }
  eng::HorizontalOrVerticalLayoutGroup* layoutGroup() const { return _layout_group.get(); }
  SimpleEasing* easing() const { return _easing.get(); }

 private:
  void _FindParts();
  void _EaseTo(eng::RectTransform* content, eng::Vector2 anchored);

  eng::Ref<eng::GameObject> _centered_object;
};

}  // namespace Orvane
