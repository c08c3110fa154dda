#pragma once
// A throw-away resources tree for each test, and zip bundles written on the spot.
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/core/world.h"
#include "tests/support/scratch_dir.h"

namespace assettest {

using TempDir = eng::test::ScratchDir;

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes a zip archive of (entry name, bytes) pairs.
inline void WriteZip(const std::filesystem::path& file, const std::vector<std::pair<std::string, std::string>>& entries) {
  std::filesystem::create_directories(file.parent_path());
  int err = 0;
  zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(z, nullptr);
  // libzip reads the data when the archive is closed.
  for (const auto& [name, bytes] : entries) {
    if (!name.empty() && name.back() == '/') {
      ASSERT_GE(zip_dir_add(z, name.c_str(), ZIP_FL_ENC_UTF_8), 0);
      continue;
    }
    zip_source_t* s = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
    ASSERT_GE(zip_file_add(z, name.c_str(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8), 0);
  }
  ASSERT_EQ(zip_close(z), 0);
}

// A world whose asset layer reads a temporary resources tree.
class AssetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::AssetSettings s;
    s.resourcesRoot = dir.path() / "assets";
    s.asyncAssetsPerFrame = 2;
    eng::Assets::current().Configure(s);
  }
  // Writes a file below the resources root; the tree is listed again on next use.
  void Put(const std::string& rel, const std::string& bytes) {
    WriteFile(root() / rel, bytes);
    eng::Assets::current().resources().Refresh();
  }
  std::filesystem::path root() const { return dir.path() / "assets"; }
  std::filesystem::path streaming() const { return root() / "StreamingAssets"; }
  void Frame() { world.Frame(1.0f / 60.0f); }

  TempDir dir;
  eng::World world;
};

}  // namespace assettest
