#pragma once
// Shared by the content tests: files, a scratch folder, and driving routines
// frame by frame in a test world.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <zip.h>

#include "engine/core/world.h"
#include "game/frame/routine/co.h"
#include "tests/support/read_file.h"
#include "tests/support/scratch_dir.h"

namespace Orvane::test {

using eng::test::ReadFile;

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::string Fixture(const std::string& relative) {
  return ReadFile(std::filesystem::path(ORVANE_FIXTURES_DIR) / relative);
}

using eng::test::ScratchDir;

constexpr float kFrame = 1.0f / 60.0f;

// Starts `routine` and runs frames until it ends; false when it is still
// running after `max_frames`.
inline bool RunToEnd(eng::World& world, Routine routine, int max_frames = 600) {
  Co::Run(routine);
  for (int i = 0; i < max_frames && Co::IsRun(routine); ++i) world.Frame(kFrame);
  return !Co::IsRun(routine);
}

// A bundle file of the given entries.
inline void WriteBundle(const std::filesystem::path& file, const std::map<std::string, std::string>& entries) {
  std::filesystem::create_directories(file.parent_path());
  int err = 0;
  zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(z, nullptr);
  for (const auto& [name, bytes] : entries) {
    zip_source_t* s = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
    ASSERT_GE(zip_file_add(z, name.c_str(), s, 0), 0);
  }
  ASSERT_EQ(zip_close(z), 0);
}

}  // namespace Orvane::test
