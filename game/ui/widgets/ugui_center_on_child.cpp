#include "game/ui/widgets/ugui_center_on_child.h"

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"

namespace Orvane {

ENG_REGISTER(UGUICenterOnChild)

void UGUICenterOnChild::Awake() { _FindParts(); }

void UGUICenterOnChild::_FindParts() {
  if (!_scroll_rect) _scroll_rect = GetComponent<eng::ScrollRect>();
  if (!_layout_group) _layout_group = GetComponent<eng::HorizontalOrVerticalLayoutGroup>();
  if (!_easing) _easing = GetComponent<SimpleEasing>();
}

eng::Vector2 UGUICenterOnChild::CenterTarget(const eng::RectTransform* child) const {
  const eng::ScrollRect* sr = _scroll_rect.get();
  const eng::HorizontalOrVerticalLayoutGroup* lg = _layout_group.get();
  eng::Vector2 target{0, 0};
  if (!sr || !child) return target;
  const float top = lg ? float(lg->padding.top) : 0.0f;
  const float left = lg ? float(lg->padding.left) : 0.0f;
  const eng::Vector2 size = child->size();
  if (sr->vertical) target = {0, -child->anchoredPosition.y - top - size.y * 0.5f};
  if (sr->horizontal) target = {left - child->anchoredPosition.x + size.x * 0.5f, 0};
  return target;
}

void UGUICenterOnChild::_EaseTo(eng::RectTransform* content, eng::Vector2 anchored) {
  SimpleEasing* e = _easing.get();
  if (!e) {
    content->anchoredPosition = anchored;
    return;
  }
  // The easing moves the local position; shift it by what the anchored
  // position still has to go, so both name the same place.
  content->ForceUpdateRectTransforms();
  const eng::Vector2 d = anchored - content->anchoredPosition;
  e->StartEasing(content, content->localPosition + eng::Vector3(d.x, d.y, 0));
}

void UGUICenterOnChild::setCenter(eng::GameObject* center_object, bool immediate) {
  _FindParts();
  eng::ScrollRect* sr = _scroll_rect.get();
  eng::RectTransform* content = sr ? sr->content.get() : nullptr;
  auto* child = center_object ? dynamic_cast<eng::RectTransform*>(center_object->transform()) : nullptr;
  if (!content || !child) return;
  _centered_object = center_object;
  const eng::Vector2 target = CenterTarget(child);
  if (immediate) {
    if (SimpleEasing* e = _easing.get()) e->StopEasing();
    content->anchoredPosition = target;
    content->ForceUpdateRectTransforms();
  } else {
    _EaseTo(content, target);
  }
}

void UGUICenterOnChild::Recenter() {
  _FindParts();
  eng::ScrollRect* sr = _scroll_rect.get();
  eng::RectTransform* content = sr ? sr->content.get() : nullptr;
  if (!content) return;
  // Where the fling would carry the content, on the axis the snapping uses
  // (the horizontal one when both scroll, as in CenterTarget).
  const int axis = sr->horizontal ? 0 : 1;
  const float projected = content->anchoredPosition[axis] + sr->velocity[axis] * _velocity_coefficient;

  // The child whose resting position is nearest, so the view snaps to the
  // child it mostly shows rather than to its neighbour half a child away.
  eng::RectTransform* best = nullptr;
  float best_d = std::numeric_limits<float>::infinity();
  for (eng::Transform* t : content->children()) {
    auto* r = dynamic_cast<eng::RectTransform*>(t);
    if (!r || !r->gameObject()->activeSelf()) continue;
    const float d = std::fabs(CenterTarget(r)[axis] - projected);
    if (d < best_d) {
      best_d = d;
      best = r;
    }
  }
  if (!best) {
    _centered_object.reset();
    if (SimpleEasing* e = _easing.get()) e->StopEasing();
    return;
  }
  _centered_object = best->gameObject();
  sr->StopMovement();
  // The content ends where setCenter puts it for this child.
  _EaseTo(content, CenterTarget(best));
}

void UGUICenterOnChild::OnBeginDrag(eng::PointerEventData&) {
  if (SimpleEasing* e = _easing.get()) e->StopEasing();
}

void UGUICenterOnChild::OnEndDrag(eng::PointerEventData&) { Recenter(); }

}  // namespace Orvane
