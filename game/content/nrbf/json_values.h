#pragma once
// Checked conversions from JSON values to stream primitives, for the writer
// (internal). A null pointer is an absent member and gives the type's
// default; anything that does not fit throws EncodeError naming the path.
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

namespace Orvane::Nrbf::encode {

struct EncodeError {
  std::string reason;
};

[[noreturn]] inline void Fail(std::string reason) { throw EncodeError{std::move(reason)}; }

using Json = nlohmann::ordered_json;

bool Boolean(const Json* v, const std::string& path);
float Single(const Json* v, const std::string& path);
double Double(const Json* v, const std::string& path);
std::string Text(const Json& v, const std::string& path);
// The UTF-8 bytes of a one-character string (one UTF-16 unit, as .NET's char).
std::string CharText(const Json* v, const std::string& path);
// Decimal text as .NET writes it: an optional minus, digits, an optional
// fraction.
std::string DecimalText(const Json* v, const std::string& path);

template <class T>
T Integer(const Json* v, const std::string& path) {
  static_assert(std::is_integral_v<T>);
  using Limits = std::numeric_limits<T>;
  if (!v) return 0;
  const auto out_of_range = [&] { return fmt::format("{}: {} does not fit in {} bits", path, v->dump(), 8 * sizeof(T)); };
  if (v->is_number_unsigned()) {
    const auto u = v->get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(Limits::max())) Fail(out_of_range());
    return static_cast<T>(u);
  }
  if (v->is_number_integer()) {
    const auto i = v->get<std::int64_t>();
    if constexpr (std::is_signed_v<T>) {
      if (i < static_cast<std::int64_t>(Limits::min()) || i > static_cast<std::int64_t>(Limits::max())) Fail(out_of_range());
    } else {
      if (i < 0 || static_cast<std::uint64_t>(i) > static_cast<std::uint64_t>(Limits::max())) Fail(out_of_range());
    }
    return static_cast<T>(i);
  }
  if (v->is_number_float()) {
    // 3.0 is accepted as 3; only values a double holds exactly are safe to
    // take this way.
    const double d = v->get<double>();
    if (d != std::trunc(d) || std::fabs(d) > 9007199254740992.0) Fail(fmt::format("{}: expected an integer, got {}", path, v->dump()));
    Json whole = static_cast<std::int64_t>(d);
    return Integer<T>(&whole, path);
  }
  Fail(fmt::format("{}: expected an integer, got {}", path, v->dump()));
}

}  // namespace Orvane::Nrbf::encode
