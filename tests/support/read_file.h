#pragma once
// A whole file read into a string, for the tests that compare or parse what
// was written. A file that cannot be opened fails the test that asked (and
// reads as empty), so that a wrong path never passes for an empty file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/json.h"

namespace eng::test {

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "cannot open " << path.string();
    return {};
  }
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A JSON document read whole; a discarded value (and a failure) when the file
// cannot be opened or is not JSON.
inline Json ReadJson(const std::filesystem::path& path) {
  Json doc = Json::parse(ReadFile(path), nullptr, false);
  EXPECT_FALSE(doc.is_discarded()) << path.string() << " is not JSON";
  return doc;
}

}  // namespace eng::test
