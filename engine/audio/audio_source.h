#pragma once
// A sound source on a scene object: plays one clip at a time.
//
// Playback is timed by the world's unscaled frame time (sound does not slow
// with the time scale) and is the same with or without a sound device, so
// `isPlaying` and `time` can be relied on in headless runs. A source is
// playing from Play until its clip ends (never, when looping) or it is
// stopped; after PlayDelayed it counts as playing while it waits. Pause keeps
// the place, UnPause goes on from it. Disabling the source stops it.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace eng {

class AudioSource : public Component {
  ENG_COMPONENT(AudioSource, Component)
 public:
  AudioSource() = default;
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;
  float volume = 1;  // 0 .. 1
  float pitch = 1;   // playback rate, 0.01 .. 3
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;  // plays its clip whenever it is enabled
  ENG_FIELDS(AudioSource, clip, volume, pitch, loop, mute, playOnAwake)

  void Play();
  void PlayDelayed(float seconds);
  void Stop();
  void Pause();
  void UnPause();

  bool isPlaying() const { return state_ == State::Playing || state_ == State::Waiting; }
  bool isPaused() const { return state_ == State::Paused; }
  // Seconds into the clip; setting it moves the playback there.
  float time() const { return position_; }
  void setTime(float seconds);
  int timeSamples() const;

  // Moves playback on by `seconds` of real time; the world does this once per frame.
  void Advance(float seconds);

  bool ReceivesUpdates() const override { return false; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class State { Stopped, Waiting, Playing, Paused };
  void Start(float delay);
  void Sync();
  unsigned Handle();
  void StartDevice();

  State state_ = State::Stopped;
  State pausedFrom_ = State::Stopped;
  float position_ = 0;
  float wait_ = 0;
  std::shared_ptr<AudioClip> playing_;  // the clip the device was given
  unsigned source_ = 0;
  uint32_t sourceGeneration_ = 0;
};

}  // namespace eng
