#pragma once
// A world with the sound manager in it, and clips of known length.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"
#include "game/sound/sound_manager.h"

namespace Orvane::soundtest {

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override { sound = SoundManager::instance(); }

  // Silence of the given length: what is heard does not matter here, only time.
  static std::shared_ptr<eng::AudioClip> Clip(const std::string& name, float seconds = 2.0f) {
    return eng::AudioClip::Create(name, 1, 8000, std::vector<int16_t>(size_t(8000 * seconds), 0));
  }
  std::shared_ptr<SoundData> Add(const std::string& name, float seconds = 2.0f) {
    return sound->AddSound(Clip(name, seconds));
  }
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) world.Frame(dt);
  }
  SoundPlayer& se() { return *sound->player(eAudioClipType::SE); }
  SoundPlayer& bgm() { return *sound->player(eAudioClipType::BGM); }
  // Indexes of the channel's sources that are playing.
  static std::vector<int> Playing(const SoundPlayer& p) {
    std::vector<int> out;
    for (int i = 0; i < p.sourceCount(); ++i)
      if (p.source(i)->isPlaying()) out.push_back(i);
    return out;
  }
  // The id each source holds (-1 for none).
  static std::vector<int> Held(const SoundPlayer& p) {
    std::vector<int> out;
    for (int i = 0; i < p.sourceCount(); ++i) out.push_back(p.playing(i) ? p.playing(i)->id() : -1);
    return out;
  }

  eng::World world;
  SoundManager* sound = nullptr;
};

}  // namespace Orvane::soundtest
