/*
 * Gives components access to their object's transform and tag, and handles enabling. Without an
 * object the queries return null, an empty tag or false.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace eng {

ENG_REGISTER(Component)

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::tag() const {
  static const std::string none;
  return gameObject_ ? gameObject_->tag() : none;
}

bool Component::CompareTag(std::string_view t) const { return gameObject_ && gameObject_->CompareTag(t); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

void Component::setEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  // The flag is already stored, but on an inactive object or a destroyed component the world is
  // not told.
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) return;
  World* w = World::currentOrNull();
  // While the world is constructing, only the flag changes.
  if (!w || w->constructing()) return;
  if (e) w->ActivateComponent(this);
  else w->DeactivateComponent(this);
}

}  // namespace eng
