#pragma once
// One offscreen GL context for the whole test program, and a world with a
// renderer drawing into a target of the asked size.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/render/offscreen.h"
#include "engine/render/render_system.h"
#include "tests/support/offscreen_frame.h"

namespace eng::test {

// Where tests write the frames they draw, for people to look at.
inline std::string FramePath(const std::string& name) { return FramePath("render", name); }

// The shared context, or nullptr with the reason (then tests skip).
inline OffscreenContext* SharedContext(std::string* why = nullptr) { return OffscreenContext::Shared(why); }

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ORVANE_REQUIRE_GL();
    renderer = &RenderSystem::Install(world);
  }
  // Renders one frame into a fresh target and returns its pixels.
  std::shared_ptr<Texture> Frame(int width, int height, int samples = 1) {
    OffscreenTarget target(width, height, samples);
    EXPECT_TRUE(target.ok());
    renderer->SetTarget(target.framebuffer(), width, height);
    world.Frame(1.0f / 60.0f);
    return target.ReadPixels();
  }

  World world;
  RenderSystem* renderer = nullptr;
};

}  // namespace eng::test
