#pragma once
// A panel drawn as geometry rather than from a sprite: a rectangle with
// rounded corners, an optional outline and a soft drop shadow, with a one-unit
// feathered edge so that it stays smooth at any size. Menus use it for
// dialogs, buttons and badges, so one look holds everywhere without atlas art.
#include "engine/canvas/graphic.h"

namespace Orvane {

class RoundedPanel : public eng::Graphic {
  ENG_COMPONENT(RoundedPanel, eng::Graphic)
 public:
  float _radius = 32.0f;           // canvas units; at most half the shorter side
  int _corner_segments = 10;
  float _outline_width = 0.0f;     // drawn inside the edge
  eng::Color _outline_color{1, 1, 1, 1};
  eng::Vector2 _shadow_offset{0, -10};
  float _shadow_softness = 0.0f;   // 0 draws no shadow
  eng::Color _shadow_color{0, 0, 0, 0.35f};
  ENG_FIELDS(RoundedPanel, _radius, _corner_segments, _outline_width, _outline_color, _shadow_offset,
             _shadow_softness, _shadow_color)

 protected:
  void OnPopulateMesh(eng::UIVertexStream& stream) override;
};

}  // namespace Orvane
