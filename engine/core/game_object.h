/*
 * Ties a transform, a scene and a list of owned components into one object, and searches for
 * components by type on it, below it or above it. The searches follow the Transform hierarchy and
 * step from each transform back to its GameObject. By default they pass over objects that are
 * inactive in the hierarchy, a cached state that RefreshActive keeps up to date.
 */
#pragma once
// Scene objects: a name, a tag, a layer, a transform and components.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace eng {

class Scene;
class World;

class GameObject : public Object {
 public:
  // A new, active object at the root of the world's active scene.
  static GameObject* Create(std::string name = "GameObject");
  ~GameObject() override;

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void setLayer(int l) { layer_ = l; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Adds a component; it wakes at once when the object is active.
  template <class T>
  T* AddComponent() {
    T* c = new T();
    Attach(c);
    return c;
  }
  // Returns nullptr when the type has no create function.
  Component* AddComponent(const TypeInfo& type);

  // Matches by dynamic_cast in the order the components were attached, so asking for a base class
  // finds the first component derived from it.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (T* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // Appends to `out` without clearing it, which lets GetComponentsInChildren gather a whole tree
  // in one vector.
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> v;
    GetComponents(v);
    return v;
  }
  // Depth first, this object first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    // An inactive object closes off its whole branch, since its descendants are inactive too.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* ch : transform_->children())
      if (T* t = ch->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(out);
    for (Transform* ch : transform_->children()) ch->gameObject()->GetComponentsInChildren(out, includeInactive);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> v;
    GetComponentsInChildren(v, includeInactive);
    return v;
  }
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
      const GameObject* g = t->gameObject();
      // Skips this object but keeps climbing: a search from an inactive child can still find a
      // component on its active parent.
      if (!includeInactive && !g->activeInHierarchy_) continue;
      if (T* c = g->GetComponent<T>()) return c;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // The first active object with this name in the loaded scenes.
  static GameObject* Find(std::string_view name);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class World;
  friend class Component;
  friend class Transform;
  GameObject() = default;
  // Takes ownership of `c`; the pointers handed out by AddComponent and the searches are borrowed.
  void Attach(Component* c);
  void RefreshActive(bool parentActive);

  // Must be set before SetActive or a search through children, which use it without a null check.
  Transform* transform_ = nullptr;
  // While this is null, RefreshActive treats the object as inactive.
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  // Derived from activeSelf_, the parent, the scene and destroyQueued_. It starts false so that
  // the first refresh of an active object counts as a change and activates its components.
  bool activeInHierarchy_ = false;
  bool destroyQueued_ = false;
  size_t worldIndex_ = 0;
};

// Defined here because they need the complete GameObject. Attach sets gameObject_ after the
// component has been constructed, so a component's constructor cannot use them.
template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace eng
