#pragma once
// The game's sound effects, made from noise and tones. Each is named as the
// sound manager reads clip names: "SE_" and the effect's number in four digits.
#include <string>
#include <vector>

namespace soundgen {

struct Sound {
  int id = 0;
  std::string name;         // "SE_0001"
  std::string description;  // what it is, for --list
  std::vector<float> samples;  // mono, kRate per second, -1 .. 1
};

// Effect numbers 1 .. 10: shot, swing, slash, sword drawn, sword stored, sword
// stored end, boss defeat, player damage, stage clear, game over.
constexpr int kFirstId = 1;
constexpr int kLastId = 10;

// The sound of an effect number; an empty sound for numbers outside 1 .. 10.
Sound Make(int id);
std::vector<Sound> MakeAll();

// A 16-bit mono PCM WAVE file of the samples.
std::string EncodeWav(const std::vector<float>& samples, int rate);

}  // namespace soundgen
