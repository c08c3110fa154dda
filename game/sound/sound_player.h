#pragma once
// One channel of sound: a fixed set of audio sources on the sound manager's
// scene object, the sounds loaded for the channel, and the channel's volume
// and fades. Playing never creates a source: a new sound takes a free source,
// or the one started longest ago.
//
// Fade state per source: 0 no fade; above 0 up to 1 fading out (the share of
// the volume left); from -1 up to 0 fading in (share = state + 1).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/sound/sound_data.h"

namespace Orvane {

class SoundPlayer {
 public:
  // Adds `source_count` silent sources to `owner`.
  SoundPlayer(eng::GameObject* owner, int32_t source_count, float offset_volume);

  // A fixed factor of the channel's volume.
  const float OFFSET_VOLUIME = 1;

  float fadeTime() const { return _fade_time; }
  void fadeTime(float seconds);  // clamped to 0 .. 10
  float volume() const { return _master_volume; }
  // Clamped to 0 .. 1. Sources already sounding follow at once, so that
  // muting a channel silences what it is playing too.
  void volume(float value);

  // False, leaving the first one in place, when the id is already there.
  bool Add(std::shared_ptr<SoundData> sound);
  std::shared_ptr<SoundData> Find(int32_t id) const;
  bool IsExist(int32_t id) const { return _sound_list.count(id) != 0; }
  const std::unordered_map<int32_t, std::shared_ptr<SoundData>>& sounds() const { return _sound_list; }

  void Play(const std::shared_ptr<SoundData>& sound, bool is_loop, bool is_single, float delay, bool is_fade);
  // Every source holding `id` (every source for id < 0).
  void Stop(int32_t id, bool is_fade);
  void Pause(bool is_paused);
  // Some source holds the id, is playing and is not fading out.
  bool IsPlaying(int32_t id) const;
  // Seconds into the first source holding the id, or -1.
  float GetProgress(int32_t id) const;
  float GetLength(int32_t id) const;
  // Moves every fade on by `unscaled_delta` seconds.
  void UpdateVolume(float unscaled_delta);

  // Forgets the sound, stopping the sources that hold it.
  void Unload(int32_t id);
  void UnloadAll();

  // The state of each source, for tools and tests.
  int32_t sourceCount() const { return int32_t(_audio_sources.size()); }
  eng::AudioSource* source(int32_t index) const { return _audio_sources[size_t(index)].get(); }
  const SoundData* playing(int32_t index) const { return _playing_list[size_t(index)].get(); }
  float fadeState(int32_t index) const { return _fade_rest_times[size_t(index)]; }
  int64_t startFrame(int32_t index) const { return _play_start_time_list[size_t(index)]; }

 private:
  float BaseVolume(const SoundData& sound) const { return _master_volume * OFFSET_VOLUIME * sound.volume(); }
  bool Sounding(size_t i) const;
  size_t ChooseSource(const SoundData& sound, bool is_loop, bool is_single, bool& keep_playing);
  void StopSource(size_t i);

  float _fade_time = 1;
  float _master_volume = 1;
  std::vector<eng::Ref<eng::AudioSource>> _audio_sources;
  std::vector<std::shared_ptr<SoundData>> _playing_list;
  std::vector<int64_t> _play_start_time_list;
  std::vector<float> _fade_rest_times;
  std::unordered_map<int32_t, std::shared_ptr<SoundData>> _sound_list;
};

}  // namespace Orvane
