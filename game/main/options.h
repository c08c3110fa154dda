#pragma once
// The command line of the game's executable.
#include <cstdint>
#include <filesystem>
#include <string>

#include "game/content/message/message_manager.h"

namespace Orvane::app {

struct Options {
  bool help = false;
  bool headless = false;
  // In a window: a line on standard output each time the screens change.
  bool traceScreens = false;
  int64_t frames = -1;   // -1: no frame limit
  uint32_t seed = 1;
  int32_t autoplay = -1;  // stages the bot plays; -1: as the mode wants
  std::filesystem::path report;
  std::filesystem::path screenshot;
  std::string screen = "title";
  std::filesystem::path dataDir;
  MessageManager::eLanguage language = MessageManager::eLanguage::JP;
  // Game seconds a stage may take before the bot gives it up.
  float stageSeconds = 150.0f;
};

// The options, or the reason they cannot be used.
bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
void PrintHelp();

}  // namespace Orvane::app
