// The nesting depth that decides whether a document is read at all: brackets
// inside strings, escaped quotes and stray closers must not fool it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/json.h"

namespace Orvane::test {
namespace {

TEST(JsonDepth, CountsOnlyTheBracketsOutsideStrings) {
  struct Case {
    const char* name;
    std::string text;
    size_t depth;
  };
  const Case cases[] = {
      {"empty", "", 0},
      {"scalar", "12", 0},
      {"flat", R"({"a": [1, 2], "b": {}})", 2},
      {"brackets_in_a_string", R"({"a": "[[[{{{"})", 1},
      {"escaped_quote_keeps_the_string_open", R"({"a": "\"[[[", "b": [[1]]})", 3},
      {"escaped_backslash_closes_it", R"({"a": "\\", "b": [[1]]})", 3},
      {"stray_closers_do_not_go_below_zero", "]]]}}}[[1]]", 2},
      {"unclosed", std::string(5000, '['), 5000},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::JsonNestingDepth(c.text), c.depth) << c.name;
}

}  // namespace
}  // namespace Orvane::test
