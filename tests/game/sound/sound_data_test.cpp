/*
 * Checks how a clip's name is turned into a channel type, a number and an enabled flag, and that a
 * missing clip or zero volume disables the sound. The clips are built in memory, so no world or
 * sound manager is needed.
 */
#include "game/sound/sound_data.h"

#include <gtest/gtest.h>

#include <vector>

namespace Orvane {
namespace {

TEST(SoundData, AClipNameGivesKindAndNumber) {
  struct Case {
    const char* name;
    eAudioClipType type;
    // Bracketed tags are dropped before the number is read. Digits that are missing or do not fit
    // int32_t give -1, while "SE_-3" keeps its -3 and is still disabled, so an enabled sound has
    // an id of 0 or more.
    int32_t id;
    bool enabled;
  } cases[] = {
      {"SE_0003", eAudioClipType::SE, 3, true},
      {"SE_12[A]", eAudioClipType::SE, 12, true},
      {"SE_[R]7[A]", eAudioClipType::SE, 7, true},
      {"BGM_0001", eAudioClipType::BGM, 1, true},
      {"Voice_0", eAudioClipType::Voice, 0, true},
      {"SE_abc", eAudioClipType::SE, -1, false},
      {"SE_", eAudioClipType::SE, -1, false},
      {"SE_[A]", eAudioClipType::SE, -1, false},
      {"SE_12 ", eAudioClipType::SE, -1, false},
      {"SE_99999999999", eAudioClipType::SE, -1, false},
      {"SE_-3", eAudioClipType::SE, -3, false},
      {"se_0003", eAudioClipType::Invalid, -1, false},
      {"Jingle_0003", eAudioClipType::Invalid, -1, false},
      {"SE_00_03", eAudioClipType::Invalid, -1, false},
      {"SE0003", eAudioClipType::Invalid, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoundData s(eng::AudioClip::Create(c.name, 1, 8000, std::vector<int16_t>(80, 0)), 0.8f);
    EXPECT_EQ(s.type(), c.type);
    EXPECT_EQ(s.id(), c.id);
    EXPECT_EQ(s.isEnable(), c.enabled);
  }
}

TEST(SoundData, NeedsAClipAndSomeVolume) {
  auto clip = eng::AudioClip::Create("SE_0001", 1, 8000, std::vector<int16_t>(80, 0));
  EXPECT_TRUE(SoundData(clip, 0.5f).isEnable());
  EXPECT_FLOAT_EQ(SoundData(clip, 0.5f).volume(), 0.5f);
  EXPECT_FALSE(SoundData(clip, 0.0f).isEnable());
  EXPECT_FALSE(SoundData(nullptr, 1.0f).isEnable());
  EXPECT_FALSE(SoundData().isEnable());
}

}  // namespace
}  // namespace Orvane
