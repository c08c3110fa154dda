#pragma once
// Small building blocks for synthesising sound effects: deterministic noise,
// filters that stay stable while their frequency sweeps, envelopes, band-
// limited oscillators and a room.
#include <cmath>
#include <cstdint>
#include <vector>

namespace soundgen {

inline constexpr int kRate = 44100;
inline constexpr float kPi = 3.14159265358979f;

inline int Samples(float seconds) { return int(seconds * kRate + 0.5f); }

// White noise in -1 .. 1; the same seed gives the same sound on every build.
class Noise {
 public:
  explicit Noise(uint32_t seed) : s_(seed ? seed : 1) {}
  float Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return float(int32_t(s_)) / 2147483648.0f;
  }
  // 0 .. 1
  float Unit() { return 0.5f * (Next() + 1.0f); }

 private:
  uint32_t s_;
};

// A state-variable filter (trapezoidal form): low, band and high pass at once,
// well-behaved under fast cutoff sweeps and high resonance.
class Svf {
 public:
  struct Out {
    float low, band, high;
  };
  Out Process(float x, float cutoffHz, float q) {
    float fc = std::fmin(std::fmax(cutoffHz, 20.0f), 0.45f * kRate);
    float g = std::tan(kPi * fc / kRate);
    float k = 1.0f / std::fmax(q, 0.05f);
    float a1 = 1.0f / (1.0f + g * (g + k));
    float a2 = g * a1;
    float a3 = g * a2;
    float v3 = x - ic2_;
    float v1 = a1 * ic1_ + a2 * v3;
    float v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    return {v2, v1, x - k * v1 - v2};
  }
  float Low(float x, float fc, float q = 0.707f) { return Process(x, fc, q).low; }
  float Band(float x, float fc, float q) { return Process(x, fc, q).band; }
  float High(float x, float fc, float q = 0.707f) { return Process(x, fc, q).high; }

 private:
  float ic1_ = 0, ic2_ = 0;
};

// Envelopes, all of time in seconds.
inline float Decay(float t, float tau) { return t < 0 ? 0.0f : std::exp(-t / tau); }
// A smooth rise over `attack`, then an exponential fall.
inline float Hit(float t, float attack, float tau) {
  if (t < 0) return 0.0f;
  if (t < attack) {
    float s = std::sin(0.5f * kPi * t / attack);
    return s * s;
  }
  return std::exp(-(t - attack) / tau);
}
// Rise, hold and release, for notes.
inline float Note(float t, float attack, float length, float release) {
  if (t < 0) return 0.0f;
  if (t < attack) return t / attack;
  if (t < length) return 1.0f;
  return std::exp(-(t - length) / release);
}
// 0 at a, rising smoothly to 1 at b.
inline float SmoothStep(float a, float b, float t) {
  float x = std::fmin(std::fmax((t - a) / (b - a), 0.0f), 1.0f);
  return x * x * (3 - 2 * x);
}
// Exponential glide from f0 towards f1 with time constant tau.
inline float Glide(float f0, float f1, float t, float tau) { return f1 + (f0 - f1) * std::exp(-t / tau); }

// An oscillator phase in cycles, advanced by frequency per sample.
class Phase {
 public:
  float Advance(float hz) {
    p_ += hz / kRate;
    p_ -= std::floor(p_);
    return p_;
  }
  float Sine(float hz) { return std::sin(2 * kPi * Advance(hz)); }
  // A sawtooth with its step smoothed (polyBLEP), so high notes do not alias.
  float Saw(float hz) {
    float dt = hz / kRate;
    float p = Advance(hz);
    float v = 2 * p - 1;
    if (p < dt) {
      float x = p / dt;
      v -= x + x - x * x - 1;
    } else if (p > 1 - dt) {
      float x = (p - 1) / dt;
      v -= x * x + x + x + 1;
    }
    return v;
  }

 private:
  float p_ = 0;
};

// A small room: four damped combs in parallel, then two all-passes.
class Room {
 public:
  explicit Room(float size = 1.0f, float feedback = 0.78f, float damping = 0.3f);
  float Process(float x);

 private:
  struct Line {
    std::vector<float> buf;
    size_t pos = 0;
    float store = 0;
  };
  Line combs_[4];
  Line passes_[2];
  float feedback_, damping_;
};

// Adds a room to a dry sound (dry + wet * room), lengthening it by the echoes' tail.
void AddRoom(std::vector<float>& s, float wet, float size = 1.0f, float feedback = 0.78f);

// Ready for a file: no offset, no clicks at either end, no digital silence at
// the end, peak at `peak` (0 .. 1).
void Finish(std::vector<float>& s, float peak);

}  // namespace soundgen
