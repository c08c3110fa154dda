/*
 * Converts designer tables between their file forms and the table classes. Binary input is read
 * into an object graph, turned into JSON and then takes the same path as JSON text, so FromJson is
 * the one place where a table is created and filled. Errors from each stage are passed up as
 * failures, and ToBinary goes the other way through the table's JSON and schema.
 */
#include "game/content/master/master_data_codec.h"

#include <fmt/format.h>

#include "game/content/json/json_text.h"
#include "game/content/nrbf/reader.h"
#include "game/content/nrbf/to_json.h"
#include "game/content/nrbf/writer.h"

namespace Orvane::MasterDataCodec {

bool IsBinary(std::span<const uint8_t> bytes) { return !bytes.empty() && bytes[0] == 0; }

Result<eng::Json> BinaryToJson(std::span<const uint8_t> bytes, std::string_view expected_class) {
  auto graph = Nrbf::Read(bytes);
  if (!graph) return Failure{graph.error()};
  const std::string_view root = graph->RootClassName();
  // An empty name means the root is no class object; checked first, so the class comparison below
  // has a real name to report.
  if (root.empty()) return Failure{"the stream's root is not a class object"};
  if (!expected_class.empty() && root != expected_class)
    return Failure{fmt::format("the stream holds a {}, not a {}", root, expected_class)};
  auto json = Nrbf::ToJson(*graph);
  if (!json) return Failure{json.error()};
  return std::move(*json);
}

Result<TablePtr> FromJson(const MasterTableInfo& info, const eng::Json& root, std::string_view source) {
  if (!root.is_object()) return Failure{"a table file holds one JSON object"};
  const std::string field(info.array_field());
  const auto rows = root.find(field);
  // JSON text carries no class name, so the row array's name is what tells one table's file from
  // another's.
  if (rows == root.end())
    return Failure{fmt::format("no member \"{}\": this is not a {} file", field, info.class_name)};
  // A null array is let through as well as a real one; a string, number or object is refused.
  if (!rows->is_array() && !rows->is_null()) return Failure{fmt::format("member \"{}\" is not an array", field)};
  TablePtr table = info.create();
  // Bad values keep their defaults and are named, so one mistyped cell
  // does not cost the whole table.
  eng::LoadContext ctx(std::string(source), eng::LogLevel::Warning);
  info.load(*table, root, ctx);
  return table;
}

Result<TablePtr> FromJsonText(const MasterTableInfo& info, std::string_view text, std::string_view source) {
  auto json = JsonText::Parse(text);
  if (!json) return Failure{json.error()};
  return FromJson(info, *json, source);
}

Result<TablePtr> FromBinary(const MasterTableInfo& info, std::span<const uint8_t> bytes, std::string_view source) {
  // Passing the class name makes a stream of another table fail before it is converted to JSON.
  auto json = BinaryToJson(bytes, info.class_name);
  if (!json) return Failure{json.error()};
  return FromJson(info, *json, source);
}

Result<TablePtr> Decode(const MasterTableInfo& info, std::string_view bytes, std::string_view source) {
  const std::span view(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  // Empty input does not count as binary, so it goes to the JSON parser and fails there as
  // malformed text.
  if (IsBinary(view)) return FromBinary(info, view, source);
  return FromJsonText(info, bytes, source);
}

Result<std::vector<uint8_t>> ToBinary(const MasterTableInfo& info, const MasterData_Base& table) {
  return Nrbf::Write(info.to_json(table), *info.schema());
}

}  // namespace Orvane::MasterDataCodec
