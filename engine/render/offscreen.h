#pragma once
// Frames without a display: an OpenGL ES 3 context on EGL with no surface
// (Mesa's software renderer works anywhere), and a framebuffer to draw into
// and read back. This is how tests, benchmarks and `--screenshot` runs see
// what a player would see.
//
//   std::string why;
//   auto ctx = eng::OffscreenContext::Create(&why);   // nullptr: no EGL device, `why` says so
//   eng::OffscreenTarget target(540, 960);
//   renderSystem.SetTarget(target.framebuffer(), 540, 960);
//   world.Frame(1 / 60.0f);
//   target.SavePNG("frame.png");
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace eng {

class OffscreenContext {
 public:
  // A context made current on this thread, or nullptr with the reason in `error`.
  static std::unique_ptr<OffscreenContext> Create(std::string* error = nullptr);
  // One context for the whole process, made on first use (offscreen checks
  // share it: a context per check costs more than the check); nullptr with
  // the reason in `error` when there is none.
  static OffscreenContext* Shared(std::string* error = nullptr);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  bool MakeCurrent();
  // GL_RENDERER, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
  const std::string& rendererName() const { return renderer_; }

 private:
  OffscreenContext() = default;
  void* display_ = nullptr;
  void* context_ = nullptr;
  void* surface_ = nullptr;  // a 1 × 1 pbuffer where surfaceless contexts are not offered
  std::string renderer_;
};

// A colour and depth framebuffer; with `samples` > 1 it draws multisampled and
// resolves before reading. Needs a current context for its whole life.
class OffscreenTarget {
 public:
  OffscreenTarget(int width, int height, int samples = 4);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  bool ok() const { return ok_; }
  int width() const { return width_; }
  int height() const { return height_; }
  int samples() const { return samples_; }
  // The framebuffer to draw into.
  uint32_t framebuffer() const { return samples_ > 1 ? msaaFbo_ : fbo_; }

  // The last frame's pixels (row 0 at the bottom), resolved.
  std::shared_ptr<Texture> ReadPixels();
  bool SavePNG(const std::string& path, std::string* error = nullptr);
  // Waits for the GPU to finish the frame (for timing).
  static void Finish();

 private:
  int width_, height_, samples_;
  bool ok_ = false;
  uint32_t fbo_ = 0, color_ = 0, depth_ = 0;
  uint32_t msaaFbo_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
};

}  // namespace eng
