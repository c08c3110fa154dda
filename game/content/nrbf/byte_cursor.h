#pragma once
// Bounds-checked little-endian reading for the stream reader (internal).
// Every read first checks that the bytes are there; running out throws
// DecodeError, which the reader turns into a failure with the offset.
#include "game/content/utf8.h"

#include <fmt/format.h>

#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Orvane::Nrbf::decode {

struct DecodeError {
  std::string reason;
};

[[noreturn]] inline void Fail(std::string reason) { throw DecodeError{std::move(reason)}; }

class ByteCursor {
 public:
  explicit ByteCursor(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

  std::size_t offset() const { return _pos; }
  std::size_t remaining() const { return _bytes.size() - _pos; }

  void Need(std::uint64_t n, std::string_view what) const {
    if (n > remaining()) {
      Fail(fmt::format("the stream ends inside {} at byte {} ({} bytes needed, {} left)", what, _pos, n, remaining()));
    }
  }

  std::uint8_t U8(std::string_view what) {
    Need(1, what);
    return _bytes[_pos++];
  }

  template <class T>
  T Int(std::string_view what) {
    static_assert(std::is_integral_v<T>);
    Need(sizeof(T), what);
    std::make_unsigned_t<T> v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
      v |= static_cast<std::make_unsigned_t<T>>(static_cast<std::make_unsigned_t<T>>(_bytes[_pos + i]) << (8 * i));
    }
    _pos += sizeof(T);
    return static_cast<T>(v);
  }

  std::int32_t I32(std::string_view what) { return Int<std::int32_t>(what); }

  // A count that must not be negative.
  std::uint32_t Count(std::string_view what) {
    const std::size_t at = _pos;
    const std::int32_t n = I32(what);
    if (n < 0) Fail(fmt::format("negative {} ({}) at byte {}", what, n, at));
    return static_cast<std::uint32_t>(n);
  }

  float F32(std::string_view what) { return std::bit_cast<float>(Int<std::uint32_t>(what)); }
  double F64(std::string_view what) { return std::bit_cast<double>(Int<std::uint64_t>(what)); }

  // A length-prefixed string: its byte length as 7-bit groups (at most five
  // bytes, at most 2^31 - 1), then UTF-8.
  std::string String(std::string_view what) {
    const std::size_t at = _pos;
    std::uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
      if (shift > 28) Fail(fmt::format("the length of {} at byte {} is longer than five bytes", what, at));
      const std::uint8_t b = U8(what);
      length |= std::uint64_t{b & 0x7Fu} << shift;
      if ((b & 0x80) == 0) break;
    }
    if (length > 0x7FFFFFFF) Fail(fmt::format("the length of {} at byte {} is out of range", what, at));
    Need(length, what);
    std::string text(reinterpret_cast<const char*>(_bytes.data() + _pos), static_cast<std::size_t>(length));
    if (!Utf8::IsValid(text)) Fail(fmt::format("{} at byte {} is not valid UTF-8", what, at));
    _pos += static_cast<std::size_t>(length);
    return text;
  }

 private:
  std::span<const std::uint8_t> _bytes;
  std::size_t _pos = 0;
};

}  // namespace Orvane::Nrbf::decode
