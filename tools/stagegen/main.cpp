// orvane-stagegen: makes the stage content (character, camera rig, skins,
// trails, effects, map objects, stage layouts) as documents, and renders
// previews of a stage with the character.
//
//   orvane-stagegen generate --out <dir> [--tables <stage_table.json>]
//   orvane-stagegen preview --assets <dir> [--assets <dir> ...] --stage <n> [--world <w>] [--env <e>]
//                          [--view run|title|end|wave] [--character <id>] [--weapon <id>] --out <file.png>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "tools/stagegen/generate.h"

namespace {

void Usage() {
  std::fputs(
      "orvane-stagegen generate --out DIR [--tables STAGE_TABLE.json]\n"
      "  writes the stage content documents under DIR\n"
      "orvane-stagegen preview --assets DIR [--assets DIR ...] --stage N [--world W] [--env E]\n"
      "                        [--view run|title|end|wave] [--character ID] [--weapon ID] --out FILE.png\n"
      "  renders a stage with the character offscreen\n",
      stderr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
    Usage();
    return argc < 2 ? 2 : 0;
  }
  const std::string command = argv[1];
  stagegen::Options o;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) {
        fmt::print(stderr, "{} needs a value\n", a);
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--out") o.out = next();
    else if (a == "--tables") o.tables = next();
    else if (a == "--assets") o.assets.push_back(next());
    else if (a == "--stage") o.stage = std::stoi(next());
    else if (a == "--world") o.world = std::stoi(next());
    else if (a == "--env") o.env = std::stoi(next());
    else if (a == "--view") o.view = next();
    else if (a == "--character") o.character = std::stoi(next());
    else if (a == "--weapon") o.weapon = std::stoi(next());
    else {
      fmt::print(stderr, "unknown option {}\n", a);
      Usage();
      return 2;
    }
  }
  eng::Log::SetLevel(std::getenv("STAGEGEN_DEBUG") ? eng::LogLevel::Debug : eng::LogLevel::Warning);
  if (command == "generate") return stagegen::Generate(o);
  if (command == "preview") return stagegen::Preview(o);
  Usage();
  return 2;
}
