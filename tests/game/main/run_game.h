#pragma once
// Runs the built game as a separate process, without a shell, and collects
// what it printed and how it ended.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"

namespace Orvane::gametest {

struct GameRun {
  int status = -1;  // exit status; -1 when it was killed or did not start
  bool timedOut = false;
  std::string out;  // standard output and error, interleaved
};

GameRun RunGame(const std::vector<std::string>& args, int timeout_seconds = 100);

using eng::test::ScratchDir;

std::string ReadText(const std::filesystem::path& file);

}  // namespace Orvane::gametest
