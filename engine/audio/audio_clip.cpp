/*
 * Converts sound clips between WAVE bytes, 16-bit samples in memory and a buffer on the sound
 * device. FromWav walks the chunks of a file and passes the decoded samples to Create, which
 * checks the layout; ToWav writes them back with a fixed 44-byte header. DeviceBuffer uploads the
 * samples lazily and again after the device's generation changes. The registrar at the end makes
 * .wav assets load through FromWav.
 */
#include "engine/audio/audio_clip.h"

#include <cstring>

#include "engine/assets/asset_types.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"

namespace eng {
namespace {

// Bytes are joined low first whatever the host's byte order. The casts come before the shifts
// because a top byte of 128 or more would overflow a signed int.
uint32_t U32(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t U16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

std::shared_ptr<AudioClip> Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return nullptr;
}

void Put16(std::string& s, uint16_t v) {
  s += char(v & 0xFF);
  s += char(v >> 8);
}
void Put32(std::string& s, uint32_t v) {
  Put16(s, uint16_t(v & 0xFFFF));
  Put16(s, uint16_t(v >> 16));
}

}  // namespace

AudioClip::~AudioClip() {
  // A clip that never got a buffer skips the device altogether, since Get() would open it. The
  // generation lets the device ignore a buffer made for an earlier output.
  if (buffer_) AudioDevice::Get().DeleteBuffer(buffer_, bufferGeneration_);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                             std::vector<int16_t> samples) {
  if (channels < 1 || channels > 2 || frequency < 1) return nullptr;
  std::shared_ptr<AudioClip> c(new AudioClip());
  c->setName(std::move(name));
  c->channels_ = channels;
  c->frequency_ = frequency;
  // Keeps whole frames: 5 stereo samples become 4. The channel check above also guards this
  // division.
  samples.resize(samples.size() - samples.size() % size_t(channels));
  c->data_ = std::move(samples);
  return c;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string_view bytes, std::string name, std::string* error) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t n = bytes.size();
  if (n < 12 || std::memcmp(p + 8, "WAVE", 4) != 0) return Fail(error, "not a WAVE file");
  if (std::memcmp(p, "RIFX", 4) == 0) return Fail(error, "big-endian WAVE files are not supported");
  if (std::memcmp(p, "RIFF", 4) != 0) return Fail(error, "not a WAVE file");

  bool haveFormat = false;
  int channels = 0, bits = 0;
  uint32_t rate = 0;
  size_t blockAlign = 0;
  size_t pos = 12;
  // A chunk header takes 8 bytes, so this test also keeps the subtraction for the available bytes
  // from wrapping.
  while (pos + 8 <= n) {
    const unsigned char* chunk = p + pos;
    uint64_t size = U32(chunk + 4);
    size_t body = pos + 8;
    size_t available = n - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || size > available) return Fail(error, "damaged format chunk");
      uint16_t tag = U16(p + body);
      channels = U16(p + body + 2);
      rate = U32(p + body + 4);
      blockAlign = U16(p + body + 12);
      bits = U16(p + body + 14);
      // WAVE_FORMAT_EXTENSIBLE names the real format in its sub-format id.
      if (tag == 0xFFFE && size >= 40) tag = U16(p + body + 24);
      if (tag != 1) return Fail(error, "only PCM samples are supported (format " + std::to_string(tag) + ")");
      if (channels != 1 && channels != 2) return Fail(error, std::to_string(channels) + " channels; mono or stereo only");
      if (bits != 8 && bits != 16) return Fail(error, std::to_string(bits) + "-bit samples; 8 or 16 only");
      if (rate < 1000 || rate > 384000) return Fail(error, "sample rate " + std::to_string(rate) + " out of range");
      // For 16-bit stereo this must be 2 * 16 / 8 = 4 bytes. The check also guarantees a nonzero
      // divisor for the frame count below.
      if (blockAlign != size_t(channels * bits / 8)) return Fail(error, "inconsistent block size");
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) return Fail(error, "samples before the format");
      if (size > available) {
        Log::Debug("{}: the file is cut short; {} of {} bytes of samples kept", name, available, size);
        size = available;
      }
      // Division drops a partial frame: 10 bytes of 16-bit stereo give 2 frames, so 4 samples.
      size_t frames = size_t(size) / blockAlign;
      std::vector<int16_t> samples(frames * size_t(channels));
      const unsigned char* s = p + body;
      // 16-bit samples are signed already. 8-bit ones are unsigned around 128, so 128 becomes 0, 0
      // becomes -32768 and 255 becomes 32512.
      if (bits == 16)
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t(U16(s + 2 * i));
      else
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t((int(s[i]) - 128) * 256);
      return Create(std::move(name), channels, int(rate), std::move(samples));
    }
    if (size > available) break;
    // Chunks start at even offsets, so an odd size is followed by a pad byte: a 5-byte chunk at 12
    // has its body at 20 and the next chunk at 26.
    pos = body + size_t(size) + (size & 1);
  }
  return Fail(error, haveFormat ? "no samples" : "no format chunk");
}

std::string AudioClip::ToWav() const {
  std::string s;
  uint32_t dataBytes = uint32_t(data_.size() * 2);
  s += "RIFF";
  // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8 for
  // the data header, plus the samples.
  Put32(s, 36 + dataBytes);
  s += "WAVEfmt ";
  Put32(s, 16);
  Put16(s, 1);
  Put16(s, uint16_t(channels_));
  Put32(s, uint32_t(frequency_));
  Put32(s, uint32_t(frequency_ * channels_ * 2));
  Put16(s, uint16_t(channels_ * 2));
  Put16(s, 16);
  s += "data";
  Put32(s, dataBytes);
  for (int16_t v : data_) Put16(s, uint16_t(v));
  return s;
}

unsigned AudioClip::DeviceBuffer() const {
  AudioDevice& d = AudioDevice::Get();
  // The generation is stored even when the upload gives 0, so a refused clip is not tried again
  // until the output changes. Generations start at 1 once the device has been opened, so a new
  // clip's 0 never matches.
  if (bufferGeneration_ != d.generation()) {
    buffer_ = d.NewBuffer(channels_, frequency_, data_.data(), size_t(samples()));
    bufferGeneration_ = d.generation();
  }
  return buffer_;
}

namespace {
const AssetTypeRegistrar<AudioClip> kWav("AudioClip", {".wav"}, [](const AssetSource& s) {
  std::string error;
  auto clip = AudioClip::FromWav(s.bytes, s.name, &error);
  if (!clip) Log::Warning("{}: not a usable sound: {}", s.label, error);
  return clip;
});
}  // namespace

}  // namespace eng
