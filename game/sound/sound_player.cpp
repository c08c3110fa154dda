/*
 * Plays a channel's sounds on a fixed row of audio sources created up front. Play asks
 * ChooseSource for an index, records the sound, start frame and fade state under it, and starts
 * the source. Stop either silences sources at once or marks them as fading out, and UpdateVolume,
 * called repeatedly with the elapsed time, carries the fades through. The four per-source lists
 * share one index, so they must keep the same length and order. A stopped source keeps its entry
 * in _playing_list until another sound takes the source or the sound is unloaded.
 */
#include "game/sound/sound_player.h"

#include <algorithm>
#include <limits>

#include "engine/core/time.h"

namespace Orvane {

namespace {
// The largest size_t can't be a real index, so ChooseSource returns it when there is no live
// source to use.
constexpr size_t kNone = std::numeric_limits<size_t>::max();
}

SoundPlayer::SoundPlayer(eng::GameObject* owner, int32_t source_count, float offset_volume)
    : OFFSET_VOLUIME(offset_volume) {
  _sound_list.reserve(8);
  // A negative count must become 0 before the cast, which would otherwise turn it into a huge
  // unsigned number.
  const size_t n = size_t(std::max(source_count, 0));
  _audio_sources.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    eng::AudioSource* s = owner ? owner->AddComponent<eng::AudioSource>() : nullptr;
    if (s) {
      s->playOnAwake = false;
      s->loop = false;
    }
    // An empty reference is stored when there is no component, so that index i means the same
    // source in all four lists; other methods test for null.
    _audio_sources.emplace_back(s);
  }
  _playing_list.resize(n);
  _play_start_time_list.assign(n, 0);
  _fade_rest_times.assign(n, 0.0f);
}

// Running fades change speed too, since UpdateVolume works out its step from the current value
// each time.
void SoundPlayer::fadeTime(float seconds) { _fade_time = std::clamp(seconds, 0.0f, 10.0f); }

void SoundPlayer::volume(float value) {
  _master_volume = std::clamp(value, 0.0f, 1.0f);
  // Fading sources pick the new level up on their next fade step.
  for (size_t i = 0; i < _audio_sources.size(); ++i)
    if (Sounding(i) && _fade_rest_times[i] == 0) _audio_sources[i]->volume = BaseVolume(*_playing_list[i]);
}

bool SoundPlayer::Add(std::shared_ptr<SoundData> sound) {
  if (!sound) return false;
  return _sound_list.emplace(sound->id(), std::move(sound)).second;
}

std::shared_ptr<SoundData> SoundPlayer::Find(int32_t id) const {
  auto it = _sound_list.find(id);
  return it == _sound_list.end() ? nullptr : it->second;
}

// The recorded sound alone proves nothing, as it outlives a stop. Paused sources count, so that
// they resume at a volume set in the meantime.
bool SoundPlayer::Sounding(size_t i) const {
  const eng::AudioSource* s = _audio_sources[i].get();
  return s && _playing_list[i] && (s->isPlaying() || s->isPaused());
}

// Picks in order: for a single sound, the source with the same clip; then the first source that is
// idle or still at the very start of a fade-in (-1, so silent); then the one started longest ago.
// Sets keep_playing when the loop is already running and Play must leave it alone.
size_t SoundPlayer::ChooseSource(const SoundData& sound, bool is_loop, bool is_single, bool& keep_playing) {
  keep_playing = false;
  const size_t n = _audio_sources.size();
  // A single sound goes back to the source that last had its clip, wherever
  // that source is in the list, so that it never sounds twice at once.
  if (is_single) {
    for (size_t i = 0; i < n; ++i) {
      eng::AudioSource* s = _audio_sources[i].get();
      // Matching is by clip, not id, so two sounds that share a clip also share this source.
      if (!s || s->clip != sound.clip()) continue;
      if (is_loop && s->loop && s->isPlaying()) {
        // Already looping: a fade-out turns back into a fade-in from the same level.
        if (_fade_rest_times[i] > 0) {
          // Subtracting 1 keeps the share of volume: 0.3 left of a fade-out becomes -0.7, a
          // fade-in whose share is -0.7 + 1 = 0.3, so no jump is heard.
          _fade_rest_times[i] -= 1;
          _play_start_time_list[i] = eng::Time::frameCount();
        }
        keep_playing = true;
      }
      return i;
    }
  }
  for (size_t i = 0; i < n; ++i) {
    eng::AudioSource* s = _audio_sources[i].get();
    if (s && (!s->isPlaying() || _fade_rest_times[i] == -1)) return i;
  }
  size_t oldest = kNone;
  for (size_t i = 0; i < n; ++i) {
    if (!_audio_sources[i]) continue;
    // The strict comparison lets the lowest index win a tie: start frames 40, 12, 12 give index 1.
    if (oldest == kNone || _play_start_time_list[i] < _play_start_time_list[oldest]) oldest = i;
  }
  return oldest;
}

