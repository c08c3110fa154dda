#pragma once
// One JSON type for prefabs, tables and save data: member order is kept, so a
// document written back reads in the order its author wrote it.
#include <nlohmann/json.hpp>

namespace eng {
using Json = nlohmann::ordered_json;

// A float as the shortest decimal text that reads back to the same float, so
// 0.1f is written as 0.1 rather than 0.10000000149011612.
double FloatToJsonNumber(float f);
}  // namespace eng
