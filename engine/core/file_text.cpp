#include "engine/core/file_text.h"

#include <cstdio>
#include <memory>

namespace eng {

bool ReadWholeFile(const std::filesystem::path& file, std::string& out) {
  // A folder opens like a file on some systems and reads as nothing.
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) return false;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(file.c_str(), "rb"), &std::fclose);
  if (!f) return false;
  // The size is asked of the open file rather than of the path, so a file
  // replaced in between is still read whole; a file that grows meanwhile is
  // read on to its end.
  std::string text;
  if (std::fseek(f.get(), 0, SEEK_END) == 0) {
    const long size = std::ftell(f.get());
    if (size > 0) text.resize(size_t(size));
    if (std::fseek(f.get(), 0, SEEK_SET) != 0) return false;
  }
  size_t got = text.empty() ? 0 : std::fread(text.data(), 1, text.size(), f.get());
  if (got < text.size()) {
    if (std::ferror(f.get())) return false;
    text.resize(got);  // shrank while it was read
  } else {
    char chunk[4096];
    while (size_t n = std::fread(chunk, 1, sizeof chunk, f.get())) text.append(chunk, n);
    if (std::ferror(f.get())) return false;
  }
  out = std::move(text);
  return true;
}

}  // namespace eng
