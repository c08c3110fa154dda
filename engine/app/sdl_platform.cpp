/*
 * Opens an SDL window with a GL context and turns SDL events into the world's input, pause and
 * focus state. Create tries several context settings in turn, then installs the renderer and
 * measures the window. On each poll, PollEvents takes events held from the last frame before new
 * ones, asks IsPointerEvent whether each concerns the pointer, and either holds it or passes it to
 * Handle. Mouse and finger share one pointer through mouseDown_ and fingerId_, which
 * IsPointerEvent reads before Handle changes them.
 */
#include "engine/app/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <deque>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace eng {

namespace {

// The back key is matched by scancode, ahead of the keycode switch. Keys that give None are
// dropped by Handle.
KeyCode MapKey(SDL_Keycode k, SDL_Scancode sc) {
  if (sc == SDL_SCANCODE_AC_BACK) return KeyCode::Escape;
  switch (k) {
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    default: return KeyCode::None;
  }
}

// Button 0 is the primary pointer, which fingers also drive; -1 makes callers ignore the button.
int MapButton(uint8_t b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

struct ContextAttempt {
  const char* what;
  int profile, major, minor, samples;
};

}  // namespace

struct SdlPlatform::HeldEvents {
  std::deque<SDL_Event> events;
};

SdlPlatform::SdlPlatform() : held_(std::make_unique<HeldEvents>()) {}

std::unique_ptr<SdlPlatform> SdlPlatform::Create(World& world, const SdlPlatformOptions& options, std::string* error) {
  auto fail = [&](std::string why) -> std::unique_ptr<SdlPlatform> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  // Fingers are handled as fingers; no made-up mouse events from them, or back.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // With this hint Android delivers the back button as a key event, which MapKey turns into
  // Escape, instead of leaving the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return fail(std::string("no display: ") + SDL_GetError());

  std::unique_ptr<SdlPlatform> p(new SdlPlatform());
  p->options_ = options;
  // GLES 3.0 first (phones, Mesa, browsers); a desktop core context takes the
  // same "#version 300 es" shaders through its ES 3 compatibility.
  const ContextAttempt attempts[] = {
      {"OpenGL ES 3.0, 4x multisampling", SDL_GL_CONTEXT_PROFILE_ES, 3, 0, 4},
      {"OpenGL ES 3.0", SDL_GL_CONTEXT_PROFILE_ES, 3, 0, 0},
      {"OpenGL 4.3 core", SDL_GL_CONTEXT_PROFILE_CORE, 4, 3, 0},
  };
  std::string tried;
  // SDL reads these attributes when it creates the window, so each attempt sets them first and
  // makes a window of its own. The first attempt that yields both window and context wins; reasons
  // for the others collect in tried.
  for (const ContextAttempt& a : attempts) {
    if (a.samples > 0 && !options.multisample) continue;
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, a.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, a.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, a.minor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, a.samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, a.samples);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    SDL_Window* w = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     std::max(1, options.width), std::max(1, options.height), flags);
    if (!w) {
      tried += std::string(a.what) + ": " + SDL_GetError() + "; ";
      continue;
    }
    SDL_GLContext ctx = SDL_GL_CreateContext(w);
    if (!ctx) {
      tried += std::string(a.what) + ": " + SDL_GetError() + "; ";
      // This window was made for the failed settings, so the next attempt cannot reuse it.
      SDL_DestroyWindow(w);
      continue;
    }
    p->window_ = w;
    p->context_ = ctx;
    Log::Info("window: {}", a.what);
    break;
  }
  if (!p->window_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return fail("no GL context: " + tried);
  }
  RenderSystem::ContextChanged();
  if (options.vsync && SDL_GL_SetSwapInterval(1) != 0) Log::Debug("window: no vsync: {}", SDL_GetError());
  using GetString = const unsigned char* (*)(unsigned);
  // Looking the function up through SDL avoids linking to a GL library directly.
  if (auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"))) {
    const unsigned char* v = getString(0x1F02 /* GL_VERSION */);
    p->glVersion_ = v ? reinterpret_cast<const char*>(v) : "";
  }
  p->renderer_ = &RenderSystem::Install(world);
  // Needs renderer_ set, since it passes on the target size, and must precede the dpi step, which
  // uses pointScaleX_. A reported 100 dpi at scale 2 becomes 200 drawable pixels per inch.
  p->UpdateSize(world);
  float ddpi = 0;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(p->window_), &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
    world.screen().dpi = ddpi * p->pointScaleX_;
  // Starting the clock last keeps the setup time out of the first frame's delta.
  p->lastCounter_ = SDL_GetPerformanceCounter();
  return p;
}

