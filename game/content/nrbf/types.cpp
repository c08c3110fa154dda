/*
 * Turns single stream bytes into the format's enumerations, and enumerators into text or a byte
 * width. Each conversion tests the number before its static_cast, because a cast to an enum with a
 * fixed underlying type accepts any byte, defined or not. The bounds repeat the enumerator values
 * of the header, so a new enumerator needs a change here as well. All functions are pure and share
 * no state.
 */
#include "game/content/nrbf/types.h"

namespace Orvane::Nrbf {

std::optional<RecordType> ToRecordType(std::uint8_t b) {
  // The record numbers have a gap: 17 and 21 pass, while 18, 19 and 20 give nullopt.
  if (b <= 17 || b == 21 || b == 22) return static_cast<RecordType>(b);
  return std::nullopt;
}

std::optional<BinaryType> ToBinaryType(std::uint8_t b) {
  // The byte is unsigned, so the upper bound is enough: 7 is PrimitiveArray, and 8 gives nullopt.
  if (b <= 7) return static_cast<BinaryType>(b);
  return std::nullopt;
}

std::optional<PrimitiveType> ToPrimitiveType(std::uint8_t b) {
  // 4 is unused by the format; 17 (Null) and 18 (String) only occur in
  // remoting messages and never describe a stored value.
  if (b >= 1 && b <= 16 && b != 4) return static_cast<PrimitiveType>(b);
  return std::nullopt;
}

std::optional<BinaryArrayType> ToBinaryArrayType(std::uint8_t b) {
  // The enumerators run from 0 to 5 without a gap, so one comparison covers them.
  if (b <= 5) return static_cast<BinaryArrayType>(b);
  return std::nullopt;
}

// The views point at string literals and stay valid for the life of the program.
std::string_view Name(RecordType t) {
  switch (t) {
    case RecordType::SerializedStreamHeader: return "SerializedStreamHeader";
    case RecordType::ClassWithId: return "ClassWithId";
    case RecordType::SystemClassWithMembers: return "SystemClassWithMembers";
    case RecordType::ClassWithMembers: return "ClassWithMembers";
    case RecordType::SystemClassWithMembersAndTypes: return "SystemClassWithMembersAndTypes";
    case RecordType::ClassWithMembersAndTypes: return "ClassWithMembersAndTypes";
    case RecordType::BinaryObjectString: return "BinaryObjectString";
    case RecordType::BinaryArray: return "BinaryArray";
    case RecordType::MemberPrimitiveTyped: return "MemberPrimitiveTyped";
    case RecordType::MemberReference: return "MemberReference";
    case RecordType::ObjectNull: return "ObjectNull";
    case RecordType::MessageEnd: return "MessageEnd";
    case RecordType::BinaryLibrary: return "BinaryLibrary";
    case RecordType::ObjectNullMultiple256: return "ObjectNullMultiple256";
    case RecordType::ObjectNullMultiple: return "ObjectNullMultiple";
    case RecordType::ArraySinglePrimitive: return "ArraySinglePrimitive";
    case RecordType::ArraySingleObject: return "ArraySingleObject";
    case RecordType::ArraySingleString: return "ArraySingleString";
    case RecordType::MethodCall: return "MethodCall";
    case RecordType::MethodReturn: return "MethodReturn";
  }
  // Reached only by a value that was cast without the check, such as static_cast<RecordType>(19).
  return "unknown record";
}

std::string_view Name(PrimitiveType t) {
  switch (t) {
    case PrimitiveType::Boolean: return "Boolean";
    case PrimitiveType::Byte: return "Byte";
    case PrimitiveType::Char: return "Char";
    case PrimitiveType::Decimal: return "Decimal";
    case PrimitiveType::Double: return "Double";
    case PrimitiveType::Int16: return "Int16";
    case PrimitiveType::Int32: return "Int32";
    case PrimitiveType::Int64: return "Int64";
    case PrimitiveType::SByte: return "SByte";
    case PrimitiveType::Single: return "Single";
    case PrimitiveType::TimeSpan: return "TimeSpan";
    case PrimitiveType::DateTime: return "DateTime";
    case PrimitiveType::UInt16: return "UInt16";
    case PrimitiveType::UInt32: return "UInt32";
    case PrimitiveType::UInt64: return "UInt64";
  }
  return "unknown primitive";
}

// A caller multiplying this by an element count must handle 0 first: ten Int32 take 40 bytes, but
// ten Char have no length known in advance. A value outside the enumeration also gives 0.
std::size_t FixedSize(PrimitiveType t) {
  switch (t) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte: return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Double:
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    // Both are stored as one 64-bit integer, which is how WritePrimitive in the writer puts them
    // out.
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    // The writer puts a Char out as bare text bytes and a Decimal as length-prefixed text.
    case PrimitiveType::Char:
    case PrimitiveType::Decimal: return 0;
  }
  return 0;
}

}  // namespace Orvane::Nrbf
