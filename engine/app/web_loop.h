#pragma once
// The browser's frame loop. A page gets its frames from the browser's own
// display callback, so the loop cannot be a `while` that never returns: each
// callback runs one App::Step, and control goes back to the browser between
// frames (which is also when input events, storage and worker threads get
// their turn). Only the browser build (__EMSCRIPTEN__) has it.
//
//   auto* app = new eng::App(world, platform);   // lives as long as the page
//   eng::RunInBrowser(*app, {});                 // returns at once
//   return 0;                                    // main ends; the page goes on
#include <cstdint>
#include <functional>

namespace eng {

class App;

struct BrowserLoopHooks {
  // After each frame, with the number of frames run so far and the time the
  // frame's own work took (the rest of a frame's interval is the browser's).
  std::function<void(int64_t frame, double work_ms)> afterFrame;
  // Once, after the last frame (the platform asked to stop, or RequestQuit).
  std::function<void()> onStop;
};

// Hands `app` to the browser's frame callback and returns; `app` and what it
// runs on must outlive the page.
void RunInBrowser(App& app, BrowserLoopHooks hooks);

// Frames the browser loop has run (0 before it starts).
int64_t BrowserFrames();

}  // namespace eng
