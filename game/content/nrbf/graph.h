#pragma once
// The value model of a decoded MS-NRBF stream: every object (class instance,
// string, array) keyed by its object id, with members that are primitives,
// null, or references to other objects. Objects written inline in the stream
// (value types, strings) are stored like any other and referenced by id, so a
// graph is uniform whatever the writer chose to inline.
#include "game/content/nrbf/types.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace Orvane::Nrbf {

struct ObjectRef {
  ObjectId id = 0;
  bool operator==(const ObjectRef&) const = default;
};
struct Char {
  char32_t code_point = 0;
  bool operator==(const Char&) const = default;
};
// .NET writes decimals as their invariant text.
struct Decimal {
  std::string text;
  bool operator==(const Decimal&) const = default;
};
struct TimeSpan {
  std::int64_t ticks = 0;
  bool operator==(const TimeSpan&) const = default;
};
// 100 ns ticks in the low 62 bits, the kind (unspecified, UTC, local) above.
struct DateTime {
  std::uint64_t raw = 0;
  bool operator==(const DateTime&) const = default;
};

// std::monostate is null. The alternative says the primitive type.
using Value = std::variant<std::monostate, bool, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t, std::int32_t,
                           std::uint32_t, std::int64_t, std::uint64_t, float, double, Char, Decimal, TimeSpan,
                           DateTime, ObjectRef>;

// A member's or an array element's declared type.
struct TypeInfo {
  BinaryType kind = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Int32;  // Primitive, PrimitiveArray
  std::string class_name;                          // SystemClass, Class
  std::int32_t library_id = 0;                     // Class
};

struct ClassInfo {
  std::string name;                       // as recorded, "MasterData_StageTable+StageTable"
  std::string library;                    // empty for system classes
  std::vector<std::string> member_names;  // in stream order
  std::vector<TypeInfo> member_types;     // empty when the record carried no types
};

struct ClassObject {
  std::shared_ptr<const ClassInfo> info;  // shared by every object of the class
  std::vector<Value> members;             // parallel to info->member_names

  // The first member of that name, or null when there is none.
  const Value* Member(std::string_view name) const;
};

struct ArrayObject {
  BinaryArrayType shape = BinaryArrayType::Single;
  std::vector<std::int32_t> lengths;       // one per dimension
  std::vector<std::int32_t> lower_bounds;  // only for the offset shapes
  TypeInfo element;
  std::vector<Value> items;  // all elements, last dimension fastest
};

struct StringObject {
  std::string value;  // UTF-8
};

struct Object {
  ObjectId id = 0;
  std::variant<ClassObject, ArrayObject, StringObject> body;

  const ClassObject* AsClass() const { return std::get_if<ClassObject>(&body); }
  const ArrayObject* AsArray() const { return std::get_if<ArrayObject>(&body); }
  const StringObject* AsString() const { return std::get_if<StringObject>(&body); }
};

class Graph {
 public:
  ObjectId root_id = 0;
  std::map<std::int32_t, std::string> libraries;

  const Object* Find(ObjectId id) const;
  const Object* Root() const { return Find(root_id); }
  // The class name of the root object; empty when the root is not a class.
  std::string_view RootClassName() const;
  // In the order the stream defines them.
  const std::deque<Object>& objects() const { return _objects; }

  // False when the id is already taken.
  bool Add(Object object);
  void Reserve(std::size_t objects) { _index.reserve(objects); }

 private:
  std::deque<Object> _objects;  // stays put as it grows
  std::unordered_map<ObjectId, std::size_t> _index;
};

}  // namespace Orvane::Nrbf
