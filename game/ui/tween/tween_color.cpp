/*
 * Writes the interpolated colour, alpha included, to the graphic if there is one and otherwise to
 * the renderer's material.
 */
#include "game/ui/tween/tween_color.h"

#include "engine/core/game_object.h"

namespace Orvane {

ENG_REGISTER(Tween_Color)

void Tween_Color::_FindTargets() {
  // Either reference being set ends the search, so a target assigned in content is kept and later
  // steps skip the lookup.
  if (_target_ui_renderer || _target_renderer) return;
  _target_ui_renderer = GetComponent<eng::Graphic>();
  _target_renderer = GetComponent<eng::Renderer>();
}

void Tween_Color::UpdateValue(float value) {
  _FindTargets();
  const eng::Color c = TweenLerp(_from, _to, value);
  if (eng::Graphic* ui = _target_ui_renderer.get()) {
    ui->color = c;
  } else if (eng::Renderer* r = _target_renderer.get()) {
    if (eng::Material* m = r->material()) m->setColor(c);
  }
}

void Tween_Color::AuthoringDefaults() {
  _FindTargets();
  if (const eng::Graphic* ui = _target_ui_renderer.get()) _from = _to = ui->color;
  else if (eng::Renderer* r = _target_renderer.get(); r && r->sharedMaterial()) _from = _to = r->sharedMaterial()->color();
}

}  // namespace Orvane
