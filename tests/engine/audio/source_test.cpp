/*
 * Playback state of a sound source is tested by stepping a world through frames of a quarter
 * second. Each test runs twice, on OpenAL's null output and with the silent device, and expects
 * the same times from both. The fixture makes a clip of exactly one second, so positions follow
 * from the number of frames. The device is opened anew for each test before the source is created.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

using eng::AudioClip;
using eng::AudioDevice;
using eng::AudioSource;

namespace {
// Every behaviour must be the same on OpenAL's null output and with no device at all.
class AudioSourceTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // The zero keeps a driver already chosen in the environment. The variable has to be set before
    // the device opens to have an effect on it.
    setenv("ALSOFT_DRIVERS", "null", 0);
    AudioDevice::Options o;
    o.silent = GetParam();
    AudioDevice::Reopen(o);
    source = eng::GameObject::Create("SoundManager")->AddComponent<AudioSource>();
    // 8000 mono samples at 8000 per second last one second, or four default frames.
    source->clip = AudioClip::Create("SE_0003", 1, 8000, std::vector<int16_t>(8000, 100));  // one second
  }
  void Frame(float dt = 0.25f) { world.Frame(dt); }

  eng::World world;
  // The world owns the object that carries this source, so the fixture keeps a plain pointer and
  // does not delete it.
  AudioSource* source;
};
}  // namespace

TEST_P(AudioSourceTest, PlaysForTheClipsLengthInRealTime) {
  EXPECT_EQ(AudioDevice::Get().silent(), GetParam()) << AudioDevice::Get().name();
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
  world.time().timeScale = 0;  // sound does not slow with the game
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(source->time(), 0.5f);
  // Half a second at 8000 samples per second is sample 4000.
  EXPECT_EQ(source->timeSamples(), 4000);
  Frame();
  Frame();
  EXPECT_FALSE(source->isPlaying()) << "the end of the clip ends it";
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_P(AudioSourceTest, ALoopGoesRoundUntilStopped) {
  source->loop = true;
  source->Play();
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_TRUE(source->isPlaying());
  // Five frames make 1.25 seconds, which wraps past the one second clip to 0.25.
  EXPECT_FLOAT_EQ(source->time(), 0.25f);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
  Frame();
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_P(AudioSourceTest, PauseKeepsThePlace) {
  source->Play();
  Frame();
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(source->isPaused());
  // The world moves on a frame while paused, and the place must not.
  Frame();
  EXPECT_FLOAT_EQ(source->time(), 0.25f);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  Frame();
  EXPECT_FLOAT_EQ(source->time(), 0.5f);
}

TEST_P(AudioSourceTest, ADelayedStartCountsAsPlayingWhileItWaits) {
  // The first frame uses 0.25 of the wait and leaves 0.125. The second waits that long and plays
  // for its other 0.125.
  source->PlayDelayed(0.375f);
  EXPECT_TRUE(source->isPlaying());
  Frame();
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
  Frame();
  EXPECT_FLOAT_EQ(source->time(), 0.125f) << "what is left of the frame after the wait is played";
  source->Stop();
  source->PlayDelayed(-1);
  Frame();
  EXPECT_FLOAT_EQ(source->time(), 0.25f) << "no delay plays at once";
}

TEST_P(AudioSourceTest, TimeCanBeSetAndPitchChangesTheRate) {
  source->Play();
  source->setTime(0.5f);
  EXPECT_FLOAT_EQ(source->time(), 0.5f);
  // A time past the end is held to the clip's length, here 1.
  source->setTime(9);
  EXPECT_FLOAT_EQ(source->time(), 1.0f);
  source->setTime(0.25f);
  // At double pitch a frame of 0.25 seconds covers 0.5 of the clip, so 0.25 becomes 0.75.
  source->pitch = 2;
  Frame();
  EXPECT_FLOAT_EQ(source->time(), 0.75f);
  source->volume = 0.5f;
  // Muting silences the output but not the clock: the next frame would reach 1.25 and so ends the
  // clip.
  source->mute = true;
  Frame();
  EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSourceTest, WithoutAClipNothingPlaysAndANewClipEndsTheOld) {
  auto clip = source->clip;
  source->clip = nullptr;
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  source->clip = clip;
  source->Play();
  // The clip is a plain field, so the change is noticed during the next frame and not at the
  // assignment.
  source->clip = AudioClip::Create("other", 2, 44100, std::vector<int16_t>(100, 0));
  Frame();
  EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSourceTest, DisablingStopsAndEnablingPlaysWhenAskedTo) {
  source->Play();
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  source->playOnAwake = true;
  source->gameObject()->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
  // With playOnAwake off, enabling again must not bring back the sound that disabling stopped.
  source->playOnAwake = false;
  source->setEnabled(false);
  source->setEnabled(true);
  EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSourceTest, PlayingGoesOnWhenTheOutputIsOpenedAgain) {
  source->Play();
  Frame();
  AudioDevice::Options o;
  // The output switches to the other kind in the middle of the clip. The place cannot depend on
  // the old device, as the next frame goes on from 0.25 to 0.5.
  o.silent = !GetParam();
  AudioDevice::Reopen(o);
  Frame();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Outputs, AudioSourceTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Silent" : "NullDevice"; });
