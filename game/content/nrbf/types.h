#pragma once
// The enumerations of the MS-NRBF binary object format, with the numbers the
// format gives them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Orvane::Nrbf {

// Object ids are unique within one stream; value types written in place get
// negative ones.
using ObjectId = std::int32_t;

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
  MethodCall = 21,
  MethodReturn = 22,
};

// How a member's type is described in a class record.
enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

enum class BinaryArrayType : std::uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

// Checked conversions from a stream byte; nothing for a number the format
// does not define (or, for primitives, one that cannot stand for a value).
std::optional<RecordType> ToRecordType(std::uint8_t b);
std::optional<BinaryType> ToBinaryType(std::uint8_t b);
std::optional<PrimitiveType> ToPrimitiveType(std::uint8_t b);
std::optional<BinaryArrayType> ToBinaryArrayType(std::uint8_t b);

std::string_view Name(RecordType t);
std::string_view Name(PrimitiveType t);

// Bytes a primitive takes in the stream; 0 for Char and Decimal, whose length
// varies.
std::size_t FixedSize(PrimitiveType t);

}  // namespace Orvane::Nrbf
