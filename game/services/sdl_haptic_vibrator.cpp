/*
 * Finds one device that can rumble and drives it until the object is destroyed. Open tries
 * controllers first and haptic devices only if none fits, so at most one of the two handles is
 * set, and Vibrate uses whichever it is.
 */
#include "game/services/sdl_haptic_vibrator.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"

namespace Orvane {

namespace {
constexpr Uint32 kSubsystems = SDL_INIT_JOYSTICK | SDL_INIT_HAPTIC;
}

std::shared_ptr<SdlHapticVibrator> SdlHapticVibrator::Open() {
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    eng::Log::Debug("vibration: SDL cannot look for devices: {}", SDL_GetError());
    return nullptr;
  }
  std::shared_ptr<SdlHapticVibrator> v(new SdlHapticVibrator());
  // Set before the search, so that when Open returns nullptr below, the destructor still shuts the
  // subsystems down.
  v->_subsystems = true;
  for (int i = 0; i < SDL_NumJoysticks() && !v->_joystick; ++i) {
    SDL_Joystick* j = SDL_JoystickOpen(i);
    if (!j) continue;
    if (SDL_JoystickHasRumble(j)) {
      v->_joystick = j;
      v->_name = SDL_JoystickName(j) ? SDL_JoystickName(j) : "controller";
    } else {
      SDL_JoystickClose(j);
    }
  }
  for (int i = 0; i < SDL_NumHaptics() && !v->_joystick && !v->_haptic; ++i) {
    SDL_Haptic* h = SDL_HapticOpen(i);
    if (!h) continue;
    if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
      v->_haptic = h;
      v->_name = SDL_HapticName(i) ? SDL_HapticName(i) : "haptic device";
    } else {
      SDL_HapticClose(h);
    }
  }
  if (!v->_joystick && !v->_haptic) return nullptr;
  eng::Log::Info("vibration: using {}", v->_name);
  return v;
}

SdlHapticVibrator::~SdlHapticVibrator() {
  // Devices are closed before the subsystems they belong to.
  if (_haptic) SDL_HapticClose(_haptic);
  if (_joystick) SDL_JoystickClose(_joystick);
  if (_subsystems) SDL_QuitSubSystem(kSubsystems);
}

void SdlHapticVibrator::Vibrate(int64_t milliseconds, int32_t amplitude) {
  // Negative times become 0 and long ones stop at 10 seconds. An amplitude of 0 is raised to 1,
  // and 255 gives full strength, 65535 on a controller.
  const Uint32 ms = Uint32(std::clamp<int64_t>(milliseconds, 0, 10000));
  const float strength = float(std::clamp(amplitude, 1, 255)) / 255.0f;
  if (_joystick) {
    const Uint16 level = Uint16(strength * 65535.0f);
    SDL_JoystickRumble(_joystick, level, level, ms);
  } else if (_haptic) {
    SDL_HapticRumblePlay(_haptic, strength, ms);
  }
}

}  // namespace Orvane
