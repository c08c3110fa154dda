#pragma once
// Game time. Scaled time drives play; unscaled time drives menus and fades.
#include <cstdint>

namespace eng {

struct TimeState {
  float time = 0;               // scaled seconds since the world started
  float unscaledTime = 0;
  float deltaTime = 0;          // scaled length of the current frame
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float fixedTime = 0;
  float maximumDeltaTime = 1.0f / 3.0f;
  int64_t frameCount = 0;
  bool inFixedStep = false;     // deltaTime reads as the fixed step inside a physics step
};

// Static facade over the current world's time.
struct Time {
  static float time();
  static float unscaledTime();
  static float deltaTime();
  static float unscaledDeltaTime();
  static float timeScale();
  static void setTimeScale(float s);
  static float fixedDeltaTime();
  static float fixedTime();
  static int64_t frameCount();
};

}  // namespace eng
