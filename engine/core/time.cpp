/*
 * Answers the static Time calls from the current world's TimeState. Without a world the readers
 * return defaults (a time scale of 1, a step of 0.02, zero for the rest) and do not create one.
 */
#include "engine/core/time.h"

#include "engine/core/world.h"

namespace eng {
namespace {
const TimeState* CurrentTimeState() {
  World* w = World::currentOrNull();
  return w ? &w->time() : nullptr;
}
}  // namespace

float Time::time() { return CurrentTimeState() ? CurrentTimeState()->time : 0.0f; }
float Time::unscaledTime() { return CurrentTimeState() ? CurrentTimeState()->unscaledTime : 0.0f; }
float Time::deltaTime() {
  const TimeState* s = CurrentTimeState();
  if (!s) return 0.0f;
  return s->inFixedStep ? s->fixedDeltaTime : s->deltaTime;
}
float Time::unscaledDeltaTime() { return CurrentTimeState() ? CurrentTimeState()->unscaledDeltaTime : 0.0f; }
float Time::timeScale() { return CurrentTimeState() ? CurrentTimeState()->timeScale : 1.0f; }
void Time::setTimeScale(float s) {
  // Values out of range become 1 instead of being clamped: 150 gives normal speed, and so do -1
  // and NaN, which fails both comparisons.
  if (World* w = World::currentOrNull()) w->time().timeScale = (s >= 0 && s < 100) ? s : 1.0f;
}
float Time::fixedDeltaTime() { return CurrentTimeState() ? CurrentTimeState()->fixedDeltaTime : 0.02f; }
float Time::fixedTime() { return CurrentTimeState() ? CurrentTimeState()->fixedTime : 0.0f; }
int64_t Time::frameCount() { return CurrentTimeState() ? CurrentTimeState()->frameCount : 0; }

}  // namespace eng
