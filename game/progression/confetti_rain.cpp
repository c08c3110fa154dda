/*
 * Lets the child rects fall once from above the area, swaying, spinning and turning over. OnEnable
 * just hides them and clears a flag; the first Update scatters them, and each Update moves them on
 * by unscaled time, so the fall goes on while the game's time is stopped.
 */
#include "game/progression/confetti_rain.h"

#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace Orvane {

ENG_REGISTER(ConfettiRain)

void ConfettiRain::OnEnable() {
  _scattered = false;
  // Out of sight until the first frame places them.
  for (eng::Transform* child : transform()->children())
    if (auto* rect = dynamic_cast<eng::RectTransform*>(child)) rect->anchoredPosition = {0, 5000};
}

void ConfettiRain::_Scatter() {
  _pieces.clear();
  // A canvas that was just switched on has not been laid out yet.
  eng::Canvas::ForceUpdateCanvases();
  auto* area = dynamic_cast<eng::RectTransform*>(transform());
  eng::Rect r = area ? area->rect() : eng::Rect{};
  // Not laid out yet: the reference screen.
  if (r.width < 1 || r.height < 1) r = eng::Rect{-540, -960, 1080, 1920};
  for (eng::Transform* child : transform()->children()) {
    auto* rect = dynamic_cast<eng::RectTransform*>(child);
    if (!rect) continue;
    Piece p;
    p.rect = rect;
    p.x = eng::Random::Range(r.xMin(), r.xMax());
    // Starts 20 to 260 above the top edge: on the reference screen, whose top is 960, between 980
    // and 1220.
    p.y = r.yMax() + eng::Random::Range(20.0f, 260.0f);
    p.speed = eng::Random::Range(_fall_speed_min, _fall_speed_max);
    p.phase = eng::Random::Range(0.0f, 6.2831855f);
    p.spin = eng::Random::Range(-_spin_speed, _spin_speed);
    p.angle = eng::Random::Range(0.0f, 360.0f);
    p.flip = eng::Random::Range(2.0f, 6.0f);
    p.delay = eng::Random::Range(0.0f, _start_spread);
    // With an empty palette the pieces keep the colours they have.
    if (!_palette.empty())
      if (auto* g = child->gameObject()->GetComponent<eng::Graphic>())
        g->color = _palette[size_t(eng::Random::Range(0, int(_palette.size())))];
    rect->anchoredPosition = {p.x, p.y};
    _pieces.push_back(p);
  }
}

void ConfettiRain::Update() {
  if (!_scattered) {
    _Scatter();
    _scattered = true;
  }
  const float dt = eng::Time::unscaledDeltaTime();
  const float t = eng::Time::unscaledTime();
  for (Piece& p : _pieces) {
    eng::RectTransform* rect = p.rect.get();
    if (!rect) continue;
    // A waiting piece stays at its start above the edge, and begins to fall on the frame after its
    // delay runs out.
    if (p.delay > 0) {
      p.delay -= dt;
      continue;
    }
    p.y -= p.speed * dt;
    p.angle += p.spin * dt;
    // The sway is added to the shown position and not to p.x, so it swings around a fixed column
    // and does not build up.
    rect->anchoredPosition = {p.x + std::sin(t * 2.2f + p.phase) * _sway, p.y};
    rect->setLocalEulerAngles({0, 0, p.angle});
    // A paper flake turning over: its width swings through zero.
    const float turn = std::cos(t * p.flip + p.phase);
    rect->localScale = {turn, 1, 1};
  }
}

}  // namespace Orvane
