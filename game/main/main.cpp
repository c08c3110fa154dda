// The game's executable.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

struct Options {
  bool headless = false;
  long frames = 600;
  unsigned seed = 1;
};

void PrintHelp() {
  std::puts(
      "orvane - a one-finger slash action game\n"
      "\n"
      "usage: orvane [--headless] [--frames N] [--seed S]\n"
      "\n"
      "  --headless   run without a window (the attract mode); chosen by itself\n"
      "               when there is no display\n"
      "  --frames N   stop after N frames (headless only; default 600)\n"
      "  --seed S     seed of the random numbers (default 1)\n"
      "  --help       this text");
}

bool ParseNumber(const char* s, long& out) {
  char* end = nullptr;
  long v = std::strtol(s, &end, 10);
  if (!end || *end || v < 0) return false;
  out = v;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    long n = 0;
    if (a == "--help" || a == "-h") {
      PrintHelp();
      return 0;
    } else if (a == "--headless") {
      o.headless = true;
    } else if ((a == "--frames" || a == "--seed") && i + 1 < argc && ParseNumber(argv[i + 1], n)) {
      if (a == "--frames") o.frames = n;
      else o.seed = unsigned(n);
      ++i;
    } else {
      std::fprintf(stderr, "orvane: unknown or incomplete option '%s' (see --help)\n", a.c_str());
      return 2;
    }
  }

  eng::World world;
  world.random().Seed(o.seed);
  eng::HeadlessPlatform platform;
  eng::App app(world, platform);
  std::printf("orvane: headless run, empty first scene, %ld frames (seed %u)\n", o.frames, o.seed);
  long ran = long(app.Run(o.frames));
  std::printf("orvane: %ld frames, %.2f s of game time\n", ran, double(eng::Time::time()));
  return 0;
}
