#pragma once
// Tints a world sprite: its renderer's own material colour.
#include "engine/render/renderer.h"
#include "game/ui/tween/tween.h"

namespace Orvane {

class Tween_SpriteRendererColor : public Tween {
  ENG_COMPONENT(Tween_SpriteRendererColor, Tween)
 public:
  eng::Color _from = eng::Color::black();
  eng::Color _to = eng::Color::black();
  eng::Ref<eng::Renderer> _target_renderer;
  ENG_FIELDS(Tween_SpriteRendererColor, _from, _to, _target_renderer)

  void UpdateValue(float value) override;
  void AuthoringDefaults() override;
};

}  // namespace Orvane
