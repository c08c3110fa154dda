#pragma once
// A fresh folder of a test's own under the system's temporary folder,
// removed with everything in it when the object goes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace eng::test {

class ScratchDir {
 public:
  // The folder is named `prefix` and six random characters.
  explicit ScratchDir(const std::string& prefix = "orvane-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()))
      path_ = pattern;
    else
      ADD_FAILURE() << "cannot make a scratch folder " << pattern << ": " << std::strerror(errno);
  }
  ~ScratchDir() {
    if (path_.empty()) return;
    std::error_code ec;
    // A test may have taken its own rights to the folder away to see a write refused.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  // Empty when the folder could not be made (the test has failed then).
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace eng::test
