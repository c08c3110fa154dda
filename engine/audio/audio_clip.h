#pragma once
// Sound clips: 16-bit samples, mono or stereo, kept in memory so that a clip
// plays the same whether or not there is a sound device (and survives the
// device being opened again).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"

namespace eng {

class AudioClip : public Asset {
 public:
  ~AudioClip() override;

  // Decodes a RIFF WAVE file of 8- or 16-bit PCM, mono or stereo. Nothing,
  // with the reason in `error`, for anything else or a damaged file; a file
  // cut short keeps the whole frames it has.
  static std::shared_ptr<AudioClip> FromWav(std::string_view bytes, std::string name, std::string* error = nullptr);
  // From interleaved samples; a trailing partial frame is dropped.
  static std::shared_ptr<AudioClip> Create(std::string name, int channels, int frequency, std::vector<int16_t> samples);

  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Sample frames (one sample per channel each).
  int samples() const { return int(data_.size() / size_t(channels_)); }
  float length() const { return float(samples()) / float(frequency_); }
  const std::vector<int16_t>& data() const { return data_; }

  // The clip as a 16-bit PCM WAVE file.
  std::string ToWav() const;

  // The device's copy of the samples; 0 without a device. Made on first use.
  unsigned DeviceBuffer() const;

 private:
  AudioClip() = default;
  int channels_ = 1;
  int frequency_ = 44100;
  std::vector<int16_t> data_;
  mutable unsigned buffer_ = 0;
  mutable uint32_t bufferGeneration_ = 0;
};

}  // namespace eng
