#pragma once
// One sound clip as the sound manager knows it: its channel kind and number,
// read from the clip's name ("SE_0003" is sound effect 3), and the volume it
// plays at. All of it is fixed when the sound is made.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace Orvane {

// The kinds of sound, one channel each. The numbers index the manager's channels.
enum class eAudioClipType : int32_t { Invalid = -1, BGM = 0, SE = 1, Voice = 2, Max = 3 };

class SoundData {
 public:
  SoundData() = default;
  // Reads kind and number from the clip's name: exactly one "_" between a
  // kind ("BGM", "SE", "Voice") and a decimal number, in which the markers
  // "[A]" and "[R]" are ignored. A name that does not read leaves the sound
  // invalid (see isEnable).
  SoundData(std::shared_ptr<eng::AudioClip> clip, float volume);

  int32_t id() const { return _id; }
  eAudioClipType type() const { return _type; }
  float volume() const { return _volume; }
  const std::shared_ptr<eng::AudioClip>& clip() const { return _clip; }

  // A clip with a kind, a number and a volume above 0.
  bool isEnable() const;

  // The number a name's second piece reads as, or -1 ("12[A]" gives 12).
  static int32_t ParseId(std::string_view piece);
  // The kind a name's first piece names, or Invalid.
  static eAudioClipType ParseType(std::string_view piece);

 private:
  int32_t _id = -1;
  eAudioClipType _type = eAudioClipType::BGM;
  float _volume = 1;
  std::shared_ptr<eng::AudioClip> _clip;
};

}  // namespace Orvane
