#pragma once
// Drives a named property of a material: a colour, a number or a 4-vector.
// Without a material given, the tween takes its renderer's own material copy,
// so that only this object changes.
#include <memory>
#include <string>

#include "engine/render/material.h"
#include "game/ui/tween/tween.h"

namespace Orvane {

// What the three kinds share: the property name and how the material is found.
class Tween_MaterialBase : public Tween {
  ENG_COMPONENT(Tween_MaterialBase, Tween)
 public:
  std::string _target_property_name;
  std::shared_ptr<eng::Material> _material;
  ENG_FIELDS(Tween_MaterialBase, _target_property_name, _material)

 protected:
  // The material driven, looked up once when none is set.
  eng::Material* _Target();
};

class Tween_MaterialColor : public Tween_MaterialBase {
  ENG_COMPONENT(Tween_MaterialColor, Tween_MaterialBase)
 public:
  eng::Color _from{0, 0, 0, 1};
  eng::Color _to{1, 1, 1, 1};
  ENG_FIELDS(Tween_MaterialColor, _from, _to)

  Tween_MaterialColor() { _target_property_name = "_Color"; }
  void UpdateValue(float value) override;
  void AuthoringDefaults() override;
};

class Tween_MaterialFloat : public Tween_MaterialBase {
  ENG_COMPONENT(Tween_MaterialFloat, Tween_MaterialBase)
 public:
  float _from = 0.0f;
  float _to = 0.0f;
  ENG_FIELDS(Tween_MaterialFloat, _from, _to)

  void UpdateValue(float value) override;
  void AuthoringDefaults() override;
};

class Tween_MaterialVector : public Tween_MaterialBase {
  ENG_COMPONENT(Tween_MaterialVector, Tween_MaterialBase)
 public:
  eng::Vector4 _from{0, 0, 0, 0};
  eng::Vector4 _to{0, 0, 0, 0};
  ENG_FIELDS(Tween_MaterialVector, _from, _to)

  void UpdateValue(float value) override;
  void AuthoringDefaults() override;
};

}  // namespace Orvane
