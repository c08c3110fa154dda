#include "game/content/crypto/base64.h"

#include <gtest/gtest.h>

#include <numeric>

namespace Orvane {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

TEST(Base64, EncodesTheStandardVectors) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "+/8="},
  };
  for (const auto& [plain, text] : cases) {
    EXPECT_EQ(Base64::Encode(Bytes(plain)), text);
    const auto decoded = Base64::Decode(text);
    ASSERT_TRUE(decoded) << text;
    EXPECT_EQ(*decoded, Bytes(plain));
  }
}

TEST(Base64, RoundTripsEveryByteValueAtEveryTailLength) {
  std::vector<std::uint8_t> all(256);
  std::iota(all.begin(), all.end(), 0);
  for (std::size_t n = 253; n <= 256; ++n) {
    const std::vector<std::uint8_t> bytes(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n));
    const auto decoded = Base64::Decode(Base64::Encode(bytes));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, bytes);
  }
}

TEST(Base64, RejectsAnythingButCanonicalText) {
  const std::string_view bad[] = {
      "Zg",         // missing padding
      "Zg=",        // length not a multiple of four
      "Zg=a",       // padding before the end
      "Z===",       // too much padding
      "====",       // nothing but padding
      "Zm9v====",   // a whole group of padding
      "Zh==",       // unused bits set
      "Zm9=",       // unused bits set
      "Zm9v\n",     // line break
      "Zm 9v",      // space
      "Zm9v-_==",   // URL-safe alphabet
      "Zm9\x80",    // not ASCII
      std::string_view("Zm\0v", 4),
  };
  for (const auto text : bad) EXPECT_FALSE(Base64::Decode(text)) << text;
}

}  // namespace
}  // namespace Orvane
