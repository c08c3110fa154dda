/*
 * Derives a canvas's scale factor from its pixel size, either fixed or relative to a reference
 * resolution, and writes it to the root canvas on the same object.
 */
#include "engine/canvas/canvas_scaler.h"

#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/core/game_object.h"

namespace eng {

ENG_REGISTER(CanvasScaler)

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
  float sx = screen.x / referenceResolution.x;
  float sy = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(sx, sy);
    case ScreenMatchMode::Shrink:
      return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
      float t = Mathf::Clamp01(matchWidthOrHeight);
      // A 2160x1920 screen against a 1080x1920 reference has sx = 2 and sy = 1; t = 0.5 gives
      // exp2(0.5), about 1.41.
      return std::exp2(Mathf::LerpUnclamped(std::log2(sx), std::log2(sy), t));
    }
  }
}

void CanvasScaler::Handle() {
  Canvas* c = GetComponent<Canvas>();
  if (!c || !c->isRootCanvas() || c->effectiveRenderMode() == RenderMode::WorldSpace) return;
  c->scaleFactor = ComputeScaleFactor(c->pixelRect().size());
}

}  // namespace eng
