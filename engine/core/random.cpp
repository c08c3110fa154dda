/*
 * Draws random points by rejection from a RandomState and forwards the static Random calls to the
 * state held by the current world. Each sampler loops until a candidate fits, so the number of
 * engine draws differs from call to call. Code that shares the state therefore sees its later
 * numbers shift when a sampler call is added or removed.
 */
#include "engine/core/random.h"

#include "engine/core/world.h"

namespace eng {

Vector3 RandomState::insideUnitSphere() {
  for (;;) {
    Vector3 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (glm::dot(v, v) <= 1.0f) return v;
  }
}

Vector3 RandomState::onUnitSphere() {
  for (;;) {
    Vector3 v = insideUnitSphere();
    float l = glm::length(v);
    // Very short vectors are drawn again, because dividing by a length near zero would magnify
    // rounding errors or give NaN.
    if (l > 1e-4f) return v / l;
  }
}

Vector2 RandomState::insideUnitCircle() {
  for (;;) {
    Vector2 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (glm::dot(v, v) <= 1.0f) return v;
  }
}

namespace {
RandomState& CurrentRandomState() { return World::current().random(); }
}  // namespace

void Random::InitState(uint32_t seed) { CurrentRandomState().Seed(seed); }
float Random::value() { return CurrentRandomState().value(); }
float Random::Range(float min, float max) { return CurrentRandomState().Range(min, max); }
int Random::Range(int min, int max) { return CurrentRandomState().Range(min, max); }
Vector3 Random::insideUnitSphere() { return CurrentRandomState().insideUnitSphere(); }
Vector3 Random::onUnitSphere() { return CurrentRandomState().onUnitSphere(); }
Vector2 Random::insideUnitCircle() { return CurrentRandomState().insideUnitCircle(); }

}  // namespace eng
