#pragma once
// The two file forms of a designer table, decoded into the table class:
// - binary: an MS-NRBF stream whose root object is the table, turned into
//   the JSON form and loaded from there, so both forms share one reader;
// - JSON: one object whose member named after the row array holds the rows;
//   members that are absent keep their defaults.
// A file of another table class, or one that does not decode, gives a
// failure that says why; the caller leaves the table absent.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "game/content/master/master_tables.h"
#include "game/content/result.h"

namespace Orvane::MasterDataCodec {

using TablePtr = std::unique_ptr<MasterData_Base>;

// The binary form starts with its header record (a zero byte); text never does.
bool IsBinary(std::span<const uint8_t> bytes);
inline bool IsBinary(std::string_view bytes) {
  return IsBinary(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

// The JSON form of a binary stream. With `expected_class`, a root of another
// class is a failure.
Result<eng::Json> BinaryToJson(std::span<const uint8_t> bytes, std::string_view expected_class = {});

// `source` names the file in messages about bad fields.
Result<TablePtr> FromJson(const MasterTableInfo& info, const eng::Json& root, std::string_view source);
Result<TablePtr> FromJsonText(const MasterTableInfo& info, std::string_view text, std::string_view source);
Result<TablePtr> FromBinary(const MasterTableInfo& info, std::span<const uint8_t> bytes, std::string_view source);
// Either form, told apart by its first byte.
Result<TablePtr> Decode(const MasterTableInfo& info, std::string_view bytes, std::string_view source);

// The binary form of a loaded table.
Result<std::vector<uint8_t>> ToBinary(const MasterTableInfo& info, const MasterData_Base& table);

}  // namespace Orvane::MasterDataCodec
