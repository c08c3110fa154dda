#pragma once
// The frame loop: input, physics steps, updates, late updates, systems,
// render, deferred destruction, presentation.
#include <atomic>
#include <cstdint>

#include "engine/app/platform.h"

namespace eng {

class World;

class App {
 public:
  App(World& world, Platform& platform) : world_(world), platform_(platform) {}
  // Runs until the platform or RequestQuit stops it, or `maxFrames` frames
  // (negative: no limit). Returns the number of frames run.
  int64_t Run(int64_t maxFrames = -1);
  // One frame; false when the platform asked to stop.
  bool Step();
  void RequestQuit() { quit_ = true; }

 private:
  World& world_;
  Platform& platform_;
  std::atomic<bool> quit_{false};
};

}  // namespace eng
