#pragma once
// Standard Base64 (RFC 4648 alphabet with "+" and "/", "=" padding, no line
// breaks), as the save file stores its ciphertext.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Base64 {

std::string Encode(std::span<const std::uint8_t> bytes);

// Strict: the text must be whole groups of four alphabet characters with
// padding only at the very end, and the unused bits of the last group must be
// zero. Whitespace, line breaks and the URL-safe alphabet are rejected, so a
// damaged save never decodes to something that merely looks plausible.
std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);

}  // namespace Orvane::Base64
