#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include <fmt/format.h>

#include "engine/core/short_decimal.h"

namespace {
// The reference is the desktop's C library, whose conversion is correctly
// rounded: the short path must give the very same double (bit for bit, so
// the sign of zero counts) and stop at the same character.
void ExpectSameAsLibrary(const std::string& text) {
  double value = 12345;
  const char* end = nullptr;
  ASSERT_TRUE(eng::ParseShortDecimal(text.c_str(), value, end)) << text;
  char* libraryEnd = nullptr;
  const double expected = std::strtod(text.c_str(), &libraryEnd);
  EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0)
      << text << ": " << fmt::format("{}", value) << " against " << fmt::format("{}", expected);
  EXPECT_EQ(end - text.c_str(), libraryEnd - text.c_str()) << text;
}

TEST(ShortDecimal, ReadsWhatContentIsWrittenIn) {
  for (const char* text : {"0", "-0", "0.0", "-0.0", "1", "-1", "+2.5", "0.1", "0.3", "-3.14159", "100",
                           "1.", ".5", "-.5", "0.000001", "0.0000000000000000000001", "1e22", "1e-22",
                           "5E+3", "2.5e-3", "-7.25e10", "0e999", "9007199254740991", "123456789012345e-10",
                           "0.1000000014901161", "1234.5678", "00012.50",
                           // Numbers end where a JSON reader's token would.
                           "1.5,", "2]", "-0.25}", "3e2 ", "7e", "4.5e+"}) {
    SCOPED_TRACE(text);
    const std::string s = text;
    // An 'e' without digits belongs to the library.
    if (s.back() == 'e' || s.back() == '+') {
      double v;
      const char* end;
      EXPECT_FALSE(eng::ParseShortDecimal(text, v, end));
      continue;
    }
    ExpectSameAsLibrary(s);
  }
}

TEST(ShortDecimal, LeavesToTheLibraryWhatItCannotDoExactly) {
  for (const char* text : {"", "-", ".", "-.", "e5", " 1", "\t2", "0x1p3", "0X10", "inf", "-nan", "infinity",
                           // Above 2^53, or more than 19 digits.
                           "9007199254740993", "12345678901234567890", "0.12345678901234567890123",
                           // Powers of ten no double holds exactly.
                           "1e23", "1e-23", "2.5e-300", "1e400"}) {
    double value = 7;
    const char* end = nullptr;
    EXPECT_FALSE(eng::ParseShortDecimal(text, value, end)) << '"' << text << '"';
    EXPECT_EQ(value, 7) << text;
    EXPECT_EQ(end, nullptr) << text;
  }
}

// Floats as the content tools write them (shortest text that reads back),
// and doubles of up to 15 digits at every scale the short path takes.
TEST(ShortDecimal, AgreesWithTheLibraryOnManyNumbers) {
  std::mt19937_64 rng(20270104);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  std::uniform_int_distribution<int> scale(-8, 8);
  int taken = 0;
  const int floats = 20000;
  for (int i = 0; i < floats; ++i) {
    const float f = unit(rng) * std::pow(10.0f, float(scale(rng)));
    const std::string text = fmt::format("{}", f);
    double v;
    const char* end;
    if (!eng::ParseShortDecimal(text.c_str(), v, end)) continue;
    ++taken;
    ExpectSameAsLibrary(text);
    EXPECT_EQ(float(v), f) << text;
    if (HasFailure()) return;
  }
  // The fast path is only worth having if it is the common one.
  EXPECT_GT(taken, floats * 99 / 100);

  std::uniform_int_distribution<uint64_t> mantissa(0, 999999999999999ull);
  std::uniform_int_distribution<int> exponent(-37, 22);
  for (int i = 0; i < 20000; ++i) {
    const std::string text = fmt::format("{}e{}", mantissa(rng), exponent(rng));
    double v;
    const char* end;
    if (eng::ParseShortDecimal(text.c_str(), v, end)) ExpectSameAsLibrary(text);
    if (HasFailure()) return;
  }
}
}  // namespace
