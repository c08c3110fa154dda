/*
 * Writes the interpolated alpha to the first target found, in the order canvas group, graphic,
 * renderer material, and leaves the other colour channels as they are.
 */
#include "game/ui/tween/tween_alpha.h"

#include "engine/core/game_object.h"

namespace Orvane {

ENG_REGISTER(Tween_Alpha)

void Tween_Alpha::_FindTargets() {
  // One target set in content is enough to skip the search, so an assigned renderer is not
  // overridden by a canvas group found below the object.
  if (_target_canvas_group || _target_ui_renderer || _target_renderer) return;
  _target_canvas_group = GetComponentInChildren<eng::CanvasGroup>(true);
  _target_ui_renderer = GetComponent<eng::Graphic>();
  _target_renderer = GetComponent<eng::Renderer>();
}

void Tween_Alpha::UpdateValue(float value) {
  _FindTargets();
  const float a = TweenLerp(_from, _to, value);
  if (eng::CanvasGroup* g = _target_canvas_group.get()) {
    g->alpha = a;
  } else if (eng::Graphic* ui = _target_ui_renderer.get()) {
    _temp_color = ui->color;
    _temp_color.a = a;
    ui->color = _temp_color;
  } else if (eng::Renderer* r = _target_renderer.get()) {
    if (eng::Material* m = r->material()) {
      _temp_color = m->color();
      _temp_color.a = a;
      m->setColor(_temp_color);
    }
  }
}

void Tween_Alpha::AuthoringDefaults() {
  _FindTargets();
  // With no target found, both ends take the old _from.
  float a = _from;
  if (const eng::CanvasGroup* g = _target_canvas_group.get()) a = g->alpha;
  else if (const eng::Graphic* ui = _target_ui_renderer.get()) a = ui->color.a;
  else if (eng::Renderer* r = _target_renderer.get(); r && r->sharedMaterial()) a = r->sharedMaterial()->color().a;
  _from = _to = a;
}

}  // namespace Orvane
