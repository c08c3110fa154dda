#pragma once
// The renderer: draws every enabled camera of a world in depth order into
// the current target, in FramePhase::Render.
//
// Per camera: clear (sky gradient, solid colour, depth only or nothing), the
// opaque queues front to back, the transparent queues (above 2500) back to
// front, then the camera's overlay callbacks (overlay.h). Everything is lit
// by one directional light (Light::sun() or the render settings' sun), a
// hemisphere ambient and linear fog (render_settings.h).
//
// It needs a current OpenGL ES 3.0 context (an SDL window or an offscreen
// context) whenever it draws; it makes its GL objects on first use and again
// after the context is replaced.
#include <cstdint>
#include <memory>

#include "engine/core/rect.h"

namespace eng {

class World;
class Camera;

struct RenderStats {
  int cameras = 0;
  int drawCalls = 0;       // glDraw* calls, sky included
  int triangles = 0;
  int renderersDrawn = 0;  // renderers that passed layer and frustum tests
  int renderersCulled = 0;
};

class RenderSystem {
 public:
  RenderSystem();
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // The world's renderer, hooked into its Render phase (once).
  static RenderSystem& Install(World& world);
  // The renderer of a world, when installed.
  static RenderSystem* Of(World& world);
  // Platforms call this after creating (or destroying) a GL context: GPU
  // copies made in another context are then made again, never reused.
  static void ContextChanged();

  // Where frames go: a GL framebuffer name (0 is the window) and its size in
  // pixels. Also sets the world's screen size, so cameras and input agree.
  void SetTarget(uint32_t framebuffer, int width, int height);
  int targetWidth() const { return width_; }
  int targetHeight() const { return height_; }

  // Draws the world's cameras now (the Render phase calls this).
  void RenderFrame(World& world);
  // Off: the Render phase draws nothing and frames are drawn only by
  // RenderFrame, for offscreen checks that look at a few frames of a long
  // simulated play (software rasterising every frame costs minutes).
  void SetRendersEveryFrame(bool on) { everyFrame_ = on; }

  const RenderStats& stats() const { return stats_; }
  // False once the GL programs failed to build (logged); nothing is drawn then.
  bool ok() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  World* world_ = nullptr;
  int systemId_ = 0;
  bool everyFrame_ = true;
  uint32_t framebuffer_ = 0;
  int width_ = 0, height_ = 0;
  RenderStats stats_;
};

}  // namespace eng