SdlPlatform::~SdlPlatform() {
  // The context goes before the window it was made for, and the video subsystem last.
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
  RenderSystem::ContextChanged();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Window sizes are in points and drawable sizes in pixels: a window 540 points wide with 1080
// pixels has scale 2. The lower bound of 1 keeps the divisions valid when a size is reported as 0.
void SdlPlatform::UpdateSize(World& world) {
  int ww = 1, wh = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GL_GetDrawableSize(window_, &dw, &dh);
  drawableWidth_ = std::max(1, dw);
  drawableHeight_ = std::max(1, dh);
  pointScaleX_ = float(drawableWidth_) / float(std::max(1, ww));
  pointScaleY_ = float(drawableHeight_) / float(std::max(1, wh));
  world.screen().width = drawableWidth_;
  world.screen().height = drawableHeight_;
  if (renderer_) renderer_->SetTarget(0, drawableWidth_, drawableHeight_);
}

void SdlPlatform::SetPaused(World& world, bool paused) {
  // Focus loss, minimising and going to the background can all arrive for one switch; the world
  // hears of the change once.
  if (paused == paused_) return;
  paused_ = paused;
  world.SendApplicationPause(paused);
}

void SdlPlatform::SetFocus(World& world, bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  world.SendApplicationFocus(focused);
  // A pointer held when focus went away never gets its release: let it go now.
  if (!focused && (mouseDown_ || fingerId_ >= 0)) {
    // The release happens at the last known position, as no event supplies one.
    world.input().SetPointer(false, world.input().mousePosition);
    mouseDown_ = false;
    fingerId_ = -1;
  }
}

void SdlPlatform::Handle(World& world, const SDL_Event& e, bool& quit) {
  InputState& in = world.input();
  auto mousePos = [this](int x, int y) {
    // SDL counts y downwards from the top. At scale 2 and drawable height 1920, a mouse y of 100
    // becomes 1920 - 200 = 1720.
    return Vector2(float(x) * pointScaleX_, float(drawableHeight_) - float(y) * pointScaleY_);
  };
  auto fingerPos = [this](float x, float y) {
    // Finger positions arrive as fractions of the window, so y 0.25 at height 1920 becomes 1440.
    return Vector2(x * float(drawableWidth_), (1.0f - y) * float(drawableHeight_));
  };
  switch (e.type) {
    case SDL_QUIT: quit = true; break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: UpdateSize(world); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          SetFocus(world, false);
          SetPaused(world, true);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          SetFocus(world, true);
          SetPaused(world, false);
          break;
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(world, true); break;
        case SDL_WINDOWEVENT_RESTORED:
          // A window restored without focus stays paused until the focus event arrives.
          if (focused_) SetPaused(world, false);
          break;
        default: break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND: SetPaused(world, true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetPaused(world, false); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      int b = MapButton(e.button.button);
      if (b == 0) {
        // The button state is recorded even while a finger owns the pointer, but only reaches the
        // input when none does.
        mouseDown_ = down;
        if (fingerId_ < 0) in.SetPointer(down, mousePos(e.button.x, e.button.y));
      } else if (b > 0) {
        // Down and up flags mark changes only, so a repeated press event does not count as a new
        // press.
        if (down && !in.button[b]) in.buttonDown[b] = true;
        if (!down && in.button[b]) in.buttonUp[b] = true;
        in.button[b] = down;
      }
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || fingerId_ >= 0) break;
      // Motion with no button held still moves the pointer, passing false for pressed.
      in.SetPointer(mouseDown_, mousePos(e.motion.x, e.motion.y));
      break;
    case SDL_FINGERDOWN:
      // One touch at a time: the first finger down is the pointer until it lifts.
      if (fingerId_ >= 0 || mouseDown_) break;
      fingerId_ = int64_t(e.tfinger.fingerId);
      in.SetPointer(true, fingerPos(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      if (int64_t(e.tfinger.fingerId) == fingerId_) in.SetPointer(true, fingerPos(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      // Lifting a finger that was ignored must not release the pointer.
      if (int64_t(e.tfinger.fingerId) != fingerId_) break;
      in.SetPointer(false, fingerPos(e.tfinger.x, e.tfinger.y));
      fingerId_ = -1;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      KeyCode k = MapKey(e.key.keysym.sym, e.key.keysym.scancode);
      if (k == KeyCode::None) break;
      bool down = e.type == SDL_KEYDOWN;
      // Auto-repeat events keep the key held without reporting another press.
      if (down && !e.key.repeat && !in.key[int(k)]) in.keyDown[int(k)] = true;
      in.key[int(k)] = down;
      break;
    }
    default: break;
  }
}

// Sets lifts only where Handle would release the pointer, so a mouse button let go while a finger
// is the pointer does not count. Ignored fingers still count as pointer events, which keeps them
// in order behind a held lift.
bool SdlPlatform::IsPointerEvent(const SDL_Event& e, bool& lifts) const {
  lifts = false;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || MapButton(e.button.button) != 0) return false;
      lifts = e.type == SDL_MOUSEBUTTONUP && mouseDown_ && fingerId_ < 0;
      return true;
    case SDL_MOUSEMOTION: return e.motion.which != SDL_TOUCH_MOUSEID;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION: return true;
    case SDL_FINGERUP:
      lifts = int64_t(e.tfinger.fingerId) == fingerId_;
      return true;
    default: return false;
  }
}

bool SdlPlatform::PollEvents(World& world) {
  InputState& in = world.input();
  in.BeginFrame();
  bool quit = false;
  // Last frame's held pointer events come first, in their order.
  std::deque<SDL_Event> backlog;
  // Swapping empties the held queue, so events held again in this pass wait for the next frame
  // instead of being read again now. Press, lift, press, lift in one poll spreads out: the first
  // press now, its lift and the second press next frame, the last lift in the frame after.
  backlog.swap(held_->events);
  bool holding = false;
  SDL_Event e;
  for (;;) {
    if (!backlog.empty()) {
      e = backlog.front();
      backlog.pop_front();
    } else if (!SDL_PollEvent(&e)) {
      break;
    }
    bool lifts = false;
    if (IsPointerEvent(e, lifts)) {
      // A lift in the frame of its press would leave no frame that sees the
      // pointer down: it waits, with every pointer event after it.
      if (holding || (lifts && in.buttonDown[0])) {
        // Only pointer events wait; keys, window events and quit are still handled in this frame.
        holding = true;
        held_->events.push_back(e);
        continue;
      }
    }
    Handle(world, e, quit);
  }
  // Nothing to show while minimised or in the background: do not spin. (A
  // browser stops calling a hidden page by itself, and a wait there would
  // only block its thread.)
#if !defined(__EMSCRIPTEN__)
  if (paused_ && !quit) SDL_Delay(30);
#endif
  return !quit;
}

float SdlPlatform::FrameDelta() {
  uint64_t now = SDL_GetPerformanceCounter();
  double dt = double(now - lastCounter_) / double(SDL_GetPerformanceFrequency());
  lastCounter_ = now;
  // A clock that has not advanced counts as one frame at 60 per second, so the delta stays
  // positive. The cap then applies: with the default limit, a stall of 2 seconds is reported as
  // 0.1.
  if (!(dt > 0)) dt = 1.0 / 60.0;
  return float(std::min(dt, double(options_.maxFrameDelta)));
}

void SdlPlatform::Present(World&) { SDL_GL_SwapWindow(window_); }

}  // namespace eng
