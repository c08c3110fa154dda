#pragma once
// Frames drawn with no display at all, for screenshot runs: the headless
// loop's fixed frame time and scripted input, with the world's renderer
// drawing each frame into an offscreen target (EGL, Mesa's software renderer
// on a server). Chosen frames are written as PNG files.
//
//   std::string why;
//   auto platform = eng::OffscreenPlatform::Create(world, {.width = 540, .height = 960}, &why);
//   platform->CaptureAt(30, "title.png");       // the 31st frame shown
//   eng::App(world, *platform).Run();           // stops after the last capture
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/platform.h"
#include "engine/render/texture.h"

namespace eng {

class OffscreenContext;
class OffscreenTarget;
class RenderSystem;

struct OffscreenPlatformOptions {
  int width = 540;
  int height = 960;
  int samples = 4;  // multisampling of the frames, 1 for none
  float frameDelta = 1.0f / 60.0f;
  // Ask the loop to stop once every capture asked for is written.
  bool stopAfterCaptures = true;
};

class OffscreenPlatform : public Platform {
 public:
  // nullptr, with the reason, when no offscreen GL context can be made.
  static std::unique_ptr<OffscreenPlatform> Create(World& world, const OffscreenPlatformOptions& options = {},
                                                   std::string* error = nullptr);
  ~OffscreenPlatform() override;

  bool PollEvents(World& world) override;
  float FrameDelta() override { return options_.frameDelta; }
  // Writes the captures due at this frame.
  void Present(World& world) override;
  bool headless() const override { return true; }

  void SetScript(HeadlessPlatform::Script s) { script_ = std::move(s); }
  // Writes the frame presented as number `frame` (0 for the first) to `path`.
  void CaptureAt(int64_t frame, std::string path);
  // The pixels of the frame presented last.
  std::shared_ptr<Texture> ReadFrame();
  int64_t framesPresented() const { return presented_; }
  // Captures that could not be written, with the reason.
  const std::vector<std::string>& failures() const { return failures_; }

 private:
  OffscreenPlatform() = default;
  struct Capture {
    int64_t frame;
    std::string path;
  };
  OffscreenPlatformOptions options_;
  std::unique_ptr<OffscreenContext> context_;
  std::unique_ptr<OffscreenTarget> target_;
  RenderSystem* renderer_ = nullptr;
  HeadlessPlatform::Script script_;
  std::vector<Capture> captures_;
  std::vector<std::string> failures_;
  int64_t polled_ = 0;
  int64_t presented_ = 0;
  int written_ = 0;  // captures handled, written or failed
};

}  // namespace eng
