#include "game/services/cross_promo_square.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "game/services/event_log.h"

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
  gameObject()->SetActive(true);
  Place();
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
      const float half = (axis == 0 ? panel.x : panel.y) * 0.5f;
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
