#pragma once
// Confetti for the celebration menu: each time it is switched on, its child
// pieces start above the top of its rectangle at random places and tumble
// down, swaying and spinning, each in one of the palette's colours. Pieces
// move on real time, so the burst plays the same in slow motion.
#include <cstdint>
#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Orvane {

class ConfettiRain : public eng::Component {
  ENG_COMPONENT(ConfettiRain, eng::Component)
 public:
  std::vector<eng::Color> _palette = {{1, 0.36f, 0.42f, 1}, {1, 0.78f, 0.2f, 1}, {0.3f, 0.78f, 1, 1},
                                      {0.45f, 0.9f, 0.45f, 1}, {0.8f, 0.5f, 1, 1}, {1, 0.6f, 0.25f, 1}};
  float _fall_speed_min = 520;  // canvas units per second
  float _fall_speed_max = 900;
  float _sway = 60;             // side swing, canvas units
  float _spin_speed = 360;      // degrees per second, at most
  float _start_spread = 0.6f;   // the pieces enter over this many seconds
  ENG_FIELDS(ConfettiRain, _palette, _fall_speed_min, _fall_speed_max, _sway, _spin_speed, _start_spread)

  void OnEnable() override;
  void Update() override;

 private:
  struct Piece {
    eng::Ref<eng::RectTransform> rect;
    float x = 0, y = 0;
    float speed = 0, phase = 0, spin = 0, angle = 0, flip = 0;
    float delay = 0;
  };
  void _Scatter();
  std::vector<Piece> _pieces;
  bool _scattered = false;  // waits for the first frame: the area is laid out by then
};

}  // namespace Orvane
