/*
 * Checks, splits and compares slash-separated paths purely as strings, without asking the file
 * system. Normalize turns backslashes into the single forward slashes that FileName, Parent and
 * Join work with, so paths from outside go through it first.
 */
#include "engine/assets/asset_path.h"

#include <cctype>

namespace eng::AssetPath {

std::optional<std::string> Normalize(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  if (!path.empty() && (path.front() == '/' || path.front() == '\\')) return std::nullopt;
  // Looks only at the second character, so "c:x" is refused even without a slash.
  if (path.size() >= 2 && path[1] == ':') return std::nullopt;  // a drive letter
  size_t i = 0;
  while (i < path.size()) {
    size_t j = i;
    while (j < path.size() && path[j] != '/' && path[j] != '\\') ++j;
    std::string_view part = path.substr(i, j - i);
    // Refused rather than resolved: "a/../b" gives nothing, not "b".
    if (part == "." || part == "..") return std::nullopt;
    if (part.find('\0') != std::string_view::npos) return std::nullopt;
    // Empty parts come from doubled or trailing separators; dropping them turns "a//b/" into
    // "a/b".
    if (!part.empty()) {
      if (!out.empty()) out += '/';
      out += part;
    }
    i = j + 1;
  }
  return out;
}

std::string_view FileName(std::string_view path) {
  size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view Parent(std::string_view path) {
  size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

std::string Join(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  std::string s(folder);
  s += '/';
  s += name;
  return s;
}

// The casts to unsigned char matter: std::tolower is undefined for negative values, which bytes
// above 127 can have as plain char.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool EndsWithNoCase(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && EqualsNoCase(s.substr(s.size() - suffix.size()), suffix);
}

std::string ToLower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace eng::AssetPath
