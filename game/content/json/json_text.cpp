/*
 * Turns untrusted JSON text into a value, or into a one-line reason for refusing it. The checks
 * run from cheap to costly: size, then UTF-8, then a scan of the bracket depth, and only then the
 * parser. Parser exceptions are caught here and become failures.
 */
#include "game/content/json/json_text.h"

#include "game/content/utf8.h"

#include <fmt/format.h>

namespace Orvane::JsonText {
namespace {

// Nesting depth of the text, counting brackets outside strings. Malformed
// text may give any answer; the parser rejects it afterwards.
std::size_t Depth(std::string_view text, std::size_t stop_above) {
  std::size_t depth = 0, deepest = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      // Skips the escaped character, so that \" does not end the string and brackets after it stay
      // uncounted.
      if (c == '\\') ++i;
      else if (c == '"') in_string = false;
      continue;
    }
    if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) {
        deepest = depth;
        // One level too many settles the answer: with a limit of 64, the scan ends at the 65th
        // open bracket.
        if (deepest > stop_above) return deepest;
      }
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

Result<eng::Json> Parse(std::string_view text, const Limits& limits) {
  if (text.size() > limits.max_bytes)
    return Failure{fmt::format("text of {} bytes is larger than the limit of {}", text.size(), limits.max_bytes)};
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  if (!Utf8::IsValid(text)) return Failure{"text is not valid UTF-8"};
  if (Depth(text, limits.max_depth) > limits.max_depth)
    return Failure{fmt::format("nesting deeper than {} levels", limits.max_depth)};
  try {
    return eng::Json::parse(text.begin(), text.end());
  } catch (const eng::Json::exception& e) {
    // nlohmann's messages name the byte where parsing stopped.
    std::string what = e.what();
    // Drops the library's bracketed exception id, so "[json.exception.parse_error.101] parse
    // error" becomes "parse error".
    const auto colon = what.find("] ");
    return Failure{colon == std::string::npos ? what : what.substr(colon + 2)};
  }
}

}  // namespace Orvane::JsonText
