/*
 * Appends the pieces of a stream to one string, low-level values and whole records alike. Each
 * writing call returns the builder, so a stream is a chain that begins with Header, normally
 * closes with End and is read out through str. Order, ids and counts are not checked, which lets
 * tests write broken streams.
 */
#pragma once
// Hand-made MS-NRBF streams for the reader's tests: the records .NET rarely
// or never writes for our tables, and broken ones.
#include "game/content/nrbf/types.h"

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Orvane::Nrbf::testing {

class StreamBuilder {
 public:
  StreamBuilder& U8(std::uint8_t b) {
    _bytes.push_back(static_cast<char>(b));
    return *this;
  }
  template <class T>
  StreamBuilder& Int(T value) {
    // Low byte first: 0x01020304 goes out as 04 03 02 01, and an int32 of -1 as four ff bytes.
    auto v = static_cast<std::make_unsigned_t<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
    return *this;
  }
  StreamBuilder& I32(std::int32_t v) { return Int(v); }
  StreamBuilder& F32(float f) { return Int(std::bit_cast<std::uint32_t>(f)); }
  StreamBuilder& F64(double d) { return Int(std::bit_cast<std::uint64_t>(d)); }
  StreamBuilder& Raw(std::string_view bytes) {
    _bytes += bytes;
    return *this;
  }
  // A length-prefixed string.
  StreamBuilder& Str(std::string_view text) {
    // The length counts bytes and goes out seven bits at a time, low group first, with the high
    // bit set while more follow: 300 becomes ac 02. An empty text still writes one zero byte,
    // because the loop body runs before its test.
    auto n = static_cast<std::uint32_t>(text.size());
    do {
      U8(static_cast<std::uint8_t>((n & 0x7F) | (n > 0x7F ? 0x80 : 0)));
      n >>= 7;
    } while (n);
    return Raw(text);
  }
  StreamBuilder& Record(RecordType t) { return U8(static_cast<std::uint8_t>(t)); }
  StreamBuilder& Type(BinaryType t) { return U8(static_cast<std::uint8_t>(t)); }
  StreamBuilder& Prim(PrimitiveType t) { return U8(static_cast<std::uint8_t>(t)); }

  StreamBuilder& Header(std::int32_t root = 1) { return Record(RecordType::SerializedStreamHeader).I32(root).I32(-1).I32(1).I32(0); }
  StreamBuilder& Library(std::int32_t id, std::string_view name = "Lib") { return Record(RecordType::BinaryLibrary).I32(id).Str(name); }
  StreamBuilder& End() { return Record(RecordType::MessageEnd); }
  // Object id, class name and member names: the part every class record shares.
  StreamBuilder& ClassInfo(std::int32_t id, std::string_view name, std::initializer_list<std::string_view> members) {
    // The record type has to be written before this, and member types or a library id after it
    // where the record has them.
    I32(id).Str(name).I32(static_cast<std::int32_t>(members.size()));
    for (const auto m : members) Str(m);
    return *this;
  }
  StreamBuilder& Ref(std::int32_t id) { return Record(RecordType::MemberReference).I32(id); }
  StreamBuilder& String(std::int32_t id, std::string_view text) { return Record(RecordType::BinaryObjectString).I32(id).Str(text); }

  const std::string& str() const { return _bytes; }

 private:
  std::string _bytes;
};

}  // namespace Orvane::Nrbf::testing
