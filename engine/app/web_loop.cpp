#include "engine/app/web_loop.h"

#if defined(__EMSCRIPTEN__)

#include <emscripten.h>

#include <utility>

#include "engine/app/app.h"
#include "engine/core/log.h"

namespace eng {
namespace {

struct BrowserLoop {
  App* app = nullptr;
  BrowserLoopHooks hooks;
  int64_t frames = 0;
};

BrowserLoop& Loop() {
  static BrowserLoop loop;
  return loop;
}

void OneFrame(void*) {
  BrowserLoop& loop = Loop();
  bool go_on = false;
  const double started = emscripten_get_now();
  // An error thrown out of a frame would leave the page frozen with no word;
  // it is logged and the loop stops instead.
  try {
    go_on = loop.app->Step();
  } catch (const std::exception& e) {
    Log::Error("browser loop: a frame failed: {}", e.what());
  }
  if (!go_on) {
    emscripten_cancel_main_loop();
    if (loop.hooks.onStop) loop.hooks.onStop();
    return;
  }
  ++loop.frames;
  if (loop.hooks.afterFrame) loop.hooks.afterFrame(loop.frames, emscripten_get_now() - started);
}

}  // namespace

void RunInBrowser(App& app, BrowserLoopHooks hooks) {
  BrowserLoop& loop = Loop();
  loop.app = &app;
  loop.hooks = std::move(hooks);
  loop.frames = 0;
  // 0 frames a second: the browser's display rate (requestAnimationFrame);
  // no simulated infinite loop, so main returns and its caller's objects must
  // be on the heap.
  emscripten_set_main_loop_arg(OneFrame, nullptr, 0, false);
}

int64_t BrowserFrames() { return Loop().frames; }

}  // namespace eng

#endif
