#include "game/services/cross_promo_square.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "game/services/event_log.h"
#include "game/ui/tween/tween_utility.h"
#include "game/ui/widgets/camera_holder.h"

namespace Orvane {

ENG_REGISTER(CrossPromoSquare)

void CrossPromoSquare::Awake() {
  if (_button)
    _click_listener = _button->onClick.AddListener([] { EventLog::Write("cross_promo_square_click"); });
}

void CrossPromoSquare::OnDestroy() {
  if (_button) _button->onClick.RemoveListener(_click_listener);
}

void CrossPromoSquare::ShowAt(eng::Vector2 screen_position) {
  const float w = float(std::max(eng::Screen::width(), 1));
  const float h = float(std::max(eng::Screen::height(), 1));
  _requested = {screen_position.x / w, screen_position.y / h};
  // Drawn with the menus' camera, under the advert menu; as an overlay when there is none.
  if (auto* canvas = GetComponent<eng::Canvas>()) {
    if (eng::Camera* camera = CameraHolder::instance()->GetCamera("UICamera")) {
      canvas->worldCamera = camera;
      canvas->planeDistance = camera->nearClipPlane + 0.1f;
    }
  }
  const bool was_shown = isShown();
  gameObject()->SetActive(true);
  // The canvas takes the screen's size in its layout pass; have it now.
  eng::Canvas::ForceUpdateCanvases();
  Place();
  // A gentle pulse draws the eye, as a finished square does.
  if (!was_shown) TweenUtility::PlayForward(TweenUtility::GetTweens(transform(), "any"), "any");
}

void CrossPromoSquare::Hide() { gameObject()->SetActive(false); }

bool CrossPromoSquare::isShown() const { return gameObject()->activeInHierarchy(); }

void CrossPromoSquare::LateUpdate() { Place(); }

// Anchoring by screen fractions keeps the point right whatever the canvas
// scale; the square's size against the canvas keeps it from leaving the screen.
void CrossPromoSquare::Place() {
  _fraction = _requested;
  auto* root = dynamic_cast<eng::RectTransform*>(transform());
  if (_panel && root) {
    const eng::Vector2 canvas = root->size();
    const eng::Vector2 panel = _panel->size();
    for (int axis = 0; axis < 2; ++axis) {
      const float span = axis == 0 ? canvas.x : canvas.y;
      const float half = (axis == 0 ? panel.x : panel.y) * 0.5f + std::max(_screen_margin, 0.0f);
      float& f = axis == 0 ? _fraction.x : _fraction.y;
      if (span <= 0) continue;
      const float lo = std::min(half / span, 0.5f);
      f = std::clamp(f, lo, 1.0f - lo);
    }
  } else {
    _fraction.x = std::clamp(_fraction.x, 0.0f, 1.0f);
    _fraction.y = std::clamp(_fraction.y, 0.0f, 1.0f);
  }
  if (_panel) {
    _panel->anchorMin = _fraction;
    _panel->anchorMax = _fraction;
    _panel->anchoredPosition = {0, 0};
  }
}

}  // namespace Orvane
