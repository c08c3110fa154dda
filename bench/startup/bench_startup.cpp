// The whole game, headless: launch to the title, frames per second of play
// with logic only and drawn offscreen at 540 × 960, and the resident memory
// after 50 autoplayed stages (with how much it grew over the last 40, which
// should be next to nothing: every stage gives back what it took). The
// memory is measured first, before the other games of this process.
//
// Each run starts from an empty save in a scratch folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/app/app.h"
#include "engine/app/offscreen_platform.h"
#include "engine/core/world.h"
#include "game/startup/autoplay/auto_player.h"
#include "game/startup/game_setup.h"

namespace {

namespace fs = std::filesystem;

struct Scratch {
  fs::path path;
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "orvane-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

Orvane::GameOptions Content(const fs::path& data) {
  Orvane::GameOptions g;
  g.assets = ORVANE_ASSETS_DIR;
  g.generatedAssets = ORVANE_GENERATED_ASSETS;
  g.streamingAssets = ORVANE_STREAMING_ASSETS;
  g.dataDir = data;
  return g;
}

double ResidentMB() {
  std::ifstream in("/proc/self/statm");
  long pages = 0, resident = 0;
  in >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// One game in its own world, driven by the bot on the given platform.
struct Game {
  Scratch data;
  eng::World world;
  std::unique_ptr<Orvane::AutoPlayer> bot;

  explicit Game(int32_t stages, std::function<void(const Orvane::StageRecord&)> on_stage = {}) {
    world.random().Seed(7);
    Orvane::GameSetup::Configure(Content(data.path));
    Orvane::AutoPlayOptions o;
    o.stages = stages;
    o.seed = 7;
    o.onStage = std::move(on_stage);
    bot = std::make_unique<Orvane::AutoPlayer>(o);
    Orvane::GameSetup::BuildFirstScene();
  }
  // Frames until `done`, at most `limit`; how many ran.
  int64_t Run(eng::Platform& platform, const std::function<bool()>& done, int64_t limit) {
    eng::App app(world, platform);
    int64_t n = 0;
    while (n < limit && !done() && app.Step()) ++n;
    return n;
  }
  eng::HeadlessPlatform Headless() {
    return eng::HeadlessPlatform(1.0f / 60.0f, [this](eng::World& w, int64_t) { bot->Step(w); });
  }
};

bool AtTitle(const Orvane::AutoPlayer& bot) { return bot.phase() != Orvane::AutoPlayer::ePhase::StartUp; }

// First, so that what the others leave behind in this process is not counted.
void BM_MemoryOver50Stages(benchmark::State& state) {
  double after10 = 0, after50 = 0;
  int32_t played = 0;
  for (auto _ : state) {
    Game game(50, [&](const Orvane::StageRecord&) {
      ++played;
      if (played == 10) after10 = ResidentMB();
    });
    auto platform = game.Headless();
    game.Run(platform, [&] { return game.bot->finished(); }, 60LL * 60 * 60 * 2);
    after50 = ResidentMB();
  }
  state.counters["stages"] = double(played);
  state.counters["rss_MB"] = after50;
  if (played >= 10) state.counters["growth_10_to_50_MB"] = after50 - after10;
  else state.SkipWithError("fewer than 10 stages were played");
}
BENCHMARK(BM_MemoryOver50Stages)->Unit(benchmark::kSecond)->Iterations(1);

void BM_LaunchToTitle(benchmark::State& state) {
  int64_t frames = 0;
  for (auto _ : state) {
    Game game(1);
    auto platform = game.Headless();
    frames = game.Run(platform, [&] { return AtTitle(*game.bot); }, 60 * 60);
  }
  state.counters["frames"] = double(frames);
}
BENCHMARK(BM_LaunchToTitle)->Unit(benchmark::kMillisecond)->Iterations(3);

// Logic only: frames of play a second, from the first tap on the title.
void BM_HeadlessPlay(benchmark::State& state) {
  Game game(-1);
  auto platform = game.Headless();
  game.Run(platform, [&] { return game.bot->phase() == Orvane::AutoPlayer::ePhase::Playing; }, 60 * 60);
  eng::App app(game.world, platform);
  int64_t frames = 0;
  for (auto _ : state) {
    app.Step();
    ++frames;
  }
  state.counters["fps"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessPlay)->Unit(benchmark::kMillisecond)->Iterations(1800);

void BM_OffscreenPlay(benchmark::State& state) {
  Game game(-1);
  std::string why;
  auto platform = eng::OffscreenPlatform::Create(game.world, {}, &why);
  if (!platform) {
    state.SkipWithError(("no offscreen GL: " + why).c_str());
    return;
  }
  platform->SetScript([&](eng::World& w, int64_t) { game.bot->Step(w); });
  game.Run(*platform, [&] { return game.bot->phase() == Orvane::AutoPlayer::ePhase::Playing; }, 60 * 60);
  eng::App app(game.world, *platform);
  int64_t frames = 0;
  for (auto _ : state) {
    app.Step();
    ++frames;
  }
  state.counters["fps"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OffscreenPlay)->Unit(benchmark::kMillisecond)->Iterations(600);


}  // namespace

BENCHMARK_MAIN();
