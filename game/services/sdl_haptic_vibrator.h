#pragma once
// Vibration on a desktop: the rumble of the first game controller that has
// one, or the first haptic device that can rumble. Strengths are amplitudes
// over 255.
#include <memory>
#include <string>

#include "game/services/device_vibrator.h"

struct _SDL_Joystick;
struct _SDL_Haptic;

namespace Orvane {

class SdlHapticVibrator final : public DeviceVibrator {
 public:
  // nullptr when no connected device can rumble (or SDL cannot look).
  static std::shared_ptr<SdlHapticVibrator> Open();
  ~SdlHapticVibrator() override;

  bool hasVibrator() const override { return true; }
  bool hasAmplitudeControl() const override { return true; }
  int32_t defaultAmplitude() const override { return 128; }
  void Vibrate(int64_t milliseconds) override { Vibrate(milliseconds, defaultAmplitude()); }
  void Vibrate(int64_t milliseconds, int32_t amplitude) override;

  const std::string& deviceName() const { return _name; }

 private:
  SdlHapticVibrator() = default;
  _SDL_Joystick* _joystick = nullptr;
  _SDL_Haptic* _haptic = nullptr;
  std::string _name;
  bool _subsystems = false;
};

}  // namespace Orvane
