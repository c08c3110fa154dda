#pragma once
// One JSON type for prefabs, tables and save data: member order is kept, so a
// document written back reads in the order its author wrote it.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>

namespace eng {
using Json = nlohmann::ordered_json;

// Documents nested deeper than this are refused before they are parsed:
// copying or writing a value recurses once a level, so a hostile file could
// otherwise run the stack out.
constexpr size_t kMaxJsonDepth = 1000;

// The deepest nesting of arrays and objects in a JSON text (texts inside
// strings do not count).
inline size_t JsonNestingDepth(std::string_view text) {
  size_t depth = 0, deepest = 0;
  bool in_string = false, escaped = false;
  for (char c : text) {
    if (in_string) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) deepest = depth;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

// A float as the shortest decimal text that reads back to the same float, so
// 0.1f is written as 0.1 rather than 0.10000000149011612.
double FloatToJsonNumber(float f);
}  // namespace eng
