#pragma once
// Reading designer records (settings, boss data) from JSON files.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/fields.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace Orvane {

// The JSON document of a file, or nothing when the file is absent (quietly)
// or is not JSON (with a warning naming the file).
std::optional<eng::Json> ReadJsonFile(const std::filesystem::path& file);

// A record of type T read from a JSON file over the class defaults: members
// the file leaves out keep their defaults, members of the wrong type are
// reported with the file and the field and keep their defaults too. Nothing
// when the file is absent or unreadable.
template <eng::HasOwnFields T>
std::optional<T> LoadRecordFile(const std::filesystem::path& file) {
  std::optional<eng::Json> doc = ReadJsonFile(file);
  if (!doc) return std::nullopt;
  eng::LoadContext ctx(file.string(), eng::LogLevel::Warning);
  if (!doc->is_object()) {
    ctx.Report("expected an object");
    return std::nullopt;
  }
  T record{};
  eng::FromJson(record, *doc, ctx);
  return record;
}

}  // namespace Orvane
