#pragma once
// Short haptic feedback on game events.
//
//   Vibration::VibrateLight();   // a coin lands, a slash cuts, a door connects
//   Vibration::VibrateMedium();  // a firewood cut
//   Vibration::VibrateHeavy();   // the player is hit, a slash pause ends, a door wave clears
//
// Nothing reaches the device while the player has switched vibration off,
// whichever of these entry points is used.
#include <cstdint>
#include <string_view>

namespace Orvane {

struct AndroidUtility {
  // The phone's system level; 0 when it cannot be read, as on a desktop.
  static int32_t GetAndroidApiLevel() { return 0; }
  static bool IsAndroid() { return false; }
};

// The device vibration itself, on the platform's vibrator (DeviceVibrator).
struct AndroidVibration {
  static constexpr std::string_view VIBRATE_NAME = "vibrate";
  // From this system level on, vibrations carry a strength.
  static constexpr int32_t PERMISSION_VERSION = 26;
  static constexpr int32_t LIGHT_AMPLITUDE = 85;
  static constexpr int32_t HEAVY_AMPLITUDE = 255;
  static constexpr int64_t LIGHT_VIBRATE_TIME = 30;
  static constexpr int64_t MEDIUM_VIBRATE_TIME = 50;
  static constexpr int64_t HEAVY_VIBRATE_TIME = 70;

  // Takes the platform's vibrator and, when strengths can be given, its
  // usual strength. Done by the first vibration when start-up has not.
  static void Initialize();
  static bool isInitialized();
  static int32_t defaultAmplitude();

  // With a strength where the device allows it, otherwise at its usual one.
  static void Vibrate(int64_t milliseconds, int32_t amplitude);
  static void LightVibrate() { Vibrate(LIGHT_VIBRATE_TIME, LIGHT_AMPLITUDE); }
  static void MediumVibrate() { Vibrate(MEDIUM_VIBRATE_TIME, defaultAmplitude()); }
  static void HeavyVibrate() { Vibrate(HEAVY_VIBRATE_TIME, HEAVY_AMPLITUDE); }
  // Sound-driven vibration is not used.
  static void Vibrate(int32_t /*sound_id*/) {}
  // Forgets the vibrator (tests, a new platform).
  static void Reset();
};

struct Vibration {
  // A device that can vibrate is here: a phone, or a controller with rumble.
  static bool IsOnMobile();
  // The player's vibration option.
  static bool IsVibrationOff();

  static void VibrateLight();
  static void VibrateMedium();
  static void VibrateHeavy();
  static void Vibrate(int32_t /*sound_id*/) {}
};

}  // namespace Orvane