void SoundPlayer::Play(const std::shared_ptr<SoundData>& sound, bool is_loop, bool is_single, float delay,
                       bool is_fade) {
  if (!sound || !sound->clip()) return;
  bool keep_playing = false;
  const size_t i = ChooseSource(*sound, is_loop, is_single, keep_playing);
  // Returning here keeps a running loop at its position; going on would restart it from 0.
  if (i == kNone || keep_playing) return;
  eng::AudioSource* s = _audio_sources[i].get();
  s->Stop();
  s->setTime(0);
  s->loop = is_loop;
  s->clip = sound->clip();
  _playing_list[i] = sound;
  _play_start_time_list[i] = eng::Time::frameCount();
  if (is_fade) {
    // A fade-in starts at -1, a share of 0, so the volume is 0 before the source starts and no
    // full-level burst comes before the first fade step.
    _fade_rest_times[i] = -1;
    s->volume = 0;
  } else {
    _fade_rest_times[i] = 0;
    s->volume = BaseVolume(*sound);
  }
  if (delay > 0) s->PlayDelayed(delay);
  else s->Play();
}

// Clears the fade even when the source itself is gone, so UpdateVolume skips the index. The clip
// and _playing_list entry stay, which lets a single sound find its source again.
void SoundPlayer::StopSource(size_t i) {
  _fade_rest_times[i] = 0;
  if (eng::AudioSource* s = _audio_sources[i].get()) {
    s->volume = 0;
    s->Stop();
  }
}

void SoundPlayer::Stop(int32_t id, bool is_fade) {
  for (size_t i = 0; i < _audio_sources.size(); ++i) {
    if (id >= 0 && (!_playing_list[i] || _playing_list[i]->id() != id)) continue;
    eng::AudioSource* s = _audio_sources[i].get();
    if (!s) continue;
    float& fade = _fade_rest_times[i];
    // A fade-out needs something audible: a source that isn't playing, or whose fade-in is still
    // at -1, is stopped at once.
    if (!is_fade || !s->isPlaying() || fade == -1) {
      StopSource(i);
    } else if (fade > 0) {
      // Already on its way out.
    } else if (fade < 0) {
      // For example -0.4, a share of 0.6, becomes 0.6, and the fade-out goes on from there.
      fade += 1;  // the fade-in turns into a fade-out from the level it reached
    } else {
      fade = 1;
    }
  }
}

void SoundPlayer::Pause(bool is_paused) {
  for (const auto& s : _audio_sources) {
    if (!s) continue;
    if (is_paused) s->Pause();
    else s->UnPause();
  }
}

bool SoundPlayer::IsPlaying(int32_t id) const {
  for (size_t i = 0; i < _audio_sources.size(); ++i) {
    const eng::AudioSource* s = _audio_sources[i].get();
    if (s && _playing_list[i] && _playing_list[i]->id() == id && s->isPlaying() && !(_fade_rest_times[i] > 0))
      return true;
  }
  return false;
}

float SoundPlayer::GetProgress(int32_t id) const {
  // A stopped source still matches, because its entry stays; the result doesn't tell whether the
  // sound is playing.
  for (size_t i = 0; i < _audio_sources.size(); ++i)
    if (_audio_sources[i] && _playing_list[i] && _playing_list[i]->id() == id) return _audio_sources[i]->time();
  return -1;
}

float SoundPlayer::GetLength(int32_t id) const {
  // Looks among the loaded sounds, not the sources, so a length is known before the sound is first
  // played.
  auto sound = Find(id);
  return sound && sound->clip() ? sound->clip()->length() : -1.0f;
}

void SoundPlayer::UpdateVolume(float unscaled_delta) {
  for (size_t i = 0; i < _audio_sources.size(); ++i) {
    float& fade = _fade_rest_times[i];
    eng::AudioSource* s = _audio_sources[i].get();
    if (fade == 0 || !s || !_playing_list[i]) continue;
    const float base = BaseVolume(*_playing_list[i]);
    // A fade time of 0 finishes a fade at once rather than never.
    const float step = _fade_time > 0 ? unscaled_delta / _fade_time : 2.0f;
    if (fade > 0) {
      fade -= step;
      if (fade <= 0) {
        StopSource(i);
      } else {
        s->volume = fade * base;
      }
    } else {
      fade += step;
      if (fade >= 0) {
        fade = 0;
        s->volume = base;
      } else {
        s->volume = (fade + 1) * base;
      }
    }
  }
}

void SoundPlayer::Unload(int32_t id) {
  for (size_t i = 0; i < _audio_sources.size(); ++i) {
    if (!_playing_list[i] || _playing_list[i]->id() != id) continue;
    StopSource(i);
    // The clip has to go as well as the entry, or the source would hold on to it and ChooseSource
    // could still match it.
    if (_audio_sources[i]) _audio_sources[i]->clip.reset();
    _playing_list[i].reset();
  }
  _sound_list.erase(id);
}

void SoundPlayer::UnloadAll() {
  for (size_t i = 0; i < _audio_sources.size(); ++i) {
    StopSource(i);
    if (_audio_sources[i]) _audio_sources[i]->clip.reset();
    _playing_list[i].reset();
  }
  _sound_list.clear();
}

}  // namespace Orvane
