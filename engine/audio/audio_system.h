#pragma once
// Moves the world's sound sources on at the start of every frame.
#include <vector>

#include "engine/core/object.h"

namespace eng {

class AudioSource;
class World;

class AudioSystem {
 public:
  AudioSystem() = default;
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem& current();
  void Add(AudioSource* s);
  void Remove(AudioSource* s);

 private:
  void Tick();
  World* world_ = nullptr;
  int system_ = 0;
  std::vector<Ref<AudioSource>> sources_;
};

}  // namespace eng
