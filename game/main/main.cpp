// The game's executable.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/app/app.h"
#include "engine/app/offscreen_platform.h"
#include "engine/app/sdl_platform.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/showcase.h"
#include "game/frame/part/part_manager.h"

namespace {

struct Options {
  bool headless = false;
  long frames = -1;  // -1: until the window closes (600 headless)
  unsigned seed = 1;
  std::string screenshot;
};

void PrintHelp() {
  std::puts(
      "orvane - a one-finger slash action game\n"
      "\n"
      "usage: orvane [--headless] [--frames N] [--seed S] [--screenshot FILE.png]\n"
      "\n"
      "  --headless          run without a window (the attract mode); chosen by\n"
      "                      itself when no window can be opened\n"
      "  --frames N          stop after N frames (headless default 600)\n"
      "  --seed S            seed of the random numbers (default 1)\n"
      "  --screenshot FILE   draw offscreen and write frame N (default 30) as PNG\n"
      "  --help              this text\n"
      "\n"
      "Exit status: 0 on success, 1 when a screenshot could not be written,\n"
      "2 on bad options.");
}

bool ParseNumber(const char* s, long& out) {
  char* end = nullptr;
  long v = std::strtol(s, &end, 10);
  if (!end || *end || v < 0) return false;
  out = v;
  return true;
}

// Until the start-up sequence arrives, the first scene is the part manager
// and a look at the renderer's stage.
void BuildFirstScene(unsigned seed) {
  Orvane::PartManager::instance();
  eng::ShowcaseOptions show;
  show.seed = seed;
  show.freezeEffects = false;
  eng::Showcase::Build(show);
}

int RunScreenshot(eng::World& world, const Options& o) {
  std::string why;
  auto platform = eng::OffscreenPlatform::Create(world, {}, &why);
  if (!platform) {
    std::fprintf(stderr, "orvane: cannot draw offscreen: %s\n", why.c_str());
    return 1;
  }
  BuildFirstScene(o.seed);
  long frame = o.frames >= 0 ? o.frames : 30;
  platform->CaptureAt(frame, o.screenshot);
  eng::App(world, *platform).Run(frame + 1);
  if (!platform->failures().empty()) {
    std::fprintf(stderr, "orvane: %s\n", platform->failures().front().c_str());
    return 1;
  }
  std::printf("orvane: wrote %s\n", o.screenshot.c_str());
  return 0;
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
    } else if (a == "--screenshot" && i + 1 < argc) {
      o.screenshot = argv[++i];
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
  if (!o.screenshot.empty()) return RunScreenshot(world, o);

  std::unique_ptr<eng::Platform> platform;
  if (!o.headless) {
    std::string why;
    platform = eng::SdlPlatform::Create(world, {}, &why);
    if (!platform) std::printf("orvane: no window (%s); running headless\n", why.c_str());
  }
  if (!platform) {
    platform = std::make_unique<eng::HeadlessPlatform>();
    if (o.frames < 0) o.frames = 600;
    std::printf("orvane: headless run of %ld frames (seed %u); the stages arrive with the start-up sequence\n",
                o.frames, o.seed);
  }
  BuildFirstScene(o.seed);
  eng::App app(world, *platform);
  long ran = long(app.Run(o.frames));
  if (platform->headless()) std::printf("orvane: %ld frames, %.2f s of game time\n", ran, double(eng::Time::time()));
  return 0;
}
