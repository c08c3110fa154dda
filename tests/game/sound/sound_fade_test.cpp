// Fades: in, out, and turned round half way.
#include <gtest/gtest.h>

#include "tests/game/sound/sound_test_util.h"

namespace Orvane::soundtest {
namespace {

class SoundFadeTest : public SoundTest {
 protected:
  void SetUp() override {
    // The base SetUp has to come first, since Add and bgm() both use the sound manager it fetches.
    SoundTest::SetUp();
    music = Add("BGM_0001", 10.0f);
    // With a fade time of one second, a frame of 0.25 s moves the level by exactly 0.25.
    bgm().fadeTime(1.0f);
  }
  void FadeIn() { bgm().Play(music, true, true, 0, true); }
  float level() const { return sound->player(eAudioClipType::BGM)->source(0)->volume; }
  // The sign gives the direction and the size gives the share still to go: -1 is a fade-in at its
  // start, 0.5 a fade-out with half the volume left, and 0 no fade.
  float state() const { return sound->player(eAudioClipType::BGM)->fadeState(0); }
  std::shared_ptr<SoundData> music;
};

TEST_F(SoundFadeTest, AFadeInRisesOverTheFadeTimeOnUnscaledTime) {
  world.time().timeScale = 0.1f;  // slow motion does not stretch a fade
  FadeIn();
  EXPECT_FLOAT_EQ(state(), -1.0f);
  EXPECT_FLOAT_EQ(level(), 0.0f);
  // On scaled time this frame would count as 0.025 s and the level would be 0.025.
  Frames(1, 0.25f);
  EXPECT_NEAR(level(), 0.25f, 1e-5);
  Frames(3, 0.25f);
  EXPECT_FLOAT_EQ(state(), 0.0f);
  EXPECT_FLOAT_EQ(level(), 1.0f);
  EXPECT_TRUE(sound->IsPlayingBGM(1));
}

TEST_F(SoundFadeTest, StoppingAFadeInTurnsItIntoAFadeOutFromTheSameLevel) {
  FadeIn();
  Frames(2, 0.25f);  // half way in
  ASSERT_NEAR(level(), 0.5f, 1e-5);
  sound->Stop(eAudioClipType::BGM, 1, true);
  EXPECT_NEAR(state(), 0.5f, 1e-5) << "fading out with half the volume left";
  EXPECT_FALSE(sound->IsPlayingBGM(1)) << "a sound on its way out is not playing";
  EXPECT_TRUE(bgm().source(0)->isPlaying());
  Frames(1, 0.25f);
  EXPECT_NEAR(level(), 0.25f, 1e-5) << "no jump back to full volume";
  Frames(1, 0.25f);
  EXPECT_FALSE(bgm().source(0)->isPlaying());
  EXPECT_FLOAT_EQ(level(), 0.0f);
}

TEST_F(SoundFadeTest, PlayingALoopAgainWhileItFadesOutFadesItBackIn) {
  FadeIn();
  Frames(4, 0.25f);
  sound->Stop(eAudioClipType::BGM, 1, true);
  Frames(1, 0.25f);  // three quarters left
  const float time_before = bgm().source(0)->time();
  // The state goes from 0.75 to 0.75 - 1 = -0.25, so a single frame of 0.25 s completes the way
  // back to full volume.
  FadeIn();
  EXPECT_NEAR(state(), -0.25f, 1e-5) << "fading in from the level it had reached";
  EXPECT_FLOAT_EQ(bgm().source(0)->time(), time_before) << "not restarted";
  EXPECT_TRUE(sound->IsPlayingBGM(1));
  Frames(1, 0.25f);
  EXPECT_FLOAT_EQ(level(), 1.0f);
}

TEST_F(SoundFadeTest, AFadedStopActsOnTheSourcesFadeState) {
  struct Case {
    const char* what;
    int frames_in;  // 0.25 s frames after a fade-in start; -1 starts without a fade
    bool stopped_at_once;
    // Turning a fade-in round adds 1 to its state. After one frame -0.75 becomes 0.25, and a fade
    // that has just begun goes from -1 to 0, which leaves nothing to fade and stops the source.
    float state_after;
  } cases[] = {
      {"no fade: fades out from full", -1, false, 1.0f},
      {"a fade-in that has just begun stops at once", 0, true, 0.0f},
      {"a fade-in under way turns round", 1, false, 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sound->Stop();
    if (c.frames_in < 0) bgm().Play(music, true, true, 0, false);
    else FadeIn();
    Frames(std::max(c.frames_in, 0), 0.25f);
    sound->Stop(eAudioClipType::BGM, 1, true);
    EXPECT_EQ(!bgm().source(0)->isPlaying(), c.stopped_at_once);
    EXPECT_NEAR(state(), c.state_after, 1e-5);
  }
  // A source already fading out is left alone by another faded stop.
  sound->Stop();
  bgm().Play(music, true, true, 0, false);
  sound->Stop(eAudioClipType::BGM, 1, true);
  Frames(1, 0.25f);
  // Had this second stop begun a new fade, the state would be back at 1.0 and not at the 0.75 left
  // after one frame.
  sound->Stop(eAudioClipType::BGM, 1, true);
  EXPECT_NEAR(state(), 0.75f, 1e-5);
}

TEST_F(SoundFadeTest, AFadeWithNoTimeEndsAtOnce) {
  bgm().fadeTime(0);
  bgm().Play(music, true, true, 0, false);
  sound->Stop(eAudioClipType::BGM, 1, true);
  // Fades move on with the frames, so the result is checked after one frame and not straight after
  // the stop.
  Frames(1);
  EXPECT_FALSE(bgm().source(0)->isPlaying()) << "a zero fade must not leave the music on for ever";
  FadeIn();
  Frames(1);
  EXPECT_FLOAT_EQ(level(), 1.0f);
}

// The range is 0 to 10 seconds, and a value outside it goes to the nearer end.
TEST_F(SoundFadeTest, TheFadeTimeIsClamped) {
  bgm().fadeTime(25);
  EXPECT_FLOAT_EQ(bgm().fadeTime(), 10.0f);
  bgm().fadeTime(-1);
  EXPECT_FLOAT_EQ(bgm().fadeTime(), 0.0f);
}

}  // namespace
}  // namespace Orvane::soundtest
