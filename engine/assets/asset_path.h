#pragma once
// Logical asset paths: "AssetBundles/InApp/Parameter/stage_table". They name
// assets, never files directly, so they are checked before they reach the
// file system: a path from content must not climb out of the asset tree.
#include <optional>
#include <string>
#include <string_view>

namespace eng::AssetPath {

// The path with forward slashes and no leading, trailing or doubled slashes;
// nothing when it is absolute or has "." or ".." components or a NUL byte.
// The empty path (the whole tree) is allowed.
std::optional<std::string> Normalize(std::string_view path);

// "a/b/c" -> "c"; "c" -> "c".
std::string_view FileName(std::string_view path);
// "a/b/c" -> "a/b"; "c" -> "".
std::string_view Parent(std::string_view path);
// "a/b" + "c" -> "a/b/c"; "" + "c" -> "c".
std::string Join(std::string_view folder, std::string_view name);

// ASCII case-insensitive comparisons, for extensions and bundle entry names.
bool EqualsNoCase(std::string_view a, std::string_view b);
bool EndsWithNoCase(std::string_view s, std::string_view suffix);
std::string ToLower(std::string_view s);

}  // namespace eng::AssetPath
