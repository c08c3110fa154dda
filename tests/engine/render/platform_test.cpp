// The platforms that show frames: the SDL window (run on SDL's offscreen
// video driver, which needs no display) and the offscreen screenshot platform.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/app/app.h"
#include "engine/app/offscreen_platform.h"
#include "engine/app/sdl_platform.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/render/showcase.h"
#include "render_fixture.h"

namespace eng::test {
namespace {

// Drives the offscreen and the SDL platform as a program would and checks what reaches the world.
// The offscreen test runs an App loop and reads the written images back. The window tests push
// hand-made events into SDL's queue; PollEvents turns them into the world's InputState, and the
// checks read the state left by the latest poll. Pause and focus calls travel on to components,
// where this recorder keeps them as words in order of arrival.
class LifeEvents : public Component {
 public:
  std::vector<std::string> events;
  void OnApplicationPause(bool p) override { events.push_back(p ? "pause" : "resume"); }
  void OnApplicationFocus(bool f) override { events.push_back(f ? "focus" : "blur"); }
};

TEST(OffscreenPlatformRun, WritesTheAskedFramesAndStops) {
  std::string why;
  if (!SharedContext(&why)) GTEST_SKIP() << "no EGL device for offscreen rendering: " << why;
  World world;
  OffscreenPlatformOptions opt;
  opt.width = 108;
  opt.height = 192;
  opt.samples = 1;
  auto platform = OffscreenPlatform::Create(world, opt, &why);
  ASSERT_TRUE(platform) << why;
  Showcase::Build();
  std::vector<int64_t> scripted;
  platform->SetScript([&](World&, int64_t f) { scripted.push_back(f); });
  auto dir = std::filesystem::temp_directory_path();
  platform->CaptureAt(2, (dir / "orvane_shot_a.png").string());
  platform->CaptureAt(4, (dir / "orvane_shot_b.png").string());
  App app(world, *platform);
  // Frames count from 0 and the last capture is due at frame 4, so the loop ends after five
  // frames, far short of the limit of 100.
  EXPECT_EQ(app.Run(100), 5);
  EXPECT_EQ(scripted, (std::vector<int64_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(world.screen().width, 108);
  for (const char* f : {"orvane_shot_a.png", "orvane_shot_b.png"}) {
    std::string error;
    auto t = Texture::LoadFromFile((dir / f).string(), &error);
    ASSERT_TRUE(t) << error;
    EXPECT_EQ(t->height(), 192);
    std::filesystem::remove(dir / f);
  }
  // A capture asked for late is taken with the next frame; a failed write is
  // kept, not hidden.
  platform->CaptureAt(0, "/nonexistent-dir/x.png");
  EXPECT_TRUE(app.Step());
  ASSERT_EQ(platform->failures().size(), 1u);
  EXPECT_NE(platform->failures()[0].find("/nonexistent-dir/x.png"), std::string::npos);
  EXPECT_FALSE(app.Step());  // every capture done: the loop stops
  SharedContext()->MakeCurrent();
}

class SdlWindow : public ::testing::Test {
 protected:
  // A driver already set in the environment wins, since setenv is told not to overwrite. A skip
  // here leaves out the test body but still runs TearDown, with platform left null.
  void SetUp() override {
    // A test run by hand has no display to spare: use SDL's offscreen driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string why;
    platform = SdlPlatform::Create(world, {}, &why);
    if (!platform) GTEST_SKIP() << "no SDL window with GL here: " << why;
    events = GameObject::Create("Events")->AddComponent<LifeEvents>();
  }
  // The window goes first, then the shared context is made current again for the tests that draw
  // with it later.
  void TearDown() override {
    platform.reset();
    if (SharedContext()) SharedContext()->MakeCurrent();
  }
  // SDL_PushEvent returns 1 only when the event was queued. The ASSERT leaves just this helper, so
  // the calling test carries on after a failure.
  void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
  // SDL_Event is a union, so the type decides which member may be filled. As in SDL, y counts down
  // from the top of the window.
  void Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    Push(e);
  }
  // Finger positions are fractions of the window from 0 to 1, with y again counted from the top.
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Push(e);
  }
  void Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.windowID = SDL_GetWindowID(platform->window());
    Push(e);
  }
  // Declared before platform and so destroyed after it, because the platform is created on this
  // world.
  World world;
  std::unique_ptr<SdlPlatform> platform;
  LifeEvents* events = nullptr;
};

TEST_F(SdlWindow, PortraitWindowWithARenderer) {
  EXPECT_EQ(world.screen().width, 540);
  EXPECT_EQ(world.screen().height, 960);
  ASSERT_TRUE(RenderSystem::Of(world));
  Showcase::Build();
  App app(world, *platform);
  EXPECT_EQ(app.Run(2), 2);
  EXPECT_GT(RenderSystem::Of(world)->stats().drawCalls, 20);
}

TEST_F(SdlWindow, MouseIsThePrimaryPointerWithTheOriginAtTheBottomLeft) {
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 900);
  ASSERT_TRUE(platform->PollEvents(world));
  const InputState& in = world.input();
  EXPECT_TRUE(in.buttonDown[0]);
  // The window is 960 high, so 900 down from the top is 960 - 900 = 60 up from the bottom.
  EXPECT_EQ(in.mousePosition, Vector2(100, 60));
  ASSERT_EQ(in.touches.size(), 1u);
  Mouse(SDL_MOUSEMOTION, 130, 880);
  ASSERT_TRUE(platform->PollEvents(world));
  // The down flag lasts for one poll, while button stays set until the release.
  EXPECT_FALSE(in.buttonDown[0]);
  EXPECT_TRUE(in.button[0]);
  // Moving from 900 to 880 in SDL's terms raises y from 60 to 80, so the delta is +20.
  EXPECT_EQ(in.mouseDelta, Vector2(30, 20));
  Mouse(SDL_MOUSEBUTTONUP, 130, 880);
  ASSERT_TRUE(platform->PollEvents(world));
  EXPECT_TRUE(in.buttonUp[0]);
  EXPECT_FALSE(in.button[0]);
}

