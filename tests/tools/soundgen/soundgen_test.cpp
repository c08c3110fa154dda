/*
 * Builds the synthesised effects in memory and measures their samples, without playing anything or
 * comparing with stored recordings. The tests share one set, made on first use, and check its
 * names and numbering, the level and fading of each sound, and that making a sound again gives the
 * same samples. The last test encodes each one as WAV and loads it through the engine's own clip
 * reader, so generator and reader are held to the same format.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_clip.h"
#include "tools/soundgen/synth/dsp.h"
#include "tools/soundgen/synth/sounds.h"

using soundgen::kRate;
using soundgen::Sound;

namespace {
// Root mean square of samples [from, from + count).
float Rms(const std::vector<float>& s, size_t from, size_t count) {
  double e = 0;
  // The range is cut to the samples there are; one that starts at or past the end is empty and
  // gives 0 instead of a division by zero.
  size_t end = std::min(s.size(), from + count);
  for (size_t i = from; i < end; ++i) e += double(s[i]) * s[i];
  return end > from ? float(std::sqrt(e / double(end - from))) : 0.0f;
}
// Turns an amplitude ratio into decibels: 0.1 gives -20 and 0.01 gives -40. The floor keeps
// complete silence at a finite -180.
float Db(float ratio) { return 20 * std::log10(std::max(ratio, 1e-9f)); }

const std::vector<Sound>& All() {
  static const std::vector<Sound> all = soundgen::MakeAll();
  return all;
}
}  // namespace

// The sound manager reads a clip's kind and number from its name.
TEST(SoundgenTest, TheTenEffectsAreNamedByKindAndNumber) {
  const char* expected[] = {"SE_0001", "SE_0002", "SE_0003", "SE_0004", "SE_0005",
                            "SE_0006", "SE_0007", "SE_0008", "SE_0009", "SE_0010"};
  ASSERT_EQ(All().size(), 10u);
  for (size_t i = 0; i < All().size(); ++i) {
    EXPECT_EQ(All()[i].name, expected[i]);
    EXPECT_EQ(All()[i].id, int(i) + 1);
    EXPECT_EQ(std::stoi(All()[i].name.substr(3)), All()[i].id);
  }
  // Numbers just outside 1 to 10 give a sound without samples.
  EXPECT_TRUE(soundgen::Make(0).samples.empty());
  EXPECT_TRUE(soundgen::Make(11).samples.empty());
}

// Each effect is a finished sound: loud but not clipped, no offset, starting
// and ending without a click, and dying away rather than stopping.
TEST(SoundgenTest, EveryEffectIsShapedAndClean) {
  const size_t window = size_t(soundgen::Samples(0.02f));
  for (const Sound& s : All()) {
    SCOPED_TRACE(s.name + " (" + s.description + ")");
    const auto& x = s.samples;
    float seconds = float(x.size()) / kRate;
    EXPECT_GT(seconds, 0.2f);
    EXPECT_LT(seconds, 4.0f);
    float peak = 0;
    double sum = 0;
    for (float v : x) {
      peak = std::max(peak, std::fabs(v));
      sum += v;
    }
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 0.96f);
    EXPECT_LT(std::fabs(sum / double(x.size())), 0.01) << "no offset";
    EXPECT_LT(std::fabs(x.front()), 0.01f);
    EXPECT_LT(std::fabs(x.back()), 0.01f);
    float loudest = 0;
    // Windows of 20 ms overlap by half, so a short peak lying across the edge of one falls well
    // inside the next.
    for (size_t i = 0; i + window <= x.size(); i += window / 2) loudest = std::max(loudest, Rms(x, i, window));
    // The last 20 ms must be below a hundredth of the loudest window's level.
    EXPECT_LT(Db(Rms(x, x.size() - window, window) / loudest), -40.0f) << "fades out";
    // -12 dB is about a quarter: the last quarter of the sound, taken as a whole, must be below
    // that share of the loudest window.
    EXPECT_LT(Db(Rms(x, x.size() * 3 / 4, x.size() / 4) / loudest), -12.0f) << "decays";
  }
}

TEST(SoundgenTest, EffectsAreTheSameOnEveryRun) { EXPECT_EQ(soundgen::Make(3).samples, All()[2].samples); }

TEST(SoundgenTest, TheFilesReadBackAsTheGamesClips) {
  for (const Sound& s : All()) {
    auto clip = eng::AudioClip::FromWav(soundgen::EncodeWav(s.samples, kRate), s.name);
    ASSERT_NE(clip, nullptr) << s.name;
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), kRate);
    ASSERT_EQ(clip->samples(), int(s.samples.size()));
    // The largest error over the clip, in the floating-point scale; three 16-bit steps are about
    // 0.00009.
    float worst = 0;
    for (size_t i = 0; i < s.samples.size(); ++i)
      worst = std::max(worst, std::fabs(clip->data()[i] / 32767.0f - s.samples[i]));
    EXPECT_LT(worst, 3.0f / 32767) << s.name << ": only rounding and dither";
  }
}
