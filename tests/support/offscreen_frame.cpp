/*
 * Points a world's renderer at an offscreen target, writes the frame as a PNG and compares chosen
 * pixels with expected colours. Check goes through Save, which writes the picture before the
 * probes run, so a failed probe can be looked at. No method here asks the renderer to draw; the
 * frame has to be rendered first. The counting functions work on textures already read back.
 */
#include "tests/support/offscreen_frame.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/game_object.h"

namespace eng::test {

std::string FramePath(const std::string& folder, const std::string& file) {
  const std::filesystem::path dir = std::filesystem::path(ORVANE_TEST_FRAMES_DIR) / folder;
  std::error_code ec;
  // With an error code this does not throw; a failure is ignored and the path is returned anyway.
  std::filesystem::create_directories(dir, ec);
  return (dir / file).string();
}

// Each channel is held to the tolerance by itself and alpha is ignored. With tolerance 8,
// (10,10,10) and (18,18,18) are near, though Difference gives 24.
bool Near(Color32 a, Color32 b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

int Difference(Color32 a, Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

std::string Rgb(Color32 c) { return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b); }

void ExpectProbes(const Texture& px, const std::vector<Probe>& probes, CallSite caller) {
  // Failures below would otherwise name only this loop; the trace adds the caller's file and line.
  const ::testing::ScopedTrace asked(caller.file, caller.line, "probes asked here");
  for (const Probe& p : probes) {
    const Color32 got = px.GetPixel32(p.x, p.y);
    EXPECT_TRUE(Near(got, p.expect, p.tolerance)) << p.what << " at " << p.x << "," << p.y << ": " << Rgb(got);
  }
}

// The region excludes x1 and y1 and is clipped to the texture: x0 = -5, x1 = 3 visits columns 0, 1
// and 2. An inverted region counts 0.
int Count(const Texture& px, Region r, const std::function<bool(Color32)>& match) {
  int n = 0;
  for (int y = std::max(r.y0, 0); y < std::min(r.y1, px.height()); ++y)
    for (int x = std::max(r.x0, 0); x < std::min(r.x1, px.width()); ++x) n += match(px.GetPixel32(x, y)) ? 1 : 0;
  return n;
}

int CountDiffering(const Texture& px, Region r, Color32 background, int threshold) {
  return Count(px, r, [&](Color32 c) { return Difference(c, background) > threshold; });
}

// The clipping uses the size of after alone, so before must be at least as large.
int CountChanged(const Texture& before, const Texture& after, Region r, int threshold) {
  int n = 0;
  for (int y = std::max(r.y0, 0); y < std::min(r.y1, after.height()); ++y)
    for (int x = std::max(r.x0, 0); x < std::min(r.x1, after.width()); ++x)
      n += Difference(before.GetPixel32(x, y), after.GetPixel32(x, y)) > threshold ? 1 : 0;
  return n;
}

Light* AddSun(Vector3 euler_angles) {
  Light* sun = GameObject::Create("Sun")->AddComponent<Light>();
  sun->transform()->setEulerAngles(euler_angles);
  return sun;
}

Camera* AddClearingCamera(const std::string& name, Color background) {
  auto* cam = GameObject::Create(name)->AddComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = background;
  cam->cullingMask = 0;
  return cam;
}

FrameCapture::FrameCapture(World& world, std::string folder, int width, int height, int samples)
    : world_(world),
      renderer_(RenderSystem::Install(world)),
      target_(width, height, samples),
      folder_(std::move(folder)) {
  // Without a usable target the renderer keeps the one it had.
  if (target_.ok()) renderer_.SetTarget(target_.framebuffer(), width, height);
}

// Never returns null: a failed read is recorded as a test failure and yields a transparent black
// texture, which lets Check dereference the result.
std::shared_ptr<Texture> FrameCapture::Pixels() {
  if (auto px = target_.ReadPixels()) return px;
  ADD_FAILURE() << "the frame's pixels could not be read";
  return std::make_shared<Texture>(width(), height(), Color32(0, 0, 0, 0));
}

std::shared_ptr<Texture> FrameCapture::Save(const std::string& file) {
  const std::string png = FramePath(folder_, file);
  std::string why;
  if (target_.SavePNG(png, &why))
    std::fprintf(stderr, "frame written to %s\n", png.c_str());
  else
    ADD_FAILURE() << "the frame could not be written to " << png << ": " << why;
  return Pixels();
}

std::shared_ptr<Texture> FrameCapture::Check(const std::string& file, const std::vector<Probe>& probes,
                                             CallSite caller) {
  auto px = Save(file);
  SCOPED_TRACE("frame written to " + FramePath(folder_, file));
  ExpectProbes(*px, probes, caller);
  return px;
}

// Viewport fractions scaled to the frame: (0.5, 0.25) at 640x480 gives (320, 120). Nothing is
// rounded or clamped here, and the depth is dropped.
Vector2 FrameCapture::PixelOf(const Camera& camera, Vector3 world_point) const {
  const Vector3 s = camera.WorldToViewportPoint(world_point);
  return {s.x * float(width()), s.y * float(height())};
}

}  // namespace eng::test
