#pragma once
// The windowed platform: an SDL2 window (portrait 540 × 960 by default,
// resizable, high-DPI aware) with an OpenGL ES 3.0 context (or a desktop GL
// context that accepts the same GLSL ES 3.00 shaders), vsync, and the world's
// renderer drawing into it.
//
// Input: the left mouse button or the first finger is the primary pointer
// (one touch at a time; later fingers are ignored until it lifts), positions
// in drawable pixels with the origin at the bottom left. A pointer pressed
// and lifted between two frames (a quick flick on a slow frame) is seen
// pressed for one frame: the lift and the pointer events after it wait for
// the next frame; Escape (and the
// Android back key) is KeyCode::Escape. Losing focus or being minimised
// sends the world application pause and focus events; coming back sends
// them again.
#include <memory>
#include <string>

#include "engine/app/platform.h"

struct SDL_Window;
union SDL_Event;

namespace eng {

class RenderSystem;

struct SdlPlatformOptions {
  std::string title = "Orvane";
  int width = 540;    // window size in screen points
  int height = 960;
  bool resizable = true;
  bool vsync = true;
  // 4x multisampling when the GL offers it; off where every sample is drawn
  // in software (a browser without a GPU) and costs a frame rate.
  bool multisample = true;
  // Longest frame the loop reports, so a stall (a dragged window, a debugger)
  // does not arrive as one huge step.
  float maxFrameDelta = 0.1f;
};

class SdlPlatform : public Platform {
 public:
  // Opens the window and its GL context and installs the world's renderer;
  // nullptr, with the reason, when there is no display or no usable GL.
  static std::unique_ptr<SdlPlatform> Create(World& world, const SdlPlatformOptions& options = {},
                                             std::string* error = nullptr);
  ~SdlPlatform() override;

  bool PollEvents(World& world) override;
  float FrameDelta() override;
  void Present(World& world) override;
  bool headless() const override { return false; }

  SDL_Window* window() const { return window_; }
  // "OpenGL ES 3.2 Mesa …" or the desktop GL version string.
  const std::string& glVersion() const { return glVersion_; }
  bool paused() const { return paused_; }

 private:
  SdlPlatform();
  struct HeldEvents;
  void Handle(World& world, const SDL_Event& e, bool& quit);
  // Whether `e` moves, presses or lifts the primary pointer; `lifts` when it lifts it.
  bool IsPointerEvent(const SDL_Event& e, bool& lifts) const;
  void UpdateSize(World& world);
  void SetPaused(World& world, bool paused);
  void SetFocus(World& world, bool focused);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  RenderSystem* renderer_ = nullptr;
  std::unique_ptr<HeldEvents> held_;  // pointer events left for the next frame
  SdlPlatformOptions options_;
  std::string glVersion_;
  uint64_t lastCounter_ = 0;
  int64_t fingerId_ = -1;  // the finger acting as the primary pointer, or -1
  bool mouseDown_ = false;
  bool paused_ = false;
  bool focused_ = true;
  float pointScaleX_ = 1, pointScaleY_ = 1;  // drawable pixels per window point
  int drawableWidth_ = 0, drawableHeight_ = 0;
};

}  // namespace eng
