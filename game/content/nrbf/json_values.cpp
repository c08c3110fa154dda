/*
 * Turns JSON values into primitives for writing, and throws with the path and the offending value
 * when one does not fit. Single builds on Double, and the character and decimal forms build on
 * Text, so a wrong JSON type is refused in one place.
 */
#include "game/content/nrbf/json_values.h"

#include "game/content/utf8.h"

namespace Orvane::Nrbf::encode {
namespace {

// The strings FloatToJson gives for what JSON numbers cannot hold.
bool NonFinite(const Json& v, double& out) {
  if (!v.is_string()) return false;
  const auto& s = v.get_ref<const std::string&>();
  if (s == "NaN") out = std::numeric_limits<double>::quiet_NaN();
  else if (s == "Infinity") out = std::numeric_limits<double>::infinity();
  else if (s == "-Infinity") out = -std::numeric_limits<double>::infinity();
  else return false;
  return true;
}

}  // namespace

bool Boolean(const Json* v, const std::string& path) {
  if (!v) return false;
  if (!v->is_boolean()) Fail(fmt::format("{}: expected true or false, got {}", path, v->dump()));
  return v->get<bool>();
}

double Double(const Json* v, const std::string& path) {
  if (!v) return 0;
  double d = 0;
  if (NonFinite(*v, d)) return d;
  if (!v->is_number()) Fail(fmt::format("{}: expected a number, got {}", path, v->dump()));
  return v->get<double>();
}

float Single(const Json* v, const std::string& path) {
  const double d = Double(v, path);
  // NaN and the infinities leave early, since the range check below would refuse infinity.
  if (!std::isfinite(d)) return static_cast<float>(d);
  constexpr double kMax = std::numeric_limits<float>::max();
  // Up to half a step past the largest float still rounds to it.
  constexpr double kRoundsToMax = 3.4028235677973366e+38;
  if (std::fabs(d) > kMax) {
    // 3.4028235e38 lies just past the largest float and becomes it, while 3.5e38 is refused.
    if (std::fabs(d) >= kRoundsToMax) Fail(fmt::format("{}: {} is too large for a 32-bit float", path, v->dump()));
    return static_cast<float>(std::copysign(kMax, d));
  }
  return static_cast<float>(d);
}

std::string Text(const Json& v, const std::string& path) {
  if (!v.is_string()) Fail(fmt::format("{}: expected a string, got {}", path, v.dump()));
  return v.get<std::string>();
}

std::string CharText(const Json* v, const std::string& path) {
  // The default is one zero byte, not an empty string.
  if (!v) return std::string(1, '\0');
  const std::string text = Text(*v, path);
  const auto cp = Utf8::DecodeOne(text);
  // One UTF-16 unit ends at U+FFFF, so an emoji that needs a surrogate pair is refused.
  if (!cp || *cp > 0xFFFF) Fail(fmt::format("{}: expected one character, got {}", path, v->dump()));
  return text;
}

std::string DecimalText(const Json* v, const std::string& path) {
  if (!v) return "0";
  // Integers are already valid decimal text. A JSON number with a fraction fails in Text below and
  // has to be given as a string, which keeps its digits exact.
  if (v->is_number_integer()) return v->dump();
  const std::string text = Text(*v, path);
  std::size_t i = text.starts_with('-') ? 1 : 0;
  const std::size_t digits_from = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  // Digits are required on both sides of a point: "-.5" fails here and "5." fails below, while
  // "-0.50" passes with its last zero kept.
  bool ok = i > digits_from;
  if (ok && i < text.size() && text[i] == '.') {
    const std::size_t fraction_from = ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    ok = i > fraction_from;
  }
  if (!ok || i != text.size()) Fail(fmt::format("{}: {} is not a decimal number", path, v->dump()));
  return text;
}

}  // namespace Orvane::Nrbf::encode
