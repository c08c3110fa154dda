#pragma once
// How a class is laid out in a stream: what the writer needs besides the JSON
// values. A designer table describes itself in one expression:
//
//   using M = Nrbf::Member;
//   static const auto schema = Nrbf::MakeTableSchema(
//       "MasterData_StageTable", "StageTable", "stageTable",
//       {M::Int32("id"), M::Bool("is_end"), M::Enum("stage_type", "eStageType"),
//        M::Float("slow_scale"), M::Array<std::int32_t>("array_pattern")});
//
// Member order is stream order and JSON order.
#include "game/content/nrbf/types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Orvane::Nrbf {

// The library the game's own classes are recorded under.
inline constexpr std::string_view kGameLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

struct ClassSchema;
using ClassSchemaPtr = std::shared_ptr<const ClassSchema>;

template <class T>
constexpr PrimitiveType PrimitiveOf() {
  if constexpr (std::is_same_v<T, bool>) return PrimitiveType::Boolean;
  else if constexpr (std::is_same_v<T, std::uint8_t>) return PrimitiveType::Byte;
  else if constexpr (std::is_same_v<T, std::int8_t>) return PrimitiveType::SByte;
  else if constexpr (std::is_same_v<T, std::int16_t>) return PrimitiveType::Int16;
  else if constexpr (std::is_same_v<T, std::uint16_t>) return PrimitiveType::UInt16;
  else if constexpr (std::is_same_v<T, std::int32_t>) return PrimitiveType::Int32;
  else if constexpr (std::is_same_v<T, std::uint32_t>) return PrimitiveType::UInt32;
  else if constexpr (std::is_same_v<T, std::int64_t>) return PrimitiveType::Int64;
  else if constexpr (std::is_same_v<T, std::uint64_t>) return PrimitiveType::UInt64;
  else if constexpr (std::is_same_v<T, float>) return PrimitiveType::Single;
  else if constexpr (std::is_same_v<T, double>) return PrimitiveType::Double;
  else static_assert(!sizeof(T), "no stream primitive for this type");
}

struct Member {
  enum class Kind : std::uint8_t {
    Primitive,       // written in place
    String,          // written in place as its own object
    Enum,            // written in place as an object of one member `value__`
    Class,           // an object of `element`, written later and referenced
    PrimitiveArray,  // written later and referenced
    StringArray,
    ClassArray,      // elements are objects of `element`
  };

  std::string name;
  Kind kind = Kind::Primitive;
  PrimitiveType primitive = PrimitiveType::Int32;  // Primitive, PrimitiveArray, an enum's underlying type
  std::string type_name;                           // Enum: its name as recorded ("eStageType")
  std::string library;                             // Enum: its library; empty for the enclosing class's
  ClassSchemaPtr element;                          // Class, ClassArray

  static Member Of(std::string name, PrimitiveType type) { return {std::move(name), Kind::Primitive, type, {}, {}, {}}; }
  static Member Bool(std::string name) { return Of(std::move(name), PrimitiveType::Boolean); }
  static Member Int32(std::string name) { return Of(std::move(name), PrimitiveType::Int32); }
  static Member Int64(std::string name) { return Of(std::move(name), PrimitiveType::Int64); }
  static Member Float(std::string name) { return Of(std::move(name), PrimitiveType::Single); }
  static Member Double(std::string name) { return Of(std::move(name), PrimitiveType::Double); }
  static Member String(std::string name) { return {std::move(name), Kind::String, {}, {}, {}, {}}; }
  static Member Enum(std::string name, std::string type_name, PrimitiveType underlying = PrimitiveType::Int32,
                     std::string library = {}) {
    return {std::move(name), Kind::Enum, underlying, std::move(type_name), std::move(library), {}};
  }
  static Member Class(std::string name, ClassSchemaPtr schema) {
    return {std::move(name), Kind::Class, {}, {}, {}, std::move(schema)};
  }
  static Member Array(std::string name, PrimitiveType type) { return {std::move(name), Kind::PrimitiveArray, type, {}, {}, {}}; }
  static Member StringArray(std::string name) { return {std::move(name), Kind::StringArray, {}, {}, {}, {}}; }
  static Member ClassArray(std::string name, ClassSchemaPtr schema) {
    return {std::move(name), Kind::ClassArray, {}, {}, {}, std::move(schema)};
  }

  // From the C++ type of a field: arithmetic types, std::string and
  // std::vector of those. Enums need their recorded name: use Enum().
  template <class T>
  static Member For(std::string name);
};

struct ClassSchema {
  std::string name;  // as recorded: "MasterData_StageTable+StageTable"
  std::vector<Member> members;
  std::string library = std::string(kGameLibrary);
};

// A designer table: class `table_class` whose one member `array_field` holds
// rows of the nested class "`table_class`+`row_class`".
ClassSchemaPtr MakeTableSchema(std::string table_class, std::string row_class, std::string array_field,
                               std::vector<Member> row_members, std::string library = std::string(kGameLibrary));

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
  using Element = T;
};

template <class T>
Member Member::For(std::string name) {
  if constexpr (std::is_same_v<T, std::string>) {
    return String(std::move(name));
  } else if constexpr (IsVector<T>::value) {
    using E = typename IsVector<T>::Element;
    if constexpr (std::is_same_v<E, std::string>) return StringArray(std::move(name));
    else return Array(std::move(name), PrimitiveOf<E>());
  } else {
    static_assert(!std::is_enum_v<T>, "enums are recorded by name: use Member::Enum");
    return Of(std::move(name), PrimitiveOf<T>());
  }
}

}  // namespace Orvane::Nrbf
