#include "game/content/message/control_code_store.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/content/utf8.h"

namespace Orvane {
namespace {

struct Match {
  std::string text;
  std::string number;  // the four characters after "[%"
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The placeholders of `s` in order, as a regular-expression scan would find
// them: a match resumes the scan after itself, a miss one character on.
std::vector<Match> FindCodes(std::string_view s) {
  std::vector<Match> out;
  std::size_t i = 0;
  while (i + 1 < s.size()) {
    if (s[i] == '[' && s[i + 1] == '%' && i + 2 < s.size()) {
      // "." is one character (not a line feed), which may take several bytes.
      const std::size_t any = std::max<std::size_t>(1, Utf8::SequenceLength(static_cast<unsigned char>(s[i + 2])));
      const std::size_t digits = i + 2 + any;
      if (s[i + 2] != '\n' && digits + 4 <= s.size() && IsDigit(s[digits]) && IsDigit(s[digits + 1]) &&
          IsDigit(s[digits + 2]) && s[digits + 3] == ']') {
        out.push_back({std::string(s.substr(i, digits + 4 - i)), std::string(s.substr(i + 2, any + 3))});
        i = digits + 4;
        continue;
      }
    }
    ++i;
  }
  return out;
}

// A code number: digits with an optional sign, as the four characters allow.
bool ReadNumber(std::string_view s, int32_t& out) {
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return false;
  int32_t v = 0;
  for (char c : s) {
    if (!IsDigit(c)) return false;
    v = v * 10 + (c - '0');
  }
  out = negative ? -v : v;
  return true;
}

std::size_t CountOf(std::string_view s, std::string_view what) {
  std::size_t n = 0;
  for (std::size_t at = s.find(what); at != std::string_view::npos; at = s.find(what, at + what.size())) ++n;
  return n;
}

void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  std::string out;
  std::size_t start = 0;
  for (std::size_t at; (at = s.find(from, start)) != std::string::npos; start = at + from.size()) {
    out.append(s, start, at - start);
    out.append(to);
  }
  out.append(s, start, std::string::npos);
  s = std::move(out);
}

}  // namespace

void ControlCodeStore::Add(int32_t id, std::string message) {
  std::erase_if(_control_codes, [id](const Info& i) { return i._code_id == id; });
  _control_codes.push_back({id, std::move(message)});
}

void ControlCodeStore::Remove(int32_t id) {
  const auto it = std::find_if(_control_codes.begin(), _control_codes.end(), [id](const Info& i) { return i._code_id == id; });
  if (it != _control_codes.end()) _control_codes.erase(it);
}

const ControlCodeStore::Info* ControlCodeStore::Find(int32_t id) const {
  for (const auto& i : _control_codes)
    if (i._code_id == id) return &i;
  return nullptr;
}

std::string ControlCodeStore::Replace(std::string message, bool is_delete_control_code) {
  for (const Match& m : FindCodes(message)) {
    int32_t id = 0;
    if (!ReadNumber(m.number, id)) continue;
    const Info* info = Find(id);
    if (!info) continue;
    // A text that names a long code many times, or codes whose texts hold
    // further codes, would otherwise grow without bound.
    const std::size_t count = CountOf(message, m.text);
    if (info->_message.size() > m.text.size() &&
        (info->_message.size() - m.text.size()) * count > kMaxTextBytes - std::min(message.size(), kMaxTextBytes)) {
      eng::Log::Warning("message: code {} left in place: the text would pass {} bytes", id, kMaxTextBytes);
      continue;
    }
    // Copied first: removing the entry frees its text.
    const std::string replacement = info->_message;
    ReplaceAll(message, m.text, replacement);
    if (is_delete_control_code) Remove(id);
  }
  return message;
}

}  // namespace Orvane
