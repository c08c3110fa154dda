/*
 * Reads the service settings from JSON, member by member, over a set of defaults. LoadFile parses
 * the text and hands it to FromJson, which checks each member by itself, so a bad value costs a
 * warning and leaves that one setting at its default while the others still apply.
 */
#include "game/services/service_settings.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/log.h"

namespace Orvane {

namespace {

// Used in both directions: ReadChoice looks up a value by its text, and Name finds the text for a
// value. A new choice needs a row here, or Name gives "?".
constexpr std::array<std::pair<std::string_view, ServiceSettings::eRewarded>, 4> kRewarded{{
    {"play", ServiceSettings::eRewarded::Play},
    {"unavailable", ServiceSettings::eRewarded::Unavailable},
    {"refuse", ServiceSettings::eRewarded::Refuse},
    {"grant", ServiceSettings::eRewarded::Grant},
}};
constexpr std::array<std::pair<std::string_view, ServiceSettings::eNetwork>, 3> kNetwork{{
    {"detect", ServiceSettings::eNetwork::Detect},
    {"online", ServiceSettings::eNetwork::Online},
    {"offline", ServiceSettings::eNetwork::Offline},
}};

// Leaves `out` alone unless the text matches a name exactly, capitals included. With "network" set
// to "wifi", the warning lists "detect, online, offline" and names the value kept.
template <class E, size_t N>
void ReadChoice(const eng::Json& doc, const char* member, const std::array<std::pair<std::string_view, E>, N>& names,
                E& out, std::string_view source) {
  if (!doc.contains(member)) return;
  const eng::Json& v = doc[member];
  if (v.is_string()) {
    const std::string text = v.get<std::string>();
    for (const auto& [name, value] : names)
      if (name == text) {
        out = value;
        return;
      }
  }
  std::string choices;
  for (const auto& [name, value] : names) choices += (choices.empty() ? "" : ", ") + std::string(name);
  eng::Log::Warning("{}: \"{}\" must be one of {}; keeping \"{}\"", source, member, choices,
                    ServiceSettings::Name(out));
}

}  // namespace

std::string_view ServiceSettings::Name(eRewarded r) {
  for (const auto& [name, value] : kRewarded)
    if (value == r) return name;
  return "?";
}

std::string_view ServiceSettings::Name(eNetwork n) {
  for (const auto& [name, value] : kNetwork)
    if (value == n) return name;
  return "?";
}

ServiceSettings ServiceSettings::FromJson(const eng::Json& doc, std::string_view source) {
  ServiceSettings s;
  if (!doc.is_object()) {
    eng::Log::Warning("{}: service settings must be a JSON object; using the defaults", source);
    return s;
  }
  ReadChoice(doc, "rewarded", kRewarded, s.rewarded, source);
  ReadChoice(doc, "network", kNetwork, s.network, source);
  if (doc.contains("rewarded_seconds")) {
    const eng::Json& v = doc["rewarded_seconds"];
    // Both ends are allowed: 0.5 and 60 are taken, 0.4 or the string "30" is refused.
    if (v.is_number() && v.get<double>() >= 0.5 && v.get<double>() <= 60)
      s.rewarded_seconds = v.get<float>();
    else
      eng::Log::Warning("{}: \"rewarded_seconds\" must be a number from 0.5 to 60; keeping {}", source,
                        s.rewarded_seconds);
  }
  if (doc.contains("event_log")) {
    const eng::Json& v = doc["event_log"];
    if (v.is_string()) s.event_log = v.get<std::string>();
    else eng::Log::Warning("{}: \"event_log\" must be a file path", source);
  }
  if (doc.contains("haptics")) {
    const eng::Json& v = doc["haptics"];
    // Only a JSON boolean will do; 0 or 1 gets the warning.
    if (v.is_boolean()) s.haptics = v.get<bool>();
    else eng::Log::Warning("{}: \"haptics\" must be true or false", source);
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    // A member read above must also be listed here, or it is applied and still reported as
    // ignored.
    static constexpr std::string_view known[] = {"rewarded", "rewarded_seconds", "network", "event_log", "haptics"};
    if (std::find(std::begin(known), std::end(known), it.key()) == std::end(known))
      eng::Log::Warning("{}: unknown member \"{}\" ignored", source, it.key());
  }
  return s;
}

std::optional<ServiceSettings> ServiceSettings::LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened gives nullopt without a warning, broken JSON gives it with one.
  // Valid JSON that is not an object yields the defaults instead of nullopt.
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  eng::Json doc = eng::Json::parse(text.str(), nullptr, false);
  if (doc.is_discarded()) {
    eng::Log::Warning("{}: not JSON; service settings left at their defaults", file.string());
    return std::nullopt;
  }
  return FromJson(doc, file.string());
}

}  // namespace Orvane
