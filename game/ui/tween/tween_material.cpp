/*
 * Interpolates a colour, number or vector and writes it to the property named by
 * _target_property_name on the material that _Target supplies. Without a material the methods
 * change nothing.
 */
#include "game/ui/tween/tween_material.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"

namespace Orvane {

ENG_REGISTER(Tween_MaterialBase)
ENG_REGISTER(Tween_MaterialColor)
ENG_REGISTER(Tween_MaterialFloat)
ENG_REGISTER(Tween_MaterialVector)

// Interface graphics draw without materials of their own here, so only a
// renderer can supply one.
eng::Material* Tween_MaterialBase::_Target() {
  // Testing material() first means front() is read only when the renderer has a material. The
  // result is stored, so later steps keep driving the same one.
  if (!_material)
    if (eng::Renderer* r = GetComponent<eng::Renderer>(); r && r->material()) _material = r->materials().front();
  return _material.get();
}

void Tween_MaterialColor::UpdateValue(float value) {
  if (eng::Material* m = _Target()) m->SetColor(_target_property_name, TweenLerp(_from, _to, value));
}
// Goes through _Target, so reading the defaults also stores the material found.
void Tween_MaterialColor::AuthoringDefaults() {
  if (eng::Material* m = _Target()) _from = _to = m->GetColor(_target_property_name);
}

void Tween_MaterialFloat::UpdateValue(float value) {
  if (eng::Material* m = _Target()) m->SetFloat(_target_property_name, TweenLerp(_from, _to, value));
}
void Tween_MaterialFloat::AuthoringDefaults() {
  if (eng::Material* m = _Target()) _from = _to = m->GetFloat(_target_property_name);
}

void Tween_MaterialVector::UpdateValue(float value) {
  if (eng::Material* m = _Target()) m->SetVector(_target_property_name, TweenLerp(_from, _to, value));
}
void Tween_MaterialVector::AuthoringDefaults() {
  if (eng::Material* m = _Target()) _from = _to = m->GetVector(_target_property_name);
}

}  // namespace Orvane
