#pragma once
// The user's private data folder, and writing files there without ever
// leaving a half-written one behind.
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// $XDG_DATA_HOME/orvane when that is an absolute path, else
// $HOME/.local/share/orvane, else ./orvane-data (with a warning).
std::filesystem::path UserDataFolder();

// Writes `bytes` to `file` atomically: a temporary file in the same folder is
// written, flushed to disk and renamed over the target, so a reader sees the
// old file or the new one, never a mix. Creates missing folders; the new file
// is readable by its owner only. On failure the target is untouched and
// `error` (when given) says why.
bool WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr);

}  // namespace eng
