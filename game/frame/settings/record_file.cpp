/*
 * Turns a file into a parsed JSON document, reporting each failure through the log and an empty
 * result.
 */
#include "game/frame/settings/record_file.h"

#include <system_error>

namespace Orvane {

std::optional<eng::Json> ReadJsonFile(const std::filesystem::path& file) {
  std::error_code ec;
  // Passing `ec` keeps a failed file query from throwing; it simply counts as absent.
  if (file.empty() || !std::filesystem::is_regular_file(file, ec)) {
    eng::Log::Debug("no record file at \"{}\"", file.string());
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    eng::Log::Warning("{}: cannot be opened", file.string());
    return std::nullopt;
  }
  // With exceptions off, a syntax error comes back as a discarded value.
  eng::Json doc = eng::Json::parse(in, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
  if (doc.is_discarded()) {
    eng::Log::Warning("{}: not a JSON document", file.string());
    return std::nullopt;
  }
  return doc;
}

}  // namespace Orvane
