// The game's executable: the window, the headless attract mode, the
// autoplay report and offscreen screenshots (see --help).
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "engine/app/allocator_tuning.h"
#include "engine/app/app.h"
#include "engine/app/offscreen_platform.h"
#include "engine/app/sdl_platform.h"
#include "engine/assets/data_folder.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/content/save/save_data_holder.h"
#include "game/cutting/mesh_slicer.h"
#include "game/main/options.h"
#include "game/main/screen_trace.h"
#include "game/main/screens.h"
#include "game/startup/autoplay/auto_player.h"
#include "game/startup/autoplay/stage_report.h"
#include "game/startup/game_setup.h"

namespace {

using Orvane::app::Options;

// The signal handlers only set this flag and the run reads it between steps, so Ctrl-C ends a
// headless run the ordinary way, with its totals printed and its report written.
std::atomic<bool> g_stop{false};
void OnSignal(int) { g_stop = true; }

Orvane::GameOptions ContentOptions(const Options& o) {
  Orvane::GameOptions g;
  g.assets = ORVANE_ASSETS_DIR;
  g.generatedAssets = ORVANE_GENERATED_ASSETS;
  g.streamingAssets = ORVANE_STREAMING_ASSETS;
  g.dataDir = o.dataDir;
  g.language = o.language;
  return g;
}

Orvane::AutoPlayOptions BotOptions(const Options& o) {
  Orvane::AutoPlayOptions b;
  b.stages = o.autoplay;
  b.seed = o.seed;
  b.stageSeconds = o.stageSeconds;
  return b;
}

std::filesystem::path SaveFile() { return Orvane::SaveDataBase::GetFilePath(Orvane::SaveDataHolder::SYSTEM_FILE); }

// The coins the save file on disk holds, or -1 when it cannot be read back.
int32_t CoinsInSave() {
  std::ifstream in(SaveFile(), std::ios::binary);
  if (!in) return -1;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto data = Orvane::SaveDataBase::Decode<Orvane::SystemSaveData>(text);
  return data ? data->coin_num : -1;
}

// Runs after the last frame, as it joins the bot's records with the coins read back from disk. An
// unreadable save puts -1 in coins_in_save and does not fail the report; only a failed write
// returns false.
bool WriteReport(const Options& o, const Orvane::AutoPlayer& bot) {
  Orvane::StageReport report;
  report.seed = o.seed;
  report.stages = bot.records();
  report.coins_in_save = CoinsInSave();
  report.save_file = SaveFile().string();
  std::string why;
  if (!eng::WriteFileAtomic(o.report, report.ToJson().dump(2) + "\n", &why)) {
    std::fprintf(stderr, "orvane: cannot write the report %s: %s\n", o.report.string().c_str(), why.c_str());
    return false;
  }
  std::printf("orvane: report written to %s\n", o.report.string().c_str());
  return true;
}

// The bot's runs go by game time alone: every cut is waited for in the frame
// it was asked in, however slow the cutting threads are on a loaded machine.
void PlayTheSameEachTime() { Orvane::MeshSlicer::SetLeastResultWait(5000.0f); }

// Headless: the bot plays, one line per stage.
int RunHeadless(eng::World& world, const Options& o) {
  // Nobody listens to a run without a window; a sound device would only
  // print its complaints (unless the caller chose an output).
  setenv("ALSOFT_DRIVERS", "null", 0);
  // With a last argument of 0 setenv fills in only a missing variable: a run started with
  // SDL_AUDIODRIVER=disk keeps disk.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  PlayTheSameEachTime();
  Orvane::AutoPlayOptions b = BotOptions(o);
  // Taken before the platform and the first scene exist, so the milliseconds printed at the title
  // include building them.
  const auto started = std::chrono::steady_clock::now();
  b.onTitle = [started](int64_t frame) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    std::printf("orvane: title reached after %lld frames (%lld ms)\n", static_cast<long long>(frame),
                static_cast<long long>(ms.count()));
    std::fflush(stdout);
  };
  b.onStage = [](const Orvane::StageRecord& r) {
    std::printf("%s\n", Orvane::StageReport::Line(r).c_str());
    std::fflush(stdout);
  };
  Orvane::AutoPlayer bot(b);
  eng::HeadlessPlatform platform(1.0f / 60.0f);
  eng::App app(world, platform);
  // The script holds bot and app by reference, so both must outlive app.Run. The quit test follows
  // the bot's step, so a bot that has just finished asks for the end at once.
  platform.SetScript([&](eng::World& w, int64_t) {
    bot.Step(w);
    if (bot.finished() || g_stop) app.RequestQuit();
  });
  if (o.autoplay < 0)
    std::printf("orvane: attract mode (seed %u): the bot plays until stopped (Ctrl-C)\n", o.seed);
  else
    std::printf("orvane: the bot plays %d stage%s (seed %u)\n", o.autoplay, o.autoplay == 1 ? "" : "s", o.seed);
  std::fflush(stdout);
  Orvane::GameSetup::BuildFirstScene();
  const int64_t ran = app.Run(o.frames);

