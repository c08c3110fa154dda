/*
 * Flies one coin in two legs: out from the start to a random point around it, then along a bent
 * path to the target. Play runs both legs through _Move, which advances with frame time and places
 * the coin by way of CurvePoint and _Place. When the second leg is over, the coin hides itself and
 * tells the coin menu to count up.
 */
#include "game/progression/item_coin_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/progression/menu_coin.h"
#include "game/progression/progression_services.h"
#include "game/progression/ui_helpers.h"

namespace Orvane {

ENG_REGISTER(Item_CoinEffect)

void Item_CoinEffect::Awake() {
  if (!_rect_transform) _rect_transform = dynamic_cast<eng::RectTransform*>(transform());
  if (!_parent_rect_transform && transform()->parent())
    _parent_rect_transform = dynamic_cast<eng::RectTransform*>(transform()->parent());
}

Routine Item_CoinEffect::Play(PlayParameter p) {
  // The angle covers a full turn in radians, so the burst point lies in any direction, at a
  // distance between the two radii.
  const float angle = eng::Random::Range(0.0f, 6.2831855f);
  const float radius = eng::Random::Range(p.spread_radius_min, p.sprad_radius_max);
  const eng::Vector3 spread = eng::Vector3(std::sin(angle), std::cos(angle), 0) * radius;
  const eng::Vector3 burst = p.from + spread;
  gameObject()->SetActive(true);
  isPlaying = true;
  // Named, not braced in the yield: GCC 12 destroys such temporaries twice.
  MoveParameter spread_move{p.from, burst, {0, 0, 0}, {0, 0, 0}, p.spread_time, p.spread_curve};
  co_yield _Move(spread_move);
  MoveParameter gather_move{burst,         p.to, spread * p.gather_from_vec_strength,
                            (burst - p.to) * p.gather_to_vec_sterngth, p.gahter_time, p.gather_curve};
  co_yield _Move(gather_move);
  ProgressionServices::VibrateLight();
  gameObject()->SetActive(false);
  isPlaying = false;
  if (Menu_Coin* coin = ui::Find<Menu_Coin>(Menu_Coin::kCanvasName)) coin->SetImmediatelyCountUp(true);
}

eng::Vector3 Item_CoinEffect::CurvePoint(const MoveParameter& m, float t) {
  const float t2 = t * t, t3 = t2 * t;
  // The weight of the two vectors is zero at t = 0 and t = 1, so they bend the path without moving
  // its ends. At t = 0.5 each end counts 0.5 and the vectors' sum counts -0.125.
  const eng::Vector3 p = m.from * (2 * t3 - 3 * t2 + 1) + m.to * (3 * t2 - 2 * t3) + (m.from_vec + m.to_vec) * (t3 - t2);
  return {p.x, p.y, 0};
}

void Item_CoinEffect::_Place(const eng::Vector3& screen_point) {
  eng::RectTransform* parent = _parent_rect_transform.get();
  eng::Vector2 local{screen_point.x, screen_point.y};
  // Input and output share one variable; without a parent rectangle the screen coordinates are
  // used as they are.
  if (parent) eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, local, ui::SystemCamera(), local);
  transform()->localPosition = {local.x, local.y, 0};
}

Routine Item_CoinEffect::_Move(MoveParameter m) {
  _Place(m.from);
  float time = 0;
  co_yield nullptr;
  for (;;) {
    // Also true when a parent was hidden. Clearing the coin's own flag keeps it from showing again
    // along with that parent.
    if (!gameObject()->activeInHierarchy()) {
      gameObject()->SetActive(false);
      co_return;
    }
    time += eng::Time::deltaTime();
    // A move time of zero or less counts as finished, so the coin arrives on its first step.
    const float progress = m.move_time > 0 ? time / m.move_time : 1.0f;
    // A curve left out by content moves at an even pace.
    const float t = m.curve.empty() ? std::min(progress, 1.0f) : m.curve.Evaluate(progress);
    _Place(CurvePoint(m, t));
    if (time >= m.move_time) {
      co_yield nullptr;
      co_return;
    }
    co_yield nullptr;
  }
}

}  // namespace Orvane
