/*
 * Turns each event into one line of JSON and appends it to a file. Write gets the file from
 * path(), lets Line build the text from the time and the redacted fields, sets an oversized log
 * aside, then opens, appends and closes, so no handle stays open between events. ReadAll parses
 * such a file back. The path override and the last failed path are statics used without a lock.
 */
#include "game/services/event_log.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

#include <fmt/format.h>

#include "engine/assets/data_folder.h"
#include "engine/core/log.h"

namespace Orvane {

namespace {

std::filesystem::path& OverridePath() {
  static std::filesystem::path p;
  return p;
}

std::filesystem::path& LastFailedPath() {
  static std::filesystem::path p;
  return p;
}

// Whole seconds go through the UTC calendar and the remainder becomes the fraction: 1714564800250
// gives 2024-05-01T12:00:00.250Z.
std::string IsoTime(int64_t unix_ms) {
  const std::time_t seconds = std::time_t(unix_ms / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                     utc.tm_hour, utc.tm_min, utc.tm_sec, int(unix_ms % 1000));
}

// The result is an object whatever comes in: null becomes {}, and a bare 5 becomes {"value":5}.
eng::Json Redacted(const eng::Json& fields) {
  if (!fields.is_object()) return fields.is_null() ? eng::Json::object() : eng::Json{{"value", fields}};
  eng::Json out = eng::Json::object();
  for (auto it = fields.begin(); it != fields.end(); ++it)
    out[it.key()] = EventLog::IsSecretFieldName(it.key()) ? eng::Json("[redacted]") : it.value();
  return out;
}

}  // namespace

std::filesystem::path EventLog::path() {
  if (!OverridePath().empty()) return OverridePath();
  return eng::UserDataFolder() / std::string(FILE_NAME);
}

void EventLog::SetPath(std::filesystem::path file) { OverridePath() = std::move(file); }

bool EventLog::IsSecretFieldName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  // Only the end of the lowercased name counts: "ApiKey" matches, "key_count" does not. The size
  // test comes first because a shorter name would make the subtraction wrap round.
  for (std::string_view end : {"key", "secret", "token", "password"})
    if (lower.size() >= end.size() && lower.compare(lower.size() - end.size(), end.size(), end) == 0) return true;
  return false;
}

std::string EventLog::Line(std::string_view name, const eng::Json& fields, int64_t unix_ms) {
  eng::Json event = eng::Json::object();
  event["time"] = IsoTime(unix_ms);
  event["name"] = std::string(name);
  event["fields"] = Redacted(fields);
  // Invalid UTF-8 in a field is replaced rather than failing the whole line.
  return event.dump(-1, ' ', false, eng::Json::error_handler_t::replace);
}

bool EventLog::Write(std::string_view name, const eng::Json& fields) {
  const std::filesystem::path file = path();
  const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  const std::string line = Line(name, fields, now) + "\n";
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  // For a missing file file_size returns the largest value and sets ec, so the !ec test is what
  // stops a rename then. The size is taken before appending, so the last line may carry the file
  // past the limit.
  if (std::filesystem::file_size(file, ec) > kMaxBytes && !ec) {
    std::filesystem::path old = file;
    old += ".1";
    std::filesystem::rename(file, old, ec);
  }
  std::FILE* f = std::fopen(file.c_str(), "ab");
  bool ok = f && std::fwrite(line.data(), 1, line.size(), f) == line.size();
  // Buffered bytes may reach the disk only at fclose, so its failure counts as a failed write too.
  if (f) ok = (std::fclose(f) == 0) && ok;
  if (!ok) {
    if (LastFailedPath() != file) eng::Log::Warning("event log \"{}\": cannot be written", file.string());
    LastFailedPath() = file;
    return false;
  }
  // A success forgets the failure, so a later one on this file is warned about again.
  if (LastFailedPath() == file) LastFailedPath().clear();
  return true;
}

std::vector<eng::Json> EventLog::ReadAll(const std::filesystem::path& file) {
  std::vector<eng::Json> out;
  std::ifstream in(file, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    eng::Json j = eng::Json::parse(line, nullptr, false);
    if (!j.is_discarded() && j.is_object()) out.push_back(std::move(j));
  }
  return out;
}

}  // namespace Orvane
