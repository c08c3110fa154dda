#pragma once
// Tints an object: its graphic's colour, else its renderer's own material colour.
#include "engine/canvas/graphic.h"
#include "engine/render/renderer.h"
#include "game/ui/tween/tween.h"

namespace Orvane {

class Tween_Color : public Tween {
  ENG_COMPONENT(Tween_Color, Tween)
 public:
  eng::Color _from = eng::Color::black();
  eng::Color _to = eng::Color::black();
  eng::Ref<eng::Graphic> _target_ui_renderer;
  eng::Ref<eng::Renderer> _target_renderer;
  ENG_FIELDS(Tween_Color, _from, _to, _target_ui_renderer, _target_renderer)

  void UpdateValue(float value) override;
  void AuthoringDefaults() override;

 private:
  void _FindTargets();
};

}  // namespace Orvane
