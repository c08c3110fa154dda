#pragma once
// A world drawn offscreen in a test: the process-wide GL context (the test
// skips without one), a target the world's renderer draws into, its frames
// written as PNG files under <build>/test-frames/<folder>/ for people to look
// at, and the questions the checks ask of their pixels. Pixel rows count from
// the bottom, as in GL.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/render/light.h"
#include "engine/render/offscreen.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"

// Skips the test (from its body or its SetUp) when no offscreen GL context
// can be made, with the reason.
#define ORVANE_REQUIRE_GL()                                                                                         \
  do {                                                                                                              \
    std::string why_;                                                                                               \
    if (!::eng::OffscreenContext::Shared(&why_)) GTEST_SKIP() << "no EGL device for offscreen rendering: " << why_; \
  } while (0)

namespace eng::test {

// Where a test writes the frame `file` of `folder`; the folder is made.
std::string FramePath(const std::string& folder, const std::string& file);

// A rectangle of pixels, [x0, x1) × [y0, y1).
struct Region {
  int x0, y0, x1, y1;
  // `half_width` and `half_height` either side of a point.
  static Region Around(Vector2 centre, int half_width, int half_height) {
    const int x = int(centre.x), y = int(centre.y);
    return {x - half_width, y - half_height, x + half_width, y + half_height};
  }
};

// Where a check was asked from, taken as a default argument, so that its
// failures name the test's line rather than the helper's (the compilers'
// builtins: clang 14 has no std::source_location with GCC's library).
struct CallSite {
  CallSite(const char* file_ = __builtin_FILE(), int line_ = __builtin_LINE()) : file(file_), line(line_) {}
  const char* file;
  int line;
};

// A colour expected at a pixel, within `tolerance` on each channel.
struct Probe {
  const char* what;
  int x, y;
  Color32 expect;
  int tolerance;
};

bool Near(Color32 a, Color32 b, int tolerance);
// The channels' differences added up (alpha left out).
int Difference(Color32 a, Color32 b);
// "r g b", for failure messages.
std::string Rgb(Color32 c);
// Each probe checked, naming it, where it looked and what it found there;
// failures name the line of the test that asked.
void ExpectProbes(const Texture& px, const std::vector<Probe>& probes, CallSite caller = {});

// Pixels of the region (cut to the frame) of which `match` holds.
int Count(const Texture& px, Region r, const std::function<bool(Color32)>& match);
// Pixels of the region that differ from `background` by more than `threshold`:
// what was drawn over an empty scene.
int CountDiffering(const Texture& px, Region r, Color32 background, int threshold = 40);
// Pixels of the region that changed by more than `threshold` between two frames.
int CountChanged(const Texture& before, const Texture& after, Region r, int threshold);

// A directional light at the angle the frame tests light their scenes from.
Light* AddSun(Vector3 euler_angles = {50, -30, 0});
// A camera that draws nothing but clears the frame to `background`, as the
// interface camera behind a menu does.
Camera* AddClearingCamera(const std::string& name, Color background);

// The world's renderer drawing into a new offscreen target. Make it once the
// context is there (ORVANE_REQUIRE_GL), then check ok().
class FrameCapture {
 public:
  // Frames saved go to <build>/test-frames/`folder`/.
  FrameCapture(World& world, std::string folder, int width = 540, int height = 960, int samples = 4);
  FrameCapture(const FrameCapture&) = delete;
  FrameCapture& operator=(const FrameCapture&) = delete;

  bool ok() const { return target_.ok(); }
  int width() const { return target_.width(); }
  int height() const { return target_.height(); }
  Region whole() const { return {0, 0, width(), height()}; }
  RenderSystem& renderer() { return renderer_; }
  OffscreenTarget& target() { return target_; }

  // Only the frames asked for with Draw() are drawn, so that a long play
  // between two checks is simulated without drawing.
  void DrawOnlyWhenAsked() { renderer_.SetRendersEveryFrame(false); }
  // Draws the world as it stands.
  void Draw() { renderer_.RenderFrame(world_); }

  // The last frame's pixels; a blank frame (and a failure) when they cannot
  // be read, so that checks fail instead of crashing.
  std::shared_ptr<Texture> Pixels();
  // Writes the last frame as `file`, says where on stderr, and returns its pixels.
  std::shared_ptr<Texture> Save(const std::string& file);
  // Saves the frame and checks the probes on it, naming the file on failure.
  std::shared_ptr<Texture> Check(const std::string& file, const std::vector<Probe>& probes, CallSite caller = {});

  // The pixel a world point is seen at through `camera`.
  Vector2 PixelOf(const Camera& camera, Vector3 world_point) const;

 private:
  World& world_;
  RenderSystem& renderer_;
  OffscreenTarget target_;
  std::string folder_;
};

}  // namespace eng::test
