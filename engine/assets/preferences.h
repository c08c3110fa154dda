#pragma once
// Stored preferences: small named values (numbers and texts) that outlive a
// run, kept in one file in the user's data folder (prefs.json). The file is
// read on first use and written atomically by Save(), and once more when the
// world ends if anything changed since. A value read as another kind than it
// was stored gives the default. An unreadable file is set aside as
// prefs.json.bad rather than overwritten, and play goes on with no values.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

class Preferences {
 public:
  Preferences();
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // The preferences of the current world.
  static Preferences& current();

  // Another file (tests, a second profile): unsaved changes go to the old file first.
  void SetFile(std::filesystem::path file);
  const std::filesystem::path& file() const { return file_; }

  int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
  float GetFloat(std::string_view key, float defaultValue = 0.0f);
  std::string GetString(std::string_view key, std::string_view defaultValue = {});
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the file when something changed; false (with a message) when it
  // could not be written, in which case the values stay and a later Save tries again.
  bool Save();

 private:
  using Value = std::variant<int32_t, float, std::string>;
  void Read();
  template <class T>
  T Get(std::string_view key, T defaultValue);
  void Set(std::string_view key, Value v);

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  bool read_ = false;
  bool dirty_ = false;
};

}  // namespace eng
