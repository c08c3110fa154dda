/*
 * Chooses which axis a canvas scaler matches by comparing aspect ratios. Awake and Update both run
 * Fit with the current screen size, and Update then disables the component.
 */
#include "game/ui/widgets/canvas_scaler_controller.h"

#include "engine/core/input.h"

namespace Orvane {

ENG_REGISTER(CanvasScalerController)

void CanvasScalerController::Fit(float screen_width, float screen_height) {
  eng::CanvasScaler* s = _scaler.get();
  if (!s || !(screen_height > 0) || !(s->referenceResolution.y > 0)) return;
  const float screen_aspect = screen_width / screen_height;
  const float reference_aspect = s->referenceResolution.x / s->referenceResolution.y;
  s->screenMatchMode = eng::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
  // 1 matches height and 0 matches width: 2400x1080 (2.22) against a 1920x1080 reference (1.78)
  // gives 1.
  s->matchWidthOrHeight = screen_aspect > reference_aspect ? 1.0f : 0.0f;
}

void CanvasScalerController::Awake() { Fit(float(eng::Screen::width()), float(eng::Screen::height())); }

void CanvasScalerController::Update() {
  Fit(float(eng::Screen::width()), float(eng::Screen::height()));
  setEnabled(false);
}

}  // namespace Orvane
