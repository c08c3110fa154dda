#pragma once
// Seedable random numbers. Float ranges include both ends; integer ranges
// exclude the top, which is what the game's draws assume.
#include <cstdint>
#include <random>

#include "engine/core/math.h"

namespace eng {

class RandomState {
 public:
  explicit RandomState(uint32_t seed = 5489u) : engine_(seed) {}
  void Seed(uint32_t seed) { engine_.seed(seed); }
  // Uniform in [0, 1], both ends included.
  float value() { return float(double(engine_()) / double(std::mt19937::max())); }
  float Range(float min, float max) { return min + (max - min) * value(); }
  // Uniform in [min, max); `min` when the range is empty.
  int Range(int min, int max) {
    if (max <= min) return min;
    uint64_t span = uint64_t(int64_t(max) - int64_t(min));
    return int(int64_t(min) + int64_t(uint64_t(engine_()) % span));
  }
  Vector3 insideUnitSphere();
  Vector3 onUnitSphere();
  Vector2 insideUnitCircle();
  std::mt19937& engine() { return engine_; }

 private:
  std::mt19937 engine_;
};

// Static facade over the current world's random state.
struct Random {
  static void InitState(uint32_t seed);
  static float value();
  static float Range(float min, float max);
  static int Range(int min, int max);
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();
  static Vector2 insideUnitCircle();
};

}  // namespace eng
