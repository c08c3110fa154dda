// The windowed platform's pointer: events pushed into SDL's queue as a
// window system would deliver them, read frame by frame. Runs on SDL's
// offscreen video driver (no display); skipped where it makes no GL window.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/sdl_platform.h"
#include "engine/core/input.h"
#include "engine/core/world.h"

namespace {

struct PointerEvent {
  enum Kind { Press, Move, Lift } kind;
  int x, y;
};

void Push(SDL_Window* window, const PointerEvent& p) {
  SDL_Event e{};
  if (p.kind == PointerEvent::Move) {
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(window);
    e.motion.x = p.x;
    e.motion.y = p.y;
  } else {
    e.type = p.kind == PointerEvent::Press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = p.kind == PointerEvent::Press ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = p.x;
    e.button.y = p.y;
  }
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// What one frame saw of the primary pointer.
struct Seen {
  bool down, pressed, lifted;
  float x;
};

class SdlInput : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    eng::SdlPlatformOptions o;
    o.vsync = false;
    o.multisample = false;
    platform = eng::SdlPlatform::Create(world, o, &why);
    if (!platform) GTEST_SKIP() << "no window here: " << why;
  }

  // Each frame's events go in before that frame is read.
  std::vector<Seen> Frames(const std::vector<std::vector<PointerEvent>>& frames) {
    std::vector<Seen> seen;
    for (const auto& events : frames) {
      for (const PointerEvent& p : events) Push(platform->window(), p);
      platform->PollEvents(world);
      const eng::InputState& in = world.input();
      seen.push_back({in.button[0], in.buttonDown[0], in.buttonUp[0], in.mousePosition.x});
    }
    return seen;
  }

  eng::World world;
  std::unique_ptr<eng::SdlPlatform> platform;
};

TEST_F(SdlInput, APressAndLiftBetweenTwoFramesIsSeenPressedForOneFrame) {
  using P = PointerEvent;
  // A flick: pressed, moved and lifted before the next frame, then a hover.
  const auto seen = Frames({{{P::Press, 10, 100}, {P::Move, 60, 100}, {P::Lift, 90, 100}, {P::Move, 200, 100}}, {}, {}});
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_TRUE(seen[0].down && seen[0].pressed && !seen[0].lifted);
  EXPECT_FLOAT_EQ(seen[0].x, 60.0f) << "the moves before the lift count in the pressed frame";
  EXPECT_TRUE(!seen[1].down && seen[1].lifted && !seen[1].pressed) << "the lift comes a frame later";
  EXPECT_FLOAT_EQ(seen[1].x, 200.0f) << "with the hover that followed it";
  EXPECT_TRUE(!seen[2].down && !seen[2].pressed && !seen[2].lifted);
}

TEST_F(SdlInput, TwoTapsBetweenTwoFramesAreTwoPresses) {
  using P = PointerEvent;
  const auto seen = Frames({{{P::Press, 10, 10}, {P::Lift, 10, 10}, {P::Press, 50, 10}, {P::Lift, 50, 10}}, {}, {}, {}});
  int presses = 0, lifts = 0;
  for (const Seen& s : seen) {
    presses += s.pressed;
    lifts += s.lifted;
  }
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(lifts, 2);
  EXPECT_FALSE(seen.back().down);
}

TEST_F(SdlInput, ADragOverSeveralFramesIsReadAsItComes) {
  using P = PointerEvent;
  const auto seen = Frames({{{P::Press, 10, 10}}, {{P::Move, 40, 10}}, {{P::Move, 80, 10}, {P::Lift, 80, 10}}});
  EXPECT_TRUE(seen[0].pressed && seen[0].down);
  EXPECT_TRUE(seen[1].down && !seen[1].pressed);
  EXPECT_FLOAT_EQ(seen[1].x, 40.0f);
  EXPECT_TRUE(seen[2].lifted && !seen[2].down) << "a lift in a later frame than its press is not held";
  EXPECT_FLOAT_EQ(seen[2].x, 80.0f);
}

}  // namespace
