#pragma once
// Parsing JSON that comes from files: tables, save files, tool input. The
// text is checked before the parser sees it, so that a hostile file cannot
// make it build a tree deeper than anything we read, or one far larger than
// the file could hold.
#include "engine/core/json.h"
#include "game/content/result.h"

#include <cstddef>
#include <string_view>

namespace Orvane::JsonText {

struct Limits {
  // Deepest nesting of arrays and objects.
  std::size_t max_depth = 64;
  // Largest text accepted, in bytes.
  std::size_t max_bytes = std::size_t(64) << 20;
};

// One JSON value; a leading UTF-8 byte order mark is skipped. Fails with a
// one-line reason on malformed text, nesting deeper than the limit, text
// larger than the limit or broken UTF-8.
Result<eng::Json> Parse(std::string_view text, const Limits& limits = {});

}  // namespace Orvane::JsonText
