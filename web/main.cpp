// The game in a browser. The page (page/orvane-page.js) has mounted the save
// folder from the browser's storage and preloaded the content before main
// runs; main sets the game up on SDL's WebGL 2 canvas and hands the frame
// loop to the browser.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/app/app.h"
#include "engine/app/sdl_platform.h"
#include "engine/app/web_loop.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/startup/game_setup.h"
#include "web/error_check.h"
#include "web/web_probe.h"

namespace {

eng::World* g_world = nullptr;
std::string g_probe;

// Where the page keeps things; the same names are in page/orvane-page.js.
constexpr const char* kContent = "/content";
constexpr const char* kSaveFolder = "/persistent/orvane";

Orvane::MessageManager::eLanguage PageLanguage() {
  // The page says "US" or "JP" (its address's ?lang=, else the browser's language).
  const int japanese = EM_ASM_INT({ return (Module.orvaneLanguage && Module.orvaneLanguage() === 'JP') ? 1 : 0; });
  return japanese ? Orvane::MessageManager::eLanguage::JP : Orvane::MessageManager::eLanguage::US;
}

// What the page chose for the canvas (see graphics() in page/orvane-page.js):
// multisampling, and the share of the game's size its drawing buffer has.
bool PageMultisample() {
  return EM_ASM_INT({ return (Module.orvaneGraphics && !Module.orvaneGraphics().multisample) ? 0 : 1; }) != 0;
}

double PageRenderScale() {
  const double scale = EM_ASM_DOUBLE({ return Module.orvaneGraphics ? Module.orvaneGraphics().scale : 1; });
  return scale >= 0.25 && scale <= 1 ? scale : 1;
}

void Fail(const std::string& why) {
  std::fprintf(stderr, "orvane: %s\n", why.c_str());
  EM_ASM({ if (Module.orvaneFailed) Module.orvaneFailed(UTF8ToString($0)); }, why.c_str());
}

}  // namespace

extern "C" {

// The probe's JSON text (see web/web_probe.h); valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* orvane_probe() {
  g_probe = g_world ? Orvane::web::ProbeJson(*g_world) : std::string("{}");
  return g_probe.c_str();
}

// Errors thrown and caught on this thread and another (see web/error_check.h);
// valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* orvane_error_check() {
  g_probe = Orvane::web::ErrorCheckJson();
  return g_probe.c_str();
}

// The page going to the background and back (visibilitychange).
EMSCRIPTEN_KEEPALIVE void orvane_set_paused(int paused) {
  if (g_world) g_world->SendApplicationPause(paused != 0);
}

}  // extern "C"

int main() {
  // Everything the loop uses lives as long as the page.
  g_world = new eng::World();
  g_world->random().Seed(1);

  Orvane::GameOptions options;
  options.assets = std::string(kContent) + "/assets";
  options.generatedAssets = std::string(kContent) + "/generated-assets";
  options.streamingAssets = std::string(kContent) + "/streaming-assets";
  options.dataDir = kSaveFolder;
  options.language = PageLanguage();
  Orvane::GameSetup::Configure(options);

  eng::SdlPlatformOptions window;
  // The page scales the canvas to the screen; its drawing buffer keeps the
  // game's portrait shape, at the screen's pixel density.
  window.resizable = false;
  window.multisample = PageMultisample();
  const double scale = PageRenderScale();
  window.width = int(window.width * scale + 0.5);
  window.height = int(window.height * scale + 0.5);
  std::string why;
  std::unique_ptr<eng::SdlPlatform> platform = eng::SdlPlatform::Create(*g_world, window, &why);
  if (!platform) {
    Fail("no WebGL 2: " + why);
    return 1;
  }
  eng::Log::Info("web: {}", platform->glVersion());
  Orvane::GameSetup::BuildFirstScene();

  auto* app = new eng::App(*g_world, *platform.release());
  eng::BrowserLoopHooks hooks;
  hooks.afterFrame = [](int64_t frame, double work_ms) {
    Orvane::web::ProbeFrame(frame, emscripten_get_now(), work_ms);
  };
  hooks.onStop = [] { EM_ASM({ if (Module.orvaneStopped) Module.orvaneStopped(); }); };
  eng::RunInBrowser(*app, std::move(hooks));
  EM_ASM({ if (Module.orvaneStarted) Module.orvaneStarted(); });
  return 0;
}
