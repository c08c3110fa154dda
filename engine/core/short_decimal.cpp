#include "engine/core/short_decimal.h"

#include <cstdint>

namespace eng {
namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaxPower = 22;
constexpr uint64_t kExactLimit = uint64_t(1) << 53;
constexpr int kMaxDigits = 19;  // any 19 digits fit in 64 bits
}  // namespace

bool ParseShortDecimal(const char* text, double& value, const char*& end) {
  const char* p = text;
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  uint64_t mantissa = 0;
  int digits = 0;    // significant ones, from the first that is not 0
  int exponent = 0;  // of ten, for the digits after the point
  bool any = false;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) return false;
  for (; IsDigit(*p); ++p) {
    any = true;
    if (mantissa == 0 && *p == '0') continue;
    if (++digits > kMaxDigits) return false;
    mantissa = mantissa * 10 + uint64_t(*p - '0');
  }
  if (*p == '.') {
    for (++p; IsDigit(*p); ++p) {
      any = true;
      --exponent;
      if (mantissa == 0 && *p == '0') continue;
      if (++digits > kMaxDigits) return false;
      mantissa = mantissa * 10 + uint64_t(*p - '0');
    }
  }
  if (!any) return false;
  if (*p == 'e' || *p == 'E') {
    const char* q = p + 1;
    const bool down = *q == '-';
    if (*q == '-' || *q == '+') ++q;
    // An 'e' without digits is not part of the number; the library's
    // answer for it is left to the library.
    if (!IsDigit(*q)) return false;
    int e = 0;
    for (; IsDigit(*q); ++q) {
      if (e > 10000) return false;
      e = e * 10 + (*q - '0');
    }
    exponent += down ? -e : e;
    p = q;
  }
  if (mantissa >= kExactLimit) return false;
  double v = double(mantissa);  // exact below 2^53
  if (mantissa != 0) {
    if (exponent > kMaxPower || exponent < -kMaxPower) return false;
    v = exponent < 0 ? v / kPowersOfTen[-exponent] : v * kPowersOfTen[exponent];
  }
  value = negative ? -v : v;
  end = p;
  return true;
}

}  // namespace eng