TEST_F(SdlWindow, OneTouchAtATime) {
  Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
  Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);  // a second finger is ignored
  ASSERT_TRUE(platform->PollEvents(world));
  const InputState& in = world.input();
  EXPECT_TRUE(in.buttonDown[0]);
  // 0.5 * 540 = 270 across and (1 - 0.25) * 960 = 720 up.
  EXPECT_EQ(in.mousePosition, Vector2(270, 720));
  Finger(SDL_FINGERMOTION, 8, 0.9f, 0.9f);
  Finger(SDL_FINGERUP, 8, 0.9f, 0.9f);
  ASSERT_TRUE(platform->PollEvents(world));
  EXPECT_TRUE(in.button[0]);
  EXPECT_EQ(in.mousePosition, Vector2(270, 720));
  Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
  ASSERT_TRUE(platform->PollEvents(world));
  EXPECT_TRUE(in.buttonUp[0]);
  // Lifting the finger also moves the pointer: (1 - 0.5) * 960 = 480.
  EXPECT_EQ(in.mousePosition, Vector2(270, 480));
}

TEST_F(SdlWindow, EscapeKeyAndQuit) {
  SDL_Event k{};
  k.type = SDL_KEYDOWN;
  k.key.keysym.sym = SDLK_ESCAPE;
  k.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  Push(k);
  ASSERT_TRUE(platform->PollEvents(world));
  EXPECT_TRUE(world.input().keyDown[int(KeyCode::Escape)]);
  k.key.repeat = 1;
  Push(k);
  ASSERT_TRUE(platform->PollEvents(world));
  EXPECT_FALSE(world.input().keyDown[int(KeyCode::Escape)]);  // held, not pressed again
  EXPECT_TRUE(world.input().key[int(KeyCode::Escape)]);
  SDL_Event q{};
  q.type = SDL_QUIT;
  Push(q);
  EXPECT_FALSE(platform->PollEvents(world));
}

TEST_F(SdlWindow, FocusLossPausesAndReleasesAHeldPointer) {
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
  ASSERT_TRUE(platform->PollEvents(world));
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  ASSERT_TRUE(platform->PollEvents(world));
  EXPECT_TRUE(platform->paused());
  EXPECT_TRUE(world.input().buttonUp[0]);
  Window(SDL_WINDOWEVENT_FOCUS_LOST);  // no repeats
  Window(SDL_WINDOWEVENT_FOCUS_GAINED);
  ASSERT_TRUE(platform->PollEvents(world));
  EXPECT_FALSE(platform->paused());
  // The second loss came while already paused and added nothing, so four entries remain. In both
  // directions the focus call comes before the pause call.
  EXPECT_EQ(events->events, (std::vector<std::string>{"blur", "pause", "focus", "resume"}));
}

}  // namespace
}  // namespace eng::test
