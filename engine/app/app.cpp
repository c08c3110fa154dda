/*
 * Runs frames in a fixed order: the platform polls input, the world advances by its frame time,
 * then the frame is presented; a refused poll ends the run uncounted.
 */
#include "engine/app/app.h"

#include "engine/core/world.h"

namespace eng {

bool HeadlessPlatform::PollEvents(World& world) {
  world.input().BeginFrame();
  if (script_) script_(world, frame_);
  ++frame_;
  return true;
}

bool App::Step() {
  if (!platform_.PollEvents(world_)) return false;
  world_.Frame(platform_.FrameDelta());
  platform_.Present(world_);
  return true;
}

int64_t App::Run(int64_t maxFrames) {
  int64_t n = 0;
  while (!quit_ && (maxFrames < 0 || n < maxFrames)) {
    if (!Step()) break;
    ++n;
  }
  return n;
}

}  // namespace eng
