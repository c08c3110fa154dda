#pragma once
// Whole files read in one call. Streams copied a character at a time
// (istreambuf_iterator, `out << in.rdbuf()`) cost seconds in the browser
// build, where every prefab and mesh of the content is read at start-up.
#include <filesystem>
#include <string>

namespace eng {

// The bytes of `file` into `out`, exactly as stored. False (and `out` left
// as it was) when the file cannot be opened or read to its end.
bool ReadWholeFile(const std::filesystem::path& file, std::string& out);

}  // namespace eng
