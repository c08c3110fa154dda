#pragma once
// The placement of a user-interface element: a rectangle anchored to its
// parent's rectangle.
//
// Anchors are fractions of the parent's rectangle (0, 0 bottom left, 1, 1 top
// right); when both anchors of an axis are equal the element keeps its size
// on that axis, otherwise it stretches with the parent by `sizeDelta` more.
// The pivot is the fraction of the element's own rectangle that sits at the
// anchor reference point plus `anchoredPosition` and about which it rotates
// and scales. Units are canvas units (reference pixels on a scaled canvas).
//
// `localPosition` x and y follow from the rectangle fields. The canvas layer
// brings them up to date every frame (and ForceUpdateRectTransforms does so at
// once); code that moves the transform directly (`localPosition`,
// `setPosition`, re-parenting with world placement kept) is understood as a
// move of the anchored position. z stays with `localPosition`.
#include "engine/core/camera.h"
#include "engine/core/rect.h"
#include "engine/core/transform.h"

namespace eng {

class RectTransform : public Transform {
  ENG_COMPONENT(RectTransform, Transform)
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 anchoredPosition{0, 0};
  Vector2 sizeDelta{100, 100};
  Vector2 pivot{0.5f, 0.5f};
  ENG_FIELDS(RectTransform, anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot)

  // A scale about the pivot that only the drawing sees (a button's press
  // bounce), so that what the pointer hits does not shrink under the finger.
  Vector3 drawScale{1, 1, 1};

  // The rectangle in local space, relative to the pivot.
  Rect rect() const;
  Vector2 size() const { return rect().size(); }
  // The parent's rectangle, or an empty one at the origin when the parent is
  // no RectTransform.
  Rect parentRect() const;

  // Sets the size on one axis, keeping the anchors: sizeDelta absorbs the difference.
  void SetSizeWithCurrentAnchors(int axis, float size);
  // Places the element against one edge of the parent (anchors move to that edge).
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Corners in world space: bottom left, top left, top right, bottom right.
  void GetWorldCorners(Vector3 out[4]) const;
  void GetLocalCorners(Vector3 out[4]) const;

  // Brings localPosition of this element and its ancestors up to date.
  void ForceUpdateRectTransforms();
  // Brings this element's localPosition up to date from its rectangle fields,
  // assuming its parent is already up to date; used by the canvas pass.
  void UpdatePlacement();
  // Takes localPosition as it stands as the placement: anchoredPosition
  // follows from it and the parent's rectangle.
  void AdoptLocalPosition();

 private:
  Vector2 AnchorReference() const;
  Vector2 appliedLocal_{0, 0};
  Vector2 appliedAnchored_{0, 0};
  bool placed_ = false;
};

// Conversions between screen points and rectangles. The camera is the
// canvas's camera; nullptr means a screen-space overlay canvas, whose world
// space is screen pixels.
struct RectTransformUtility {
  static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);
  // The point where the ray through the screen point meets the rectangle's
  // plane, in the rectangle's local space. False when the ray misses the plane.
  static bool ScreenPointToLocalPointInRectangle(RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector3& worldPoint);
  static bool RectangleContainsScreenPoint(RectTransform* rect, Vector2 screenPoint, const Camera* camera);
};

}  // namespace eng
