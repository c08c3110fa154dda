/*
 * Owns the process's OpenAL device and context and hands out source and buffer names. Without a
 * context it is silent: requests return 0 and deletions do nothing, so callers need no separate
 * path. Opening and closing both raise the generation, which callers store beside their names and
 * pass back on deletion.
 */
#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/core/log.h"

namespace eng {

AudioDevice& AudioDevice::Get() {
  static AudioDevice device;
  // opened_ records the attempt, not its success, so a machine without sound is not probed on each
  // call.
  if (!device.opened_) device.Open({});
  return device;
}

AudioDevice::~AudioDevice() { Close(); }

void AudioDevice::Reopen(const Options& options) {
  AudioDevice& d = Get();
  d.Close();
  d.Open(options);
}

void AudioDevice::Shutdown() {
  AudioDevice& d = Get();
  d.Close();
  // Stays closed (and silent) until reopened; Get() must not open it behind the caller's back.
  d.opened_ = true;
}

void AudioDevice::Open(const Options& options) {
  opened_ = true;
  ++generation_;
  name_ = "silent";
  if (options.silent) return;
  ALCdevice* dev = alcOpenDevice(options.deviceName.empty() ? nullptr : options.deviceName.c_str());
  if (!dev) {
    Log::Info("audio: no sound device; playing silently");
    return;
  }
  ALCcontext* ctx = alcCreateContext(dev, nullptr);
  // Either failure leaves both members null, which is what silent() tests. The context is
  // destroyed before the device it belongs to.
  if (!ctx || alcMakeContextCurrent(ctx) != ALC_TRUE) {
    Log::Warning("audio: the sound device would not start; playing silently");
    if (ctx) alcDestroyContext(ctx);
    alcCloseDevice(dev);
    return;
  }
  device_ = dev;
  context_ = ctx;
  const ALCchar* n = alcGetString(dev, ALC_DEVICE_SPECIFIER);
  name_ = n ? n : "OpenAL";
  Log::Debug("audio: playing on {}", name_);
}

void AudioDevice::Close() {
  if (context_) {
    // The context must stop being current before it is destroyed, and must be gone before its
    // device closes. Clearing the pointers makes a second Close harmless.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
  }
  if (device_) alcCloseDevice(static_cast<ALCdevice*>(device_));
  context_ = device_ = nullptr;
  name_ = "silent";
  ++generation_;
}

unsigned AudioDevice::NewSource() {
  if (silent()) return 0;
  // Clears any older error, so the check below speaks for alGenSources alone.
  alGetError();
  ALuint s = 0;
  alGenSources(1, &s);
  if (alGetError() != AL_NO_ERROR) {
    Log::Debug("audio: out of sources; this one plays silently");
    return 0;
  }
  // Sound effects and music are heard the same wherever their object is.
  alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(s, AL_POSITION, 0, 0, 0);
  return s;
}

void AudioDevice::DeleteSource(unsigned source, uint32_t generation) {
  // A new output may reuse the same numbers, so a name from an older generation could otherwise
  // delete someone else's source.
  if (source && generation == generation_ && !silent()) {
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    alDeleteSources(1, &source);
  }
}

unsigned AudioDevice::NewBuffer(int channels, int frequency, const int16_t* samples, size_t frames) {
  if (silent() || frames == 0) return 0;
  alGetError();
  ALuint b = 0;
  alGenBuffers(1, &b);
  if (alGetError() != AL_NO_ERROR) return 0;
  alBufferData(b, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples,
               ALsizei(frames * size_t(channels) * sizeof(int16_t)), frequency);
  // The name exists even though the upload failed, so it is given back before returning 0.
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &b);
    Log::Debug("audio: the device refused a clip; it plays silently");
    return 0;
  }
  return b;
}

void AudioDevice::DeleteBuffer(unsigned buffer, uint32_t generation) {
  if (buffer && generation == generation_ && !silent()) alDeleteBuffers(1, &buffer);
}

}  // namespace eng
