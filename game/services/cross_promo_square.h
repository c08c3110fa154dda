#pragma once
// The cross-promotion square: a small panel advertising another game,
// shown over the result screen at a point given in screen pixels and kept
// wholly on screen. A tap on it is recorded in the event log; nothing opens.
#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Orvane {

class CrossPromoSquare : public eng::Component {
  ENG_COMPONENT(CrossPromoSquare, eng::Component)
 public:
  // The square itself, anchored where it is shown.
  eng::Ref<eng::RectTransform> _panel;
  eng::Ref<eng::Button> _button;
  // Canvas units kept clear between the square and the screen's edges.
  float _screen_margin = 16.0f;
  ENG_FIELDS(CrossPromoSquare, _panel, _button, _screen_margin)

  // `screen_position`: pixels from the bottom left of the screen.
  void ShowAt(eng::Vector2 screen_position);
  void Hide();
  bool isShown() const;
  // Where the square's centre is, as fractions of the screen.
  eng::Vector2 shownFraction() const { return _fraction; }

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Place();

  eng::Vector2 _requested{0.5f, 0.5f};  // fractions of the screen, as asked for
  eng::Vector2 _fraction{0.5f, 0.5f};   // after keeping the square on screen
  int _click_listener = 0;
};

}  // namespace Orvane
