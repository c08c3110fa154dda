// Control codes whose texts are long or hold further codes: a look-up may
// not grow a text without bound (a 600-byte table once asked for gigabytes),
// and the codes that would pass the limit stay in place with a warning.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "game/content/message/control_code_store.h"

namespace Orvane::test {
namespace {

std::string Times(std::string_view s, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) out += s;
  return out;
}

TEST(ControlCodeGrowth, AReplacementPastTheLimitIsNotMadeAndIsNamed) {
  constexpr size_t kLimit = ControlCodeStore::kMaxTextBytes;
  struct Case {
    const char* name;
    std::string message;
    std::string code_text;
    bool replaced;
  };
  const Case cases[] = {
      {"short", "Hello [%0001]!", "world", true},
      {"exactly_at_the_limit", "[%0001]", std::string(kLimit, 'x'), true},
      {"one_byte_past", "a[%0001]", std::string(kLimit, 'x'), false},
      {"many_uses_of_a_long_code", Times("[%0001] ", 2000), std::string(4096, 'x'), false},
      {"shrinking_is_always_fine", Times("[%0001]", 20000), "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ControlCodeStore store;
    store.Add(1, c.code_text);
    eng::ScopedLogCapture log;
    const std::string out = store.Replace(c.message, true);
    EXPECT_LE(out.size(), std::max(kLimit, c.message.size()));
    EXPECT_EQ(out.find("[%0001]") == std::string::npos, c.replaced);
    EXPECT_EQ(store.Find(1) == nullptr, c.replaced) << "a code left in place is kept for the next look-up";
    if (!c.replaced) {
      EXPECT_TRUE(log.contains("code 1")) << log.text();
    }
  }
}

TEST(ControlCodeGrowth, CodesThatNameEachOtherStayBounded) {
  // Each code's text names the next code many times: every pass multiplies
  // the text, so the limit is what stops it.
  ControlCodeStore store;
  for (int id = 1; id <= 6; ++id) store.Add(id, Times("[%000" + std::to_string(id + 1) + "]", 40));
  std::string text = "[%0001]";
  for (int pass = 0; pass < 6; ++pass) {
    text = store.Replace(text, false);
    ASSERT_LE(text.size(), ControlCodeStore::kMaxTextBytes);
  }
  EXPECT_NE(text.find("[%000"), std::string::npos) << "a code the limit stopped stays visible";
}

}  // namespace
}  // namespace Orvane::test
