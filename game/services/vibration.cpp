/*
 * Turns light, medium and heavy requests into calls on the installed vibrator. Vibration checks
 * the device and the player's option, then AndroidVibration picks time and strength from what it
 * cached about the device. SetCurrent swaps the vibrator and clears that cache, so the next
 * vibration reads the new device.
 */
#include "game/services/vibration.h"

#include <algorithm>
#include <memory>

#include "game/content/save/save_data_holder.h"
#include "game/services/device_vibrator.h"

namespace Orvane {

namespace {

std::shared_ptr<DeviceVibrator>& Installed() {
  static std::shared_ptr<DeviceVibrator> v;
  return v;
}

struct VibrationState {
  // Held so that a vibrator replaced later cannot vanish under us.
  std::shared_ptr<DeviceVibrator> vibrator;
  bool has_effect = false;
  int32_t default_amplitude = 0;
};

// One copy serves the whole process, so it lasts from world to world until Reset clears it.
VibrationState& VibrationStateOfWorld() {
  static VibrationState s;
  return s;
}

}  // namespace

DeviceVibrator& DeviceVibrator::current() {
  static NoVibrator none;
  return Installed() ? *Installed() : none;
}

void DeviceVibrator::SetCurrent(std::shared_ptr<DeviceVibrator> vibrator) {
  Installed() = std::move(vibrator);
  AndroidVibration::Reset();
}

void AndroidVibration::Initialize() {
  VibrationState& s = VibrationStateOfWorld();
  // NoVibrator stands in when none is installed, so the pointer is set after this call and
  // isInitialized turns true.
  s.vibrator = Installed() ? Installed() : std::make_shared<NoVibrator>();
  s.has_effect = s.vibrator->hasAmplitudeControl();
  // A reported strength of 0 becomes 1 and 300 becomes 255; the value 0 is left to mean that the
  // device takes no strengths.
  s.default_amplitude = s.has_effect ? std::clamp(s.vibrator->defaultAmplitude(), 1, 255) : 0;
}

bool AndroidVibration::isInitialized() { return static_cast<bool>(VibrationStateOfWorld().vibrator); }

int32_t AndroidVibration::defaultAmplitude() {
  // MediumVibrate reads this before Vibrate runs, so without initializing here the first medium
  // vibration would carry 0.
  if (!isInitialized()) Initialize();
  return VibrationStateOfWorld().default_amplitude;
}

void AndroidVibration::Reset() { VibrationStateOfWorld() = VibrationState(); }

void AndroidVibration::Vibrate(int64_t milliseconds, int32_t amplitude) {
  // Tested again here because AndroidVibration can be called without going through Vibration.
  if (Vibration::IsVibrationOff()) return;
  if (!isInitialized()) Initialize();
  VibrationState& s = VibrationStateOfWorld();
  if (!s.vibrator->hasVibrator() || milliseconds <= 0) return;
  // Devices without strengths vibrate at their own for the time given; an
  // amplitude never read (0) falls back the same way.
  if (s.has_effect && amplitude > 0) s.vibrator->Vibrate(milliseconds, std::min(amplitude, 255));
  else s.vibrator->Vibrate(milliseconds);
}

bool Vibration::IsOnMobile() { return DeviceVibrator::current().hasVibrator(); }

bool Vibration::IsVibrationOff() {
  return SaveDataHolder::instance()->system_data.isOptionFlag(SystemSaveData::eOptionFlag::VibrationOff);
}

void Vibration::VibrateLight() {
  if (IsOnMobile() && !IsVibrationOff()) AndroidVibration::LightVibrate();
}

void Vibration::VibrateMedium() {
  if (IsOnMobile() && !IsVibrationOff()) AndroidVibration::MediumVibrate();
}

void Vibration::VibrateHeavy() {
  if (IsOnMobile() && !IsVibrationOff()) AndroidVibration::HeavyVibrate();
}

}  // namespace Orvane
