/*
 * Checks, decodes and writes UTF-8 by its strict rules. SequenceLength sizes a character from its
 * first byte, DecodeOne verifies the rest, and IsValid walks a text by calling both.
 */
#include "game/content/utf8.h"

namespace Orvane::Utf8 {

// 0 means the byte cannot start a character: 80 to BF are continuation bytes, C0 and C1 would
// begin overlong forms, and F5 upward lies past U+10FFFF.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

std::optional<char32_t> DecodeOne(std::string_view s) {
  if (s.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(s[0]);
  const std::size_t n = SequenceLength(lead);
  // The view must hold exactly one character; trailing bytes are refused too.
  if (n == 0 || n != s.size()) return std::nullopt;
  if (n == 1) return lead;
  // Keeps the lead byte's payload bits. For E2 82 AC, n is 3 and the mask 0x0F, leaving 2; the
  // loop then gives 0x82 and 0x20AC.
  char32_t cp = lead & (0x7F >> n);
  for (std::size_t i = 1; i < n; ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if ((c & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (c & 0x3F);
  }
  // Overlong three- and four-byte forms, surrogates and values past the last
  // plane are not characters.
  if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return std::nullopt;
  if (cp >= 0xD800 && cp <= 0xDFFF) return std::nullopt;
  return cp;
}

bool IsValid(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    const std::size_t n = SequenceLength(lead);
    // The length test comes before substr, which would silently shorten a cut-off character.
    if (n == 0 || i + n > text.size() || !DecodeOne(text.substr(i, n))) return false;
    i += n;
  }
  return true;
}

bool Append(std::string& out, char32_t cp) {
  // A refused value leaves the string unchanged.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return true;
}

}  // namespace Orvane::Utf8
