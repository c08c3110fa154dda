#pragma once
// Runs the world's animators and legacy animations once per frame, after every
// LateUpdate, in the order they were enabled.
#include <vector>

#include "engine/core/object.h"

namespace eng {

class Component;
class World;

class AnimationSystem {
 public:
  AnimationSystem() = default;
  ~AnimationSystem();
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  static AnimationSystem& current();
  void Add(Component* c);
  void Remove(Component* c);

 private:
  void Tick();
  World* world_ = nullptr;
  int system_ = 0;
  std::vector<Ref<Component>> items_;
  bool holes_ = false;
};

}  // namespace eng