  const auto& records = bot.records();
  int won = 0;
  for (const auto& r : records) won += r.won ? 1 : 0;
  std::printf("orvane: %zu stage%s played, %d won, %lld frames\n", records.size(), records.size() == 1 ? "" : "s", won,
              static_cast<long long>(ran));
  // A failure of the bot is reported first. Too few stages count as an error only when a number
  // was asked for and nobody stopped the run: with --autoplay 5, two stages played within the
  // frame limit give 1, but two stages and then Ctrl-C give 0.
  int status = 0;
  if (!bot.failure().empty()) {
    std::fprintf(stderr, "orvane: the bot stopped: %s\n", bot.failure().c_str());
    status = 1;
  } else if (o.autoplay > 0 && int32_t(records.size()) < o.autoplay && !g_stop) {
    std::fprintf(stderr, "orvane: only %zu of %d stages were played within %lld frames\n", records.size(), o.autoplay,
                 static_cast<long long>(ran));
    status = 1;
  }
  // The report is written even after a failed run, and writing it well does not clear a status of
  // 1.
  if (!o.report.empty() && !WriteReport(o, bot)) status = 1;
  return status;
}

int RunScreenshot(eng::World& world, const Options& o) {
  std::string why;
  auto platform = eng::OffscreenPlatform::Create(world, {}, &why);
  if (!platform) {
    std::fprintf(stderr, "orvane: cannot draw offscreen: %s\n", why.c_str());
    return 1;
  }
  PlayTheSameEachTime();
  Orvane::AutoPlayOptions b = BotOptions(o);
  b.stages = -1;
  Orvane::AutoPlayer bot(b);
  Orvane::app::ScreenDriver driver(o.screen, bot);
  eng::App app(world, *platform);
  bool captured = false;
  platform->SetScript([&](eng::World& w, int64_t) {
    // The bot steps before the driver, so the driver judges the screen with this step's moves
    // made. Once captured is set the driver is no longer asked, and a single picture is requested.
    bot.Step(w);
    if (!captured && driver.Step(w)) {
      captured = true;
      platform->CaptureAt(platform->framesPresented(), o.screenshot.string());
    }
    if (bot.finished() || g_stop) app.RequestQuit();
  });
  // Without --frames the run below is limited to 60 * 300 = 18000 frames, so a screen that is
  // never reached cannot keep the program going for ever.
  Orvane::GameSetup::BuildFirstScene();
  // Long enough to play a stage to its result.
  app.Run(o.frames > 0 ? o.frames : 60 * 300);
  // The flag says only that the screen was reached and a picture asked for. Trouble in making the
  // picture shows up in the platform's failures, hence the second test.
  if (!captured) {
    std::fprintf(stderr, "orvane: the game never reached the screen \"%s\"%s%s\n", o.screen.c_str(),
                 bot.failure().empty() ? "" : ": ", bot.failure().c_str());
    return 1;
  }
  if (!platform->failures().empty()) {
    std::fprintf(stderr, "orvane: %s\n", platform->failures().front().c_str());
    return 1;
  }
  std::printf("orvane: wrote %s (%s)\n", o.screenshot.string().c_str(), o.screen.c_str());
  return 0;
}

// The game in its window until it is closed, Ctrl-C or SIGTERM (our own
// handlers replace SDL's, which would have turned them into a quit event), or
// --frames.
int RunWindow(eng::World& world, eng::SdlPlatform& platform, const Options& o) {
  std::printf("orvane: window %d x %d, %s\n", world.screen().width, world.screen().height,
              platform.glVersion().c_str());
  std::fflush(stdout);
  Orvane::app::ScreenTrace trace;
  Orvane::GameSetup::BuildFirstScene();
  eng::App app(world, platform);
  // With --frames 600, n runs from 0 to 599; the default of -1 makes the middle test true for
  // good. The trace comes after the step, so it sees the state which that frame left behind.
  for (int64_t n = 0; !g_stop && (o.frames < 0 || n < o.frames); ++n) {
    if (!app.Step()) break;
    if (o.traceScreens) trace.Step(world);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  eng::LimitAllocatorArenas();
  Options o;
  std::string error;
  if (!Orvane::app::ParseOptions(argc, argv, o, error)) {
    std::fprintf(stderr, "orvane: %s (see --help)\n", error.c_str());
    return 2;
  }
  if (o.help) {
    Orvane::app::PrintHelp();
    return 0;
  }
  // SDL puts in its own handlers only where the default ones still stand, so these are set before
  // the window is created.
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  eng::World world;
  // Seeded before any scene is built, so that the first random number drawn already depends on
  // --seed. The bot gets the same seed through BotOptions.
  world.random().Seed(o.seed);
  Orvane::GameSetup::Configure(ContentOptions(o));
  // A screenshot goes before the other modes, so --headless changes nothing beside it. A stage
  // count needs no --headless, as it leads to the run without a window by itself.
  if (!o.screenshot.empty()) return RunScreenshot(world, o);
  if (o.headless || o.autoplay > 0) return RunHeadless(world, o);

  std::string why;
  auto platform = eng::SdlPlatform::Create(world, {}, &why);
  if (!platform) {
    // A missing display is no error: the bot plays instead, and as a stage count was dealt with
    // above, it goes on until stopped or until --frames runs out.
    std::printf("orvane: no window (%s); running the attract mode\n", why.c_str());
    return RunHeadless(world, o);
  }
  return RunWindow(world, *platform, o);
}
