/*
 * Folds an object's enabled groups into the state handed down by its parent; resolving an object
 * from scratch runs the same fold over its whole ancestor chain.
 */
#include "engine/canvas/canvas_group.h"

#include <vector>

#include "engine/core/game_object.h"

namespace eng {

ENG_REGISTER(CanvasGroup)

CanvasGroup::State CanvasGroup::Apply(const GameObject* g, State s) {
  for (const auto& c : g->components()) {
    auto* group = dynamic_cast<const CanvasGroup*>(c.get());
    if (!group || !group->enabled()) continue;
    if (group->ignoreParentGroups) s = {1.0f, true, true};
    s.alpha *= Mathf::Clamp01(group->alpha);
    s.interactable = s.interactable && group->interactable;
    s.blocksRaycasts = s.blocksRaycasts && group->blocksRaycasts;
  }
  return s;
}

CanvasGroup::State CanvasGroup::Resolve(const GameObject* g) {
  std::vector<const GameObject*> chain;
  for (const Transform* t = g ? g->transform() : nullptr; t; t = t->parent()) chain.push_back(t->gameObject());
  State s;
  // Root first: a group that ignores its parents must throw away what was accumulated above it,
  // not below.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) s = Apply(*it, s);
  return s;
}

}  // namespace eng
