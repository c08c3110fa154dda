#pragma once
// A canvas: the root of a tree of user-interface elements and how it reaches
// the screen.
//
// - ScreenSpaceOverlay: drawn over everything, after every camera; its units
//   are screen pixels divided by `scaleFactor`.
// - ScreenSpaceCamera: fills the view of `worldCamera`, on a plane
//   `planeDistance` in front of it, drawn right after that camera. Without a
//   live camera it behaves as an overlay.
// - WorldSpace: a rectangle placed in the scene by its own transform, drawn by
//   every camera that sees its layer; pointer events use `worldCamera`, or
//   the main camera when it has none.
//
// Canvases draw in order of camera depth, then `sortingOrder`, then distance
// (farther first); overlays last, by `sortingOrder`. A canvas inside another
// draws as part of it unless `overrideSorting` gives it its own order.
// The root canvas's RectTransform is driven: its size is the screen (or the
// camera's pixel rectangle) in canvas units.
#include "engine/canvas/rect_transform.h"
#include "engine/core/camera.h"
#include "engine/core/component.h"

namespace eng {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
  ENG_COMPONENT(Canvas, Component)
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100.0f;
  int sortingOrder = 0;
  bool overrideSorting = false;
  // Canvas units per screen pixel inverse; a CanvasScaler sets it.
  float scaleFactor = 1.0f;
  ENG_FIELDS(Canvas, renderMode, worldCamera, planeDistance, sortingOrder, overrideSorting, scaleFactor)

  bool ReceivesUpdates() const override { return false; }
  void OnEnable() override;
  void OnDisable() override;

  RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The mode in effect: a camera canvas without a live camera is an overlay.
  RenderMode effectiveRenderMode() const;
  // The camera pointer events and conversions use: nullptr for an overlay.
  Camera* eventCamera() const;
  // The screen pixels the canvas covers (screen space modes).
  Rect pixelRect() const;

  // Lays out every canvas of the current world at once (placement, layout
  // groups, size fitters), as the canvas layer does before routing pointer
  // events and before drawing.
  static void ForceUpdateCanvases();
};

}  // namespace eng
