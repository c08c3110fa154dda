#pragma once
// UTF-8 checks for text that arrives from files: decoded strings end up in
// JSON, which must never carry broken sequences.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane::Utf8 {

// Well-formed UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
bool IsValid(std::string_view text);

// Length in bytes of the sequence that starts with this lead byte, 0 when the
// byte cannot start one.
std::size_t SequenceLength(unsigned char lead);

// The code point of exactly one well-formed sequence.
std::optional<char32_t> DecodeOne(std::string_view sequence);

// Appends the UTF-8 form of a code point; false for surrogates and values
// above U+10FFFF.
bool Append(std::string& out, char32_t code_point);

}  // namespace Orvane::Utf8
