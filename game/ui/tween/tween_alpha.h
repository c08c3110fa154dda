#pragma once
// Fades an object: the alpha of a canvas group (on itself or a child), else
// of its graphic's colour, else of its renderer's own material colour.
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/render/renderer.h"
#include "game/ui/tween/tween.h"

namespace Orvane {

class Tween_Alpha : public Tween {
  ENG_COMPONENT(Tween_Alpha, Tween)
 public:
  float _from = 0.0f;
  float _to = 1.0f;
  eng::Ref<eng::CanvasGroup> _target_canvas_group;
  eng::Ref<eng::Graphic> _target_ui_renderer;
  eng::Ref<eng::Renderer> _target_renderer;
  eng::Color _temp_color;
  ENG_FIELDS(Tween_Alpha, _from, _to, _target_canvas_group, _target_ui_renderer, _target_renderer)

  void UpdateValue(float value) override;
  void AuthoringDefaults() override;

 private:
  void _FindTargets();
};

}  // namespace Orvane
