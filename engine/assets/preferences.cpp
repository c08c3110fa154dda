/*
 * Keeps named values in memory in front of one JSON file. Reads and changes first load the file if
 * that has not happened yet, and changes set a dirty flag that Save clears once the file is
 * written. SetFile and the destructor save pending changes, so a switch of file or the end of the
 * object does not drop them.
 */
#include "engine/assets/preferences.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/assets/data_folder.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {

Preferences::Preferences() : file_(UserDataFolder() / "prefs.json") {}

Preferences::~Preferences() {
  if (dirty_) Save();
}

Preferences& Preferences::current() { return World::current().service<Preferences>(); }

// The new file is not opened here; clearing the read flag leaves that to the next access.
void Preferences::SetFile(std::filesystem::path file) {
  if (dirty_) Save();
  file_ = std::move(file);
  values_.clear();
  read_ = false;
  dirty_ = false;
}

void Preferences::Read() {
  // Set before any early return, so a missing or unreadable file is tried once and not at each
  // lookup.
  read_ = true;
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  std::ifstream in(file_, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in) {
    Log::Warning("preferences: cannot read {}", file_.string());
    return;
  }
  Json doc = Json::parse(text.str(), nullptr, false);
  // Bad syntax gives a discarded value, which is not an object, so it takes the same path as a
  // document of the wrong shape.
  const Json* values = doc.is_object() && doc.contains("values") ? &doc["values"] : nullptr;
  if (!values || !values->is_object()) {
    std::filesystem::path bad = file_;
    bad += ".bad";
    std::filesystem::rename(file_, bad, ec);
    Log::Warning("preferences: {} is unreadable; kept as {}", file_.string(), bad.string());
    return;
  }
  // Each entry names its kind, as in "volume": {"float": 0.5}. An entry that fits no kind is
  // skipped and the rest are still read.
  for (const auto& [key, v] : values->items()) {
    if (v.is_object() && v.contains("int") && v["int"].is_number_integer()) {
      int64_t i = v["int"].get<int64_t>();
      // An integer outside 32 bits, such as 3000000000, falls through to the skip message instead
      // of being cut down.
      if (i >= INT32_MIN && i <= INT32_MAX) {
        values_[key] = int32_t(i);
        continue;
      }
    } else if (v.is_object() && v.contains("float") && v["float"].is_number()) {
      values_[key] = float(v["float"].get<double>());
      continue;
    } else if (v.is_object() && v.contains("string") && v["string"].is_string()) {
      values_[key] = v["string"].get<std::string>();
      continue;
    }
    Log::Debug("preferences: {}: entry \"{}\" skipped", file_.string(), key);
  }
}

template <class T>
T Preferences::Get(std::string_view key, T defaultValue) {
  if (!read_) Read();
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // Kinds are not converted: a stored int 3 asked for as a float gives the default.
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  return defaultValue;
}

void Preferences::Set(std::string_view key, Value v) {
  // Stored values must be in the map before a change, or Save would write a file without them.
  if (!read_) Read();
  auto it = values_.find(key);
  // An equal value leaves the file clean. Variants compare the kind too, so int 1 over float 1
  // counts as a change.
  if (it != values_.end() && it->second == v) return;
  if (it != values_.end()) it->second = std::move(v);
  else values_.emplace(std::string(key), std::move(v));
  dirty_ = true;
}

int32_t Preferences::GetInt(std::string_view key, int32_t d) { return Get<int32_t>(key, d); }
float Preferences::GetFloat(std::string_view key, float d) { return Get<float>(key, d); }
std::string Preferences::GetString(std::string_view key, std::string_view d) {
  return Get<std::string>(key, std::string(d));
}
void Preferences::SetInt(std::string_view key, int32_t v) { Set(key, v); }
void Preferences::SetFloat(std::string_view key, float v) { Set(key, v); }
void Preferences::SetString(std::string_view key, std::string_view v) { Set(key, std::string(v)); }

bool Preferences::HasKey(std::string_view key) {
  if (!read_) Read();
  return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(std::string_view key) {
  if (!read_) Read();
  if (auto it = values_.find(key); it != values_.end()) {
    values_.erase(it);
    dirty_ = true;
  }
}

void Preferences::DeleteAll() {
  // Reading first shows whether the file holds entries; if it does, the emptied map has to be
  // saved.
  if (!read_) Read();
  if (!values_.empty()) dirty_ = true;
  values_.clear();
}

bool Preferences::Save() {
  if (!dirty_) return true;
  Json values = Json::object();
  for (const auto& [key, v] : values_) {
    Json e = Json::object();
    // The kind is written beside the value, so a float 2 comes back as a float and not as an int.
    if (auto* i = std::get_if<int32_t>(&v)) e["int"] = *i;
    else if (auto* f = std::get_if<float>(&v)) e["float"] = FloatToJsonNumber(*f);
    else e["string"] = std::get<std::string>(v);
    values[key] = std::move(e);
  }
  Json doc = Json::object();
  doc["version"] = 1;
  doc["values"] = std::move(values);
  std::string error;
  // Text that is not valid UTF-8 gets replacement characters, where dump would otherwise throw. On
  // failure the dirty flag stays set.
  if (!WriteFileAtomic(file_, doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n", &error)) {
    Log::Error("preferences not saved: {}", error);
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace eng
