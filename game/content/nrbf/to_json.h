#pragma once
// Turns a decoded stream into the JSON form of the designer tables, so both
// forms of a table load through one JSON reader:
// - a class object becomes an object with its members in stream order;
// - an enum value (an object whose only member is `value__`) becomes its
//   integer, a List<T> becomes the array of its used items;
// - arrays become arrays (rectangular ones nested by dimension), strings
//   strings, null null;
// - a 32-bit float becomes the short decimal .NET's round-trip format gives
//   it: 7 significant digits when they read back to the same float ("0.3",
//   not 0.30000001192092896), else 9 ("0.299000025"); NaN and the
//   infinities, which JSON cannot hold, become the strings "NaN", "Infinity"
//   and "-Infinity";
// - Char and Decimal become strings, TimeSpan its ticks, DateTime its raw
//   64-bit value (ticks with the kind in the top two bits).
// A reference cycle, nesting deeper than the limit, or shared objects that
// would expand past the size limit fail instead of running away.
#include "game/content/nrbf/graph.h"
#include "game/content/result.h"

#include <nlohmann/json.hpp>

#include <cstddef>

namespace Orvane::Nrbf {

struct JsonLimits {
  std::size_t max_depth = 256;
  // Most JSON values produced. 0 picks 64 Ki plus 4 per value in the graph:
  // only objects shared many times over can go past it.
  std::size_t max_values = 0;
};

// The root object in JSON form.
Result<nlohmann::ordered_json> ToJson(const Graph& graph, const JsonLimits& limits = {});

// One value of the graph (a member or element) in JSON form.
Result<nlohmann::ordered_json> ToJson(const Graph& graph, const Value& value, const JsonLimits& limits = {});

// The JSON number for a 32-bit float as described above.
nlohmann::ordered_json FloatToJson(float f);

}  // namespace Orvane::Nrbf
