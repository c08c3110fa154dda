/*
 * Tints the material of the renderer on its own object, or of the one assigned; without a renderer
 * or material nothing changes.
 */
#include "game/ui/tween/tween_sprite_renderer_color.h"

#include "engine/core/game_object.h"

namespace Orvane {

ENG_REGISTER(Tween_SpriteRendererColor)

void Tween_SpriteRendererColor::UpdateValue(float value) {
  if (!_target_renderer) _target_renderer = GetComponent<eng::Renderer>();
  if (eng::Renderer* r = _target_renderer.get())
    if (eng::Material* m = r->material()) m->setColor(TweenLerp(_from, _to, value));
}

void Tween_SpriteRendererColor::AuthoringDefaults() {
  if (!_target_renderer) _target_renderer = GetComponent<eng::Renderer>();
  // Reads the shared material, whereas UpdateValue writes through material().
  if (eng::Renderer* r = _target_renderer.get(); r && r->sharedMaterial()) _from = _to = r->sharedMaterial()->color();
}

}  // namespace Orvane
