/*
 * Drives the world without a window and saves chosen frames as PNG files. Create makes the GL
 * context, then the target, then points the world's renderer at that target. In the loop,
 * PollEvents feeds scripted input and Present numbers the finished frame and writes the captures
 * due, whose count in turn lets PollEvents end the run.
 */
#include "engine/app/offscreen_platform.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/offscreen.h"
#include "engine/render/render_system.h"

namespace eng {

std::unique_ptr<OffscreenPlatform> OffscreenPlatform::Create(World& world, const OffscreenPlatformOptions& options,
                                                             std::string* error) {
  std::unique_ptr<OffscreenPlatform> p(new OffscreenPlatform());
  p->options_ = options;
  p->options_.width = std::max(1, options.width);
  p->options_.height = std::max(1, options.height);
  p->context_ = OffscreenContext::Create(error);
  if (!p->context_) return nullptr;
  p->target_ = std::make_unique<OffscreenTarget>(p->options_.width, p->options_.height, options.samples);
  if (!p->target_->ok()) {
    if (error) *error = "cannot make an offscreen framebuffer";
    return nullptr;
  }
  p->renderer_ = &RenderSystem::Install(world);
  p->renderer_->SetTarget(p->target_->framebuffer(), p->options_.width, p->options_.height);
  return p;
}

OffscreenPlatform::~OffscreenPlatform() {
  // The target's GL names belong to the context: release them first.
  target_.reset();
  context_.reset();
}

bool OffscreenPlatform::PollEvents(World& world) {
  // Requiring a handled capture keeps a run that asked for none from stopping at its first poll.
  if (options_.stopAfterCaptures && written_ > 0 && captures_.empty()) return false;
  world.input().BeginFrame();
  if (script_) script_(world, polled_);
  ++polled_;
  return true;
}

void OffscreenPlatform::CaptureAt(int64_t frame, std::string path) {
  captures_.push_back({frame, std::move(path)});
}

std::shared_ptr<Texture> OffscreenPlatform::ReadFrame() { return target_->ReadPixels(); }

void OffscreenPlatform::Present(World&) {
  // The number is taken before the increment, so the first frame is 0.
  int64_t frame = presented_++;
  std::shared_ptr<Texture> pixels;
  for (auto it = captures_.begin(); it != captures_.end();) {
    // A capture asked for a frame already gone is written with this one.
    if (it->frame > frame) {
      ++it;
      continue;
    }
    // Pixels are read back only when a capture is due, and once for all captures of this frame.
    if (!pixels) pixels = target_->ReadPixels();
    std::string why;
    if (pixels->SavePNG(it->path, &why)) Log::Info("screenshot: {} (frame {})", it->path, frame);
    else {
      Log::Error("screenshot: {}", why);
      failures_.push_back(why);
    }
    // Failures count too, so a bad path cannot keep the loop running.
    ++written_;
    it = captures_.erase(it);
  }
}

}  // namespace eng
