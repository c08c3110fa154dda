/*
 * Declares the generator's two entry points, Generate and Preview, which share one Options struct;
 * Generate itself reads just out and tables.
 */
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace stagegen {

struct Options {
  std::filesystem::path out;
  std::filesystem::path tables;
  std::vector<std::filesystem::path> assets;
  int stage = 1;
  int world = -1;  // the stage's own world when -1
  int env = 1;
  std::string view = "run";
  int character = 1;
  int weapon = 1;
};

int Generate(const Options& o);
int Preview(const Options& o);

}  // namespace stagegen
