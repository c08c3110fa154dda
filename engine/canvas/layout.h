#pragma once
// Automatic layout: elements that report the sizes they want, and controllers
// that size and place rectangles from them. The canvas layer runs controllers
// every frame from the root down: an object's self controllers (size fitters)
// first, then its placement, then its group controllers (layout groups) on its
// children, then the children.
#include "engine/canvas/rect_transform.h"

namespace eng {

// Sizes a layout asks of an element; -1 means no opinion.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  // axis 0 is horizontal, 1 vertical.
  virtual float LayoutMinSize(int /*axis*/) const { return -1; }
  virtual float LayoutPreferredSize(int /*axis*/) const { return -1; }
  virtual float LayoutFlexibleSize(int /*axis*/) const { return -1; }
  // Among several elements on one object the highest priority with an opinion wins.
  virtual int LayoutPriority() const { return 0; }
  // An element that takes no part in its parent's layout group.
  virtual bool IgnoresLayout() const { return false; }
};

// Sets its own object's rectangle (size fitters).
class ILayoutSelfController {
 public:
  virtual ~ILayoutSelfController() = default;
  virtual void SetLayoutSelf() = 0;
};

// Sets the rectangles of its object's children (layout groups).
class ILayoutGroupController {
 public:
  virtual ~ILayoutGroupController() = default;
  virtual void SetLayoutChildren() = 0;
};

struct LayoutUtility {
  // axis 0 is horizontal, 1 vertical. Sizes come from the element components
  // on the object (graphics, layout groups, LayoutElement), highest priority first.
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);  // at least the minimum
  static float GetFlexibleSize(const RectTransform* rect, int axis);
  static bool IgnoresLayout(const RectTransform* rect);
};

struct LayoutRebuilder {
  // Runs the layout of this rectangle's subtree now (and brings its placement
  // up to date), instead of waiting for the canvas pass.
  static void ForceRebuildLayoutImmediate(RectTransform* rect);
  // One layout step on an object and then its active children; used by the canvas pass.
  static void LayoutSubtree(Transform* t);
};

}  // namespace eng
