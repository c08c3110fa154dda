#include "engine/core/time.h"

#include "engine/core/world.h"

namespace eng {
namespace {
const TimeState* state() {
  World* w = World::currentOrNull();
  return w ? &w->time() : nullptr;
}
}  // namespace

float Time::time() { return state() ? state()->time : 0.0f; }
float Time::unscaledTime() { return state() ? state()->unscaledTime : 0.0f; }
float Time::deltaTime() {
  const TimeState* s = state();
  if (!s) return 0.0f;
  return s->inFixedStep ? s->fixedDeltaTime : s->deltaTime;
}
float Time::unscaledDeltaTime() { return state() ? state()->unscaledDeltaTime : 0.0f; }
float Time::timeScale() { return state() ? state()->timeScale : 1.0f; }
void Time::setTimeScale(float s) {
  if (World* w = World::currentOrNull()) w->time().timeScale = (s >= 0 && s < 100) ? s : 1.0f;
}
float Time::fixedDeltaTime() { return state() ? state()->fixedDeltaTime : 0.02f; }
float Time::fixedTime() { return state() ? state()->fixedTime : 0.0f; }
int64_t Time::frameCount() { return state() ? state()->frameCount : 0; }

}  // namespace eng
