#pragma once
// The sound output, one for the process. It opens the default OpenAL device
// on first use; when no device opens (no sound card, a server) it runs silent:
// sources keep time and report playing exactly as they would with sound.
// Tests run on OpenAL's null output (ALSOFT_DRIVERS=null) or force silence.
#include <cstdint>
#include <string>

namespace eng {

class AudioDevice {
 public:
  struct Options {
    bool silent = false;     // no device at all
    std::string deviceName;  // empty: the default device
  };

  static AudioDevice& Get();
  // Closes the output and opens it again; every clip and source moves to the new one.
  static void Reopen(const Options& options);
  static void Shutdown();

  bool silent() const { return context_ == nullptr; }
  // Changes whenever the output is opened again; device handles of older generations are void.
  uint32_t generation() const { return generation_; }
  const std::string& name() const { return name_; }

  // OpenAL names; 0 when silent or out of sources.
  unsigned NewSource();
  void DeleteSource(unsigned source, uint32_t generation);
  unsigned NewBuffer(int channels, int frequency, const int16_t* samples, size_t frames);
  void DeleteBuffer(unsigned buffer, uint32_t generation);

 private:
  AudioDevice() = default;
  ~AudioDevice();
  void Open(const Options& options);
  void Close();

  void* device_ = nullptr;
  void* context_ = nullptr;
  uint32_t generation_ = 0;
  std::string name_ = "silent";
  bool opened_ = false;
};

}  // namespace eng
