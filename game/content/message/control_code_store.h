#pragma once
// Placeholders in message texts: "[%" + four characters that read as a
// number + "]", so "[%0001]" stands for code 1. A store maps code numbers to
// the texts that replace them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

class ControlCodeStore {
 public:
  struct Info {
    int32_t _code_id = 0;
    std::string _message;
  };

  // The pattern, as a regular expression: "[%", any one character, three
  // decimal digits, "]".
  static constexpr std::string_view CTRL_CODE_REGEX = "\\[%.[0-9]{3}]";

  // Replaces any entry with the same id.
  void Add(int32_t id, std::string message);
  // The first entry with that id.
  void Remove(int32_t id);
  void Clear() { _control_codes.clear(); }
  const std::vector<Info>& codes() const { return _control_codes; }
  const Info* Find(int32_t id) const;

  // A replacement that would make the text longer than this is not made
  // (the placeholder stays, with a warning).
  static constexpr std::size_t kMaxTextBytes = 64 * 1024;

  // Every placeholder of `message` whose code is in the store is replaced
  // (all its occurrences) by the code's text; with `is_delete_control_code`
  // each code used is removed. Placeholders without an entry stay.
  std::string Replace(std::string message, bool is_delete_control_code);

 private:
  std::vector<Info> _control_codes;
};

}  // namespace Orvane
