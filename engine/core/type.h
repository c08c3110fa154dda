#pragma once
// Registered component types: a name for documents ("Orvane.Stage"), a base
// for "is a" questions, a factory and the field list.
//
//   class Stage : public StageBase {
//     ENG_COMPONENT(Stage, StageBase)
//    public:
//     int _current_wave_num = 0;
//     ENG_FIELDS(Stage, _current_wave_num)
//   };
//   // stage.cpp
//   ENG_REGISTER(Stage)
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/fields.h"

namespace eng {

class Component;

struct TypeInfo {
  std::string name;       // namespace-qualified with points: "Orvane.SoundManager"
  std::string shortName;  // class name alone: "SoundManager"
  const TypeInfo* base = nullptr;
  Component* (*create)() = nullptr;  // empty for abstract types
  std::vector<FieldInfo> fields;     // this class's own fields

  bool IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
      if (t == &other) return true;
    return false;
  }
  // Field lists of the whole chain, root first.
  std::vector<const std::vector<FieldInfo>*> FieldChain() const;
};

class TypeRegistry {
 public:
  static void Add(TypeInfo& t);
  // By full name, or by short name when only one type has it.
  static const TypeInfo* Find(std::string_view name);
  static const std::vector<TypeInfo*>& All();
};

// "Orvane::Stage" -> "Orvane.Stage" from the compiler's type name.
std::string ReadableTypeName(const std::type_info& t);

template <class C>
TypeInfo& BuildTypeInfo() {
  static TypeInfo info = [] {
    TypeInfo t;
    t.name = ReadableTypeName(typeid(C));
    auto dot = t.name.rfind('.');
    t.shortName = dot == std::string::npos ? t.name : t.name.substr(dot + 1);
    if constexpr (!std::is_same_v<typename C::Super, C>) t.base = &C::Super::StaticType();
    if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>)
      t.create = []() -> Component* { return new C(); };
    if constexpr (HasOwnFields<C>) {
      FieldList<C> list(t.fields);
      C::Fields(list);
    }
    return t;
  }();
  return info;
}

template <class C>
struct TypeRegistrar {
  TypeRegistrar() { TypeRegistry::Add(C::StaticType()); }
};

}  // namespace eng

// Declares a registered component class deriving from Base.
#define ENG_COMPONENT(Class, Base)                                          \
 public:                                                                    \
  using Super = Base;                                                       \
  static ::eng::TypeInfo& StaticType();                                     \
  const ::eng::TypeInfo* type() const override { return &StaticType(); }   \
                                                                            \
 private:

// Defines the registration of a component class; once, in its source file.
#define ENG_REGISTER(Class)                                                          \
  ::eng::TypeInfo& Class::StaticType() { return ::eng::BuildTypeInfo<Class>(); }     \
  static const ::eng::TypeRegistrar<Class> ENG_PP_CAT(eng_type_registrar_, __COUNTER__);
