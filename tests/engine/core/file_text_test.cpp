/*
 * Writes files byte for byte into a scratch directory and reads them back through ReadWholeFile. A
 * successful read must replace the caller's string with exactly the stored bytes, and a failed one
 * must return false and leave the string as it was.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/file_text.h"
#include "tests/support/scratch_dir.h"

namespace {
void Write(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  ASSERT_TRUE(out.good()) << file;
}

// The i / 7 term breaks the 256-byte cycle that i * 131 alone would have, so a repeated or
// misplaced block shows up. For i = 7 the sum is 917 + 1 = 918, stored as 150.
std::string Pattern(size_t size) {
  std::string s(size, '\0');
  for (size_t i = 0; i < size; ++i) s[i] = char((i * 131 + i / 7) & 0xff);
  return s;
}

TEST(ReadWholeFile, ReadsEveryByteAsStored) {
  eng::test::ScratchDir dir("file-text");
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"text with line ends of both kinds", "{\"a\": 1}\r\n{\"b\": 2}\n"},
      {"zero bytes and high bytes", std::string("a\0b\xff\xfe\0", 6)},
      // Several times any buffer a read goes through.
      {"large", Pattern(3 * 1024 * 1024 + 17)},
  };
  for (const Case& c : cases) {
    const auto file = dir.path() / "f.bin";
    Write(file, c.bytes);
    // Starts non-empty so that the empty file proves old content is replaced, not appended to.
    std::string got = "left over";
    ASSERT_TRUE(eng::ReadWholeFile(file, got)) << c.name;
    EXPECT_EQ(got.size(), c.bytes.size()) << c.name;
    EXPECT_TRUE(got == c.bytes) << c.name;
  }
}

TEST(ReadWholeFile, WhatCannotBeReadLeavesTheOutputAlone) {
  eng::test::ScratchDir dir("file-text");
  // The second path is the scratch directory itself, which exists but is no file.
  for (const auto& path : {dir.path() / "missing.json", dir.path()}) {
    std::string got = "kept";
    EXPECT_FALSE(eng::ReadWholeFile(path, got)) << path;
    EXPECT_EQ(got, "kept") << path;
  }
}
}  // namespace
