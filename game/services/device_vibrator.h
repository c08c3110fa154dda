#pragma once
// The platform's vibrator, as the game's vibration code sees it: a phone's
// vibrator, a controller's rumble on a desktop (SdlHapticVibrator), or none.
// One for the process; start-up installs the platform's, tests a recorder.
#include <cstdint>
#include <memory>

namespace Orvane {

class DeviceVibrator {
 public:
  virtual ~DeviceVibrator() = default;

  // Some device here can vibrate.
  virtual bool hasVibrator() const = 0;
  // Its strength can be chosen (one-shot effects with an amplitude).
  virtual bool hasAmplitudeControl() const = 0;
  // The device's own usual strength, 1 .. 255.
  virtual int32_t defaultAmplitude() const = 0;
  // For `milliseconds` at the device's usual strength.
  virtual void Vibrate(int64_t milliseconds) = 0;
  // With an amplitude of 1 .. 255.
  virtual void Vibrate(int64_t milliseconds, int32_t amplitude) = 0;

  // Never null: a vibrator that has no device when none is installed.
  static DeviceVibrator& current();
  // nullptr goes back to none.
  static void SetCurrent(std::shared_ptr<DeviceVibrator> vibrator);
};

// No device: nothing ever vibrates.
class NoVibrator final : public DeviceVibrator {
 public:
  bool hasVibrator() const override { return false; }
  bool hasAmplitudeControl() const override { return false; }
  int32_t defaultAmplitude() const override { return 128; }
  void Vibrate(int64_t) override {}
  void Vibrate(int64_t, int32_t) override {}
};

}  // namespace Orvane
