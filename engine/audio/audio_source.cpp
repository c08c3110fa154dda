/*
 * Plays a clip on a clock of its own and makes an OpenAL source follow it. Start, Stop, Pause and
 * UnPause change the state, and Advance moves position_ on each frame and decides when the clip
 * ends. The device is never asked for the position, so results are the same when silent.
 * StartDevice rebuilds the device side from the state, both on a new start and after the output is
 * reopened.
 */
#include "engine/audio/audio_source.h"

#include <AL/al.h>

#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {

ENG_REGISTER(AudioSource)

namespace {
// The clock and the device both use this rate, which keeps them in step. A pitch of 0 becomes
// 0.01, so playback still moves.
float Rate(float pitch) { return std::isfinite(pitch) ? Mathf::Clamp(pitch, 0.01f, 3.0f) : 1.0f; }
float Gain(float volume, bool mute) { return mute || !std::isfinite(volume) ? 0.0f : Mathf::Clamp01(volume); }

// Moves a device source's play position.
void Seek(unsigned h, float seconds) {
#if defined(__EMSCRIPTEN__)
  // The browser's OpenAL throws a script error (and the page's frames stop)
  // when a stopped source is moved; rewound first, it is the same source at
  // its start, still not sounding.
  ALint state = 0;
  alGetSourcei(h, AL_SOURCE_STATE, &state);
  if (state == AL_STOPPED) alSourceRewind(h);
#endif
  alSourcef(h, AL_SEC_OFFSET, seconds);
}
}  // namespace

AudioSource::~AudioSource() { AudioDevice::Get().DeleteSource(source_, sourceGeneration_); }

// Makes the source on first need and once more per generation; a 0 from the device is remembered
// too.
unsigned AudioSource::Handle() {
  AudioDevice& d = AudioDevice::Get();
  if (sourceGeneration_ != d.generation()) {
    source_ = d.NewSource();
    sourceGeneration_ = d.generation();
  }
  return source_;
}

// Reads source_ directly instead of calling Handle(), so updating settings never creates a source.
void AudioSource::Sync() {
  unsigned h = source_;
  if (!h || sourceGeneration_ != AudioDevice::Get().generation()) return;
  alSourcef(h, AL_GAIN, Gain(volume, mute));
  alSourcef(h, AL_PITCH, Rate(pitch));
  alSourcei(h, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

// Sets the device source to match this one: its clip, its place and whether it sounds.
void AudioSource::StartDevice() {
  unsigned h = Handle();
  if (!h) return;
  // OpenAL refuses a new buffer on a playing or paused source, so it is rewound first.
  alSourceRewind(h);
  alSourcei(h, AL_BUFFER, playing_ ? ALint(playing_->DeviceBuffer()) : 0);
  Sync();
  if (playing_ && position_ > 0) Seek(h, position_);
  // A waiting source is prepared but not started; Advance starts it when the delay runs out.
  if (state_ == State::Playing) alSourcePlay(h);
}

void AudioSource::Start(float delay) {
  if (!clip) {
    Log::Debug("{}: the sound source has no clip to play", gameObject() ? gameObject()->name() : "?");
    return;
  }
  // Keeps the clip alive while it plays, even if the public field is changed.
  playing_ = clip;
  position_ = 0;
  wait_ = std::isfinite(delay) && delay > 0 ? delay : 0.0f;
  state_ = wait_ > 0 ? State::Waiting : State::Playing;
  StartDevice();
}

void AudioSource::Play() { Start(0); }
void AudioSource::PlayDelayed(float seconds) { Start(seconds); }

void AudioSource::Stop() {
  state_ = State::Stopped;
  position_ = 0;
  wait_ = 0;
  if (source_ && sourceGeneration_ == AudioDevice::Get().generation()) alSourceStop(source_);
}

void AudioSource::Pause() {
  if (!isPlaying()) return;
  // Remembered so that a source paused during its delay goes back to waiting rather than starting
  // to sound.
  pausedFrom_ = state_;
  state_ = State::Paused;
  if (source_ && sourceGeneration_ == AudioDevice::Get().generation()) alSourcePause(source_);
}

void AudioSource::UnPause() {
  if (state_ != State::Paused) return;
  state_ = pausedFrom_;
  if (state_ == State::Playing && Handle()) alSourcePlay(source_);
}

void AudioSource::setTime(float seconds) {
  if (!playing_ && !clip) return;
  const AudioClip& c = playing_ ? *playing_ : *clip;
  position_ = std::isfinite(seconds) ? Mathf::Clamp(seconds, 0.0f, c.length()) : 0.0f;
  if (source_ && sourceGeneration_ == AudioDevice::Get().generation()) Seek(source_, position_);
}

int AudioSource::timeSamples() const {
  const AudioClip* c = playing_ ? playing_.get() : clip.get();
  // At 44100 Hz, a position of 0.5 seconds gives 22050.
  return c ? int(std::lround(double(position_) * c->frequency())) : 0;
}

void AudioSource::Advance(float dt) {
  if (state_ == State::Stopped || state_ == State::Paused) {
    Sync();
    return;
  }
  if (clip != playing_) {
    // A new clip given while playing ends the old one, as nothing else would.
    Stop();
    return;
  }
  if (sourceGeneration_ != AudioDevice::Get().generation()) StartDevice();  // the output was opened again
  if (!std::isfinite(dt) || dt < 0) dt = 0;
  if (state_ == State::Waiting) {
    // The overshoot counts as playing time: with 0.10 s left and a frame of 0.25 s, playback
    // begins 0.15 s in.
    wait_ -= dt;
    if (wait_ > 0) return;
    dt = -wait_;
    wait_ = 0;
    state_ = State::Playing;
    if (Handle()) alSourcePlay(source_);
  }
  float len = playing_->length();
  position_ += dt * Rate(pitch);
  if (position_ >= len) {
    // Wrapping keeps the remainder: 2.3 s into a 2 s clip becomes 0.3 s. An empty clip stops even
    // when looping, since fmod by zero is not a number.
    if (loop && len > 0) {
      position_ = std::fmod(position_, len);
    } else {
      Stop();
      return;
    }
  }
  Sync();
}

void AudioSource::OnEnable() {
  AudioSystem::current().Add(this);
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
  // current() would register a new frame system, so it is called only when the world still exists
  // and already has one.
  if (World* w = World::currentOrNull(); w && w->findService<AudioSystem>()) AudioSystem::current().Remove(this);
}

}  // namespace eng
