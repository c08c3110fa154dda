#pragma once
// The local record of what the game reports to analytics, social and
// attribution services: one JSON object a line in the user's data folder,
//
//   {"time":"2024-05-01T12:00:00.250Z","name":"level_started","fields":{"level":"3"}}
//
// written as it happens (appended and flushed, so a crash loses nothing
// written before it). The file is set aside as "<name>.1" once it passes
// kMaxBytes, so it never grows without end. Main thread only.
//
// Nothing secret belongs here. As a safety net, a field whose name ends in
// "key", "secret", "token" or "password" is written as "[redacted]".
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace Orvane {

class EventLog {
 public:
  static constexpr std::uintmax_t kMaxBytes = std::uintmax_t(4) << 20;
  static constexpr std::string_view FILE_NAME = "events.jsonl";

  // <user data folder>/events.jsonl unless a test or tool has pointed it
  // elsewhere (an empty path goes back to the default).
  static std::filesystem::path path();
  static void SetPath(std::filesystem::path file);

  // Appends one event; false (reported once per file) when it cannot be written.
  static bool Write(std::string_view name, const eng::Json& fields = eng::Json::object());

  // The events of a log file in order; unreadable lines are skipped.
  static std::vector<eng::Json> ReadAll(const std::filesystem::path& file);
  static std::vector<eng::Json> ReadAll() { return ReadAll(path()); }

  // The line Write would append for an event at `unix_ms` (tests, tools).
  static std::string Line(std::string_view name, const eng::Json& fields, int64_t unix_ms);
  static bool IsSecretFieldName(std::string_view name);
};

}  // namespace Orvane
