/*
 * Measures and places the children of a row or column, and fits a rectangle to its own content.
 * ChildSizes yields the sizes of one child; Total combines them into what the group reports, while
 * SetLayoutChildren shares out the group's actual rectangle from the same figures. Since a group
 * is itself a layout element, nested groups and the fitter obtain its totals through
 * LayoutUtility.
 */
#include "engine/canvas/layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace eng {

ENG_REGISTER(HorizontalOrVerticalLayoutGroup)
ENG_REGISTER(HorizontalLayoutGroup)
ENG_REGISTER(VerticalLayoutGroup)
ENG_REGISTER(LayoutElement)
ENG_REGISTER(ContentSizeFitter)

std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::rectChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* t : transform()->children()) {
    auto* rt = dynamic_cast<RectTransform*>(t);
    if (!rt || !rt->gameObject()->activeSelf() || LayoutUtility::IgnoresLayout(rt)) continue;
    out.push_back(rt);
  }
  if (reverseArrangement) std::reverse(out.begin(), out.end());
  return out;
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, float& min, float& pref,
                                                 float& flex) const {
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  if (control) {
    min = LayoutUtility::GetMinSize(child, axis);
    pref = LayoutUtility::GetPreferredSize(child, axis);
    flex = LayoutUtility::GetFlexibleSize(child, axis);
  } else {
    // An uncontrolled child counts with its current size as both minimum and preferred, so it is
    // not shrunk, though forced expansion can still widen its slot.
    min = pref = child->size()[axis];
    flex = 0;
  }
  if (expand) flex = std::max(flex, 1.0f);
}

float HorizontalOrVerticalLayoutGroup::Total(int axis, int kind) const {
  std::vector<RectTransform*> kids = rectChildren();
  bool along = axis == mainAxis();
  float total = 0;
  for (RectTransform* c : kids) {
    float v[3];
    ChildSizes(c, axis, v[0], v[1], v[2]);
    // Sizes add up along the main axis, and the largest decides across it: widths 40 and 60 with
    // spacing 10 and no padding give 110 in a row but 60 in a column.
    total = along ? total + v[kind] : std::max(total, v[kind]);
  }
  // Flexible sizes are weights rather than lengths, so spacing and padding do not apply to them.
  if (kind == 2) return total;
  if (along && kids.size() > 1) total += spacing * float(kids.size() - 1);
  return total + float(axis == 0 ? padding.horizontal() : padding.vertical());
}

void HorizontalOrVerticalLayoutGroup::SetLayoutChildren() {
  RectTransform* self = rectTransform();
  if (!self) return;
  std::vector<RectTransform*> kids = rectChildren();
  if (kids.empty()) return;
  Vector2 size = self->rect().size();
  size_t n = kids.size();
  // Offsets from the group's top left corner, y measured downwards.
  std::vector<Vector2> pos(n), dim(n);
  for (int axis = 0; axis < 2; ++axis) {
    float start = float(axis == 0 ? padding.left : padding.top);
    float available = size[axis] - float(axis == 0 ? padding.horizontal() : padding.vertical());
    float align = axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    std::vector<float> mins(n), prefs(n), flexes(n);
    for (size_t i = 0; i < n; ++i) ChildSizes(kids[i], axis, mins[i], prefs[i], flexes[i]);
    if (axis == mainAxis()) {
      float gaps = spacing * float(n - 1);
      float totalMin = gaps, totalPref = gaps, totalFlex = 0;
      for (size_t i = 0; i < n; ++i) {
        totalMin += mins[i];
        totalPref += prefs[i];
        totalFlex += flexes[i];
      }
      std::vector<float> slots(n);
      float leftover = 0;
      if (available < totalPref) {
        // Not enough room: shrink from preferred towards minimum sizes alike.
        float t = totalPref > totalMin ? Mathf::Clamp01((available - totalMin) / (totalPref - totalMin)) : 0.0f;
        // Two children of minimum 20 and preferred 60 in 100 units without spacing give t = (100 -
        // 40) / (120 - 40) = 0.75, so each gets 50. Below the total minimum t stays 0 and the
        // children overflow.
        for (size_t i = 0; i < n; ++i) slots[i] = Mathf::LerpUnclamped(mins[i], prefs[i], t);
      } else {
        float extra = available - totalPref;
        // Spare room goes out by weight: 90 units at weights 1 and 2 add 30 and 60. Without
        // weights it becomes leftover, which shifts the whole run by the alignment.
        for (size_t i = 0; i < n; ++i) slots[i] = prefs[i] + (totalFlex > 0 ? extra * flexes[i] / totalFlex : 0.0f);
        if (totalFlex <= 0) leftover = extra;
      }
      float p = start + leftover * align;
      for (size_t i = 0; i < n; ++i) {
        float childSize = control ? slots[i] : kids[i]->size()[axis];
        // An uncontrolled child is aligned inside its slot: size 40 in a slot of 100 at align 0.5
        // starts 30 in.
        pos[i][axis] = p + (slots[i] - childSize) * align;
        dim[i][axis] = childSize;
        p += slots[i] + spacing;
      }
    } else {
      for (size_t i = 0; i < n; ++i) {
        float childSize;
        if (!control) childSize = kids[i]->size()[axis];
        else if (flexes[i] > 0) childSize = std::max(mins[i], available);
        else childSize = std::clamp(prefs[i], mins[i], std::max(mins[i], available));
        pos[i][axis] = start + (available - childSize) * align;
        dim[i][axis] = childSize;
      }
    }
  }
  for (size_t i = 0; i < n; ++i) {
    RectTransform* c = kids[i];
    // With both anchors on one point, sizeDelta is the child's full size.
    c->anchorMin = c->anchorMax = {0, 1};
    c->sizeDelta = dim[i];
    // The offsets locate the top left corner with y down, anchoredPosition the pivot with y up:
    // offset 10, height 40 and pivot 0.5 give y = -30.
    c->anchoredPosition = {pos[i].x + dim[i].x * c->pivot.x, -(pos[i].y + dim[i].y * (1.0f - c->pivot.y))};
    c->UpdatePlacement();
  }
}

void ContentSizeFitter::SetLayoutSelf() {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (!rt) return;
  FitMode modes[2] = {horizontalFit, verticalFit};
  for (int axis = 0; axis < 2; ++axis) {
    if (modes[axis] == FitMode::Unconstrained) continue;
    float s = modes[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                              : LayoutUtility::GetPreferredSize(rt, axis);
    // The width is set before the height is queried, so an element whose height depends on its
    // width can answer for the new one.
    rt->SetSizeWithCurrentAnchors(axis, s);
  }
}

}  // namespace eng
