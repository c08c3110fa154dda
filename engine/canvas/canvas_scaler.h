#pragma once
// Scales a root canvas with the screen: at the reference resolution one
// canvas unit is one pixel; elsewhere the canvas keeps the reference width,
// the reference height, or a blend of the two (in log space, so that halving
// one and doubling the other evens out).
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

class Canvas;

class CanvasScaler : public Component {
  ENG_COMPONENT(CanvasScaler, Component)
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;  // 0 keeps the width, 1 the height
  float scaleFactor = 1.0f;         // for ConstantPixelSize
  ENG_FIELDS(CanvasScaler, uiScaleMode, referenceResolution, screenMatchMode, matchWidthOrHeight, scaleFactor)

  bool ReceivesUpdates() const override { return false; }

  // The canvas scale for a screen (or camera rectangle) of this size.
  float ComputeScaleFactor(Vector2 screenSize) const;
  // Sets the canvas's scale factor for its current screen size.
  void Handle();
};

}  // namespace eng
