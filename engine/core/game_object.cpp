/*
 * Carries out the parts of GameObject that need the World: creation, component attachment, lookup
 * by name or tag, and the active state. Each object caches whether it is active in the hierarchy.
 * SetActive changes the object's own switch, then RefreshActive recomputes the cache, tells the
 * world about the components and carries on down to the children.
 */
#include "engine/core/game_object.h"

#include "engine/core/world.h"

namespace eng {

Object* FirstComponentOf(Object* object, bool (*matches)(Object*)) {
  auto* g = dynamic_cast<GameObject*>(object);
  if (!g) return nullptr;
  for (const auto& c : g->components())
    if (matches(c.get())) return c.get();
  return nullptr;
}

GameObject* GameObject::Create(std::string name) { return World::current().CreateObject(std::move(name)); }

GameObject::~GameObject() = default;

void GameObject::Attach(Component* c) {
  c->gameObject_ = this;
  // Owner and storage are in place before the world hears of the component, because it is handed
  // nothing but the component pointer.
  components_.emplace_back(c);
  World::current().OnComponentAttached(c);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  if (!type.create) return nullptr;
  Component* c = type.create();
  Attach(c);
  return c;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Transform* p = transform_->parent();
  RefreshActive(p ? p->gameObject()->activeInHierarchy() : true);
}

void GameObject::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_ && scene_ && !scene_->hidden() && !destroyQueued_;
  // An unchanged result ends the walk, as nothing below can change through it: switching off a
  // child of an inactive parent touches just activeSelf_.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  World& w = World::current();
  if (!w.constructing()) {
    // Index loops: a hook may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (now) w.ActivateComponent(c);
      else w.DeactivateComponent(c);
      if (activeInHierarchy_ != now) return;  // a hook flipped the object back
    }
  }
  // Copied because hooks may reparent children during the loop; a child that has left this object
  // is skipped.
  std::vector<Transform*> kids = transform_->children();
  for (Transform* k : kids)
    if (k->parent() == transform_) k->gameObject()->RefreshActive(activeInHierarchy_);
}

GameObject* GameObject::Find(std::string_view name) {
  for (GameObject* g : World::current().objects())
    if (g->activeInHierarchy_ && !g->destroyQueued_ && g->name() == name) return g;
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (GameObject* g : World::current().objects())
    if (g->activeInHierarchy_ && !g->destroyQueued_ && g->tag_ == tag) out.push_back(g);
  return out;
}

}  // namespace eng
