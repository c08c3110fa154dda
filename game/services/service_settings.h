#pragma once
// How the game's service layer behaves on this machine. The defaults are the
// real thing (videos play, the network is looked at); tests and support
// staff use a small JSON file to make videos unavailable, refused or granted
// at once, or to fix whether the network counts as up:
//
//   { "rewarded": "refuse", "rewarded_seconds": 5, "network": "offline",
//     "event_log": "/tmp/events.jsonl", "haptics": false }
//
// Every member is optional. A bad value is reported naming the file and the
// member, and that member keeps its default.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace Orvane {

struct ServiceSettings {
  enum class eRewarded { Play = 0, Unavailable = 1, Refuse = 2, Grant = 3 };
  enum class eNetwork { Detect = 0, Online = 1, Offline = 2 };

  eRewarded rewarded = eRewarded::Play;
  // Length of the placeholder video, seconds (0.5 .. 60).
  float rewarded_seconds = 5.0f;
  eNetwork network = eNetwork::Detect;
  // Where the event log goes; empty: the user's data folder.
  std::filesystem::path event_log;
  // Whether a rumble-capable controller may be used to vibrate.
  bool haptics = true;

  static ServiceSettings Default() { return {}; }
  // Over the defaults; `source` names the document in messages.
  static ServiceSettings FromJson(const eng::Json& doc, std::string_view source);
  // Nothing when the file is missing or is not JSON (reported).
  static std::optional<ServiceSettings> LoadFile(const std::filesystem::path& file);

  static std::string_view Name(eRewarded r);
  static std::string_view Name(eNetwork n);
};

}  // namespace Orvane
