#pragma once
// Writes a JSON object as an MS-NRBF stream laid out as .NET's
// BinaryFormatter lays it out, so the game's tables can be packed by our own
// tools and read by anything that reads .NET's streams:
// - object ids in the order .NET hands them out (the root 1, libraries and
//   reference objects counting up, in-place value types counting down);
// - each library recorded once, just before the first record that needs it;
// - a class described in full the first time and reused by id afterwards;
// - enums as in-place objects of one member `value__`;
// - arrays and nested objects written after the object that refers to them,
//   in the order they were referred to;
// - runs of null array elements folded into one record.
//
// JSON members are matched to the schema by name. A member the schema does
// not know is an error (so a misspelt column is not silently dropped); one
// that is absent is written as its default: 0, false, "", an empty array, or
// null for a nested object. Values that do not fit their type (1.5 for an
// integer, 300 for a byte, text for a number) are errors naming the member.
#include "game/content/nrbf/schema.h"
#include "game/content/result.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

namespace Orvane::Nrbf {

Result<std::vector<std::uint8_t>> Write(const nlohmann::ordered_json& root, const ClassSchema& schema);

}  // namespace Orvane::Nrbf
