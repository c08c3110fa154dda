/*
 * Walks the tree below a transform by recursion, either setting a layer on every object or
 * stopping at the first name that matches.
 */
#include "game/frame/util/transform_utility.h"

#include "engine/core/game_object.h"

namespace Orvane::TransformUtility {

void SetLayerRecursive(eng::Transform* transform, int layer) {
  if (!transform || layer < 0 || layer > 31) return;
  transform->gameObject()->setLayer(layer);
  for (eng::Transform* c : transform->children()) SetLayerRecursive(c, layer);
}

eng::Transform* FindChildRecursive(const eng::Transform* transform, std::string_view name) {
  if (!transform || name.empty()) return nullptr;
  for (eng::Transform* c : transform->children()) {
    // Only children are compared, so a start object that bears the name itself is not returned.
    if (c->gameObject()->name() == name) return c;
    if (eng::Transform* found = FindChildRecursive(c, name)) return found;
  }
  return nullptr;
}

}  // namespace Orvane::TransformUtility
