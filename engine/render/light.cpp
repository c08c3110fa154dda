/*
 * Keeps the enabled lights in a list held as a service of the current world, and searches it for
 * the sun on each request. With no current world, enabling and disabling leave no trace and there
 * is no sun.
 */
#include "engine/render/light.h"

#include <algorithm>

#include "engine/core/world.h"

namespace eng {

ENG_REGISTER(Light)

namespace {
struct LightList {
  std::vector<Light*> lights;
};
LightList* lightList() {
  World* w = World::currentOrNull();
  return w ? &w->service<LightList>() : nullptr;
}
}  // namespace

void Light::OnEnable() {
  if (LightList* l = lightList()) l->lights.push_back(this);
}
void Light::OnDisable() {
  if (LightList* l = lightList()) std::erase(l->lights, this);
}

Light* Light::sun() {
  LightList* l = lightList();
  if (!l) return nullptr;
  Light* best = nullptr;
  // Of equally bright lights the one enabled first wins.
  for (Light* x : l->lights)
    if (x->lightType == LightType::Directional && x->isActiveAndEnabled() && (!best || x->intensity > best->intensity))
      best = x;
  return best;
}

}  // namespace eng
