#pragma once
// Layout components: rows and columns of children, per-element size wishes
// and size fitters.
//
// A layout group sizes and places its active children (those that do not
// ignore layout) along its axis, from its padding inwards, `spacing` apart.
// With `childControlWidth/Height` it sets the children's sizes from their
// minimum, preferred and flexible sizes; `childForceExpand*` makes every child
// flexible, so the children fill the group. Children it places are anchored
// at the group's top left.
#include "engine/canvas/layout.h"
#include "engine/canvas/text_anchor.h"
#include "engine/core/component.h"

namespace eng {

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  ENG_FIELDS(RectOffset, left, right, top, bottom)
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

class HorizontalOrVerticalLayoutGroup : public Component, public ILayoutElement, public ILayoutGroupController {
  ENG_COMPONENT(HorizontalOrVerticalLayoutGroup, Component)
 public:
  RectOffset padding;
  float spacing = 0.0f;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool reverseArrangement = false;
  ENG_FIELDS(HorizontalOrVerticalLayoutGroup, padding, spacing, childAlignment, childControlWidth, childControlHeight,
             childForceExpandWidth, childForceExpandHeight, reverseArrangement)

  bool ReceivesUpdates() const override { return false; }
  RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

  // The axis children follow: 0 for a row, 1 for a column.
  virtual int mainAxis() const { return 0; }

  float LayoutMinSize(int axis) const override { return Total(axis, 0); }
  float LayoutPreferredSize(int axis) const override { return Total(axis, 1); }
  float LayoutFlexibleSize(int axis) const override { return Total(axis, 2); }
  void SetLayoutChildren() override;

  // The children this group places, in placement order.
  std::vector<RectTransform*> rectChildren() const;

 private:
  // kind 0 min, 1 preferred, 2 flexible
  float Total(int axis, int kind) const;
  void ChildSizes(RectTransform* child, int axis, float& min, float& pref, float& flex) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENG_COMPONENT(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
 public:
  int mainAxis() const override { return 0; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENG_COMPONENT(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
 public:
  int mainAxis() const override { return 1; }
};

// Size wishes of one element, above those its graphics report; -1 leaves a
// size to the others.
class LayoutElement : public Component, public ILayoutElement {
  ENG_COMPONENT(LayoutElement, Component)
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
  int layoutPriority = 1;
  ENG_FIELDS(LayoutElement, ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth,
             flexibleHeight, layoutPriority)

  bool ReceivesUpdates() const override { return false; }
  float LayoutMinSize(int axis) const override { return axis ? minHeight : minWidth; }
  float LayoutPreferredSize(int axis) const override { return axis ? preferredHeight : preferredWidth; }
  float LayoutFlexibleSize(int axis) const override { return axis ? flexibleHeight : flexibleWidth; }
  int LayoutPriority() const override { return layoutPriority; }
  bool IgnoresLayout() const override { return ignoreLayout; }
};

// Sizes its own rectangle to its content's minimum or preferred size (a scroll
// view's content growing with its pages).
class ContentSizeFitter : public Component, public ILayoutSelfController {
  ENG_COMPONENT(ContentSizeFitter, Component)
 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  ENG_FIELDS(ContentSizeFitter, horizontalFit, verticalFit)

  bool ReceivesUpdates() const override { return false; }
  void SetLayoutSelf() override;
};

}  // namespace eng
