#pragma once
// Scene-tree helpers. Every one treats a missing root, an empty name or an
// empty path as "nothing there": it returns nothing or does nothing, and
// never fails.
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Orvane {

// The root of a helper call, given as an object or any of its components.
class TreeRoot {
 public:
  TreeRoot(std::nullptr_t) {}
  TreeRoot(const eng::GameObject* g) : t_(g ? g->transform() : nullptr) {}
  TreeRoot(const eng::Component* c) : t_(c ? c->transform() : nullptr) {}
  template <class T>
  TreeRoot(const eng::Ref<T>& r) : TreeRoot(r.get()) {}
  eng::Transform* transform() const { return t_; }
  eng::GameObject* gameObject() const { return t_ ? t_->gameObject() : nullptr; }
  explicit operator bool() const { return t_ != nullptr; }

 private:
  eng::Transform* t_ = nullptr;
};

namespace ExtendMethodSceneObject {

void SetActive(const eng::Component* component, bool is_active);
// Local position 0, rotation 0, scale 1.
void ResetTransform(eng::Transform* transform);

// The descendant at a slash-separated path of child names ("Panel/Button").
eng::GameObject* GetChildObject(TreeRoot root, std::string_view childPath);

template <class T>
T* GetChildComponent(TreeRoot root, std::string_view childPath) {
  eng::GameObject* g = GetChildObject(root, childPath);
  return g ? g->GetComponent<T>() : nullptr;
}

template <class T>
T* AddChildComponent(TreeRoot root, std::string_view childPath) {
  eng::GameObject* g = GetChildObject(root, childPath);
  return g ? g->AddComponent<T>() : nullptr;
}

// The components T of the numbered children `childPath`0, `childPath`1, ...
// up to 99, in order; the run ends at the first number without a child that
// carries a T, so every entry is a component.
template <class T>
std::vector<T*> GetChildComponents(TreeRoot root, std::string_view childPath) {
  std::vector<T*> out;
  if (!root || childPath.empty()) return out;
  std::string path(childPath);
  const size_t stem = path.size();
  for (int i = 0; i <= 99; ++i) {
    path.resize(stem);
    path += std::to_string(i);
    eng::GameObject* g = GetChildObject(root, path);
    T* c = g ? g->GetComponent<T>() : nullptr;
    if (!c) break;
    out.push_back(c);
  }
  return out;
}

// The first object named `child_name` among the root and all its descendants,
// depth first, the root first. Inactive objects (and what lies below them)
// are skipped unless `includeInactive`.
eng::GameObject* FindChildObject(TreeRoot root, std::string_view child_name, bool includeInactive = false);

// A copy of the template under the descendant at the path, keeping the
// template's local placement; nothing when either is missing.
eng::GameObject* AddChildObject(TreeRoot root, std::string_view childPath, const eng::GameObject* prefab);
// A copy of the template under the root.
eng::GameObject* AddObject(TreeRoot root, const eng::GameObject* prefab);

namespace detail {
inline const eng::GameObject* AsObject(const eng::GameObject* g) { return g; }
inline const eng::GameObject* AsObject(const eng::Ref<eng::GameObject>& r) { return r.get(); }
}  // namespace detail

// The array forms: one copy per template, in order; a missing template gives
// an empty entry so that entries line up with their templates.
template <std::ranges::input_range R>
std::vector<eng::GameObject*> AddChildObject(TreeRoot root, std::string_view childPath, const R& prefabs) {
  std::vector<eng::GameObject*> out;
  for (const auto& p : prefabs) out.push_back(AddChildObject(root, childPath, detail::AsObject(p)));
  return out;
}
template <std::ranges::input_range R>
std::vector<eng::GameObject*> AddObject(TreeRoot root, const R& prefabs) {
  std::vector<eng::GameObject*> out;
  for (const auto& p : prefabs) out.push_back(AddObject(root, detail::AsObject(p)));
  return out;
}

// The top of the object's hierarchy.
eng::GameObject* GetRoot(TreeRoot object);

// Sets the layer of the root and of every descendant. Layers outside 0 .. 31
// would make no physics mask bit and are ignored.
void SetLayerchildren(TreeRoot root, int layer);
// The same by layer name ("CutObject"); nothing when the name is not a layer.
void SetLayerWithChildren(TreeRoot root, std::string_view layer_name);

}  // namespace ExtendMethodSceneObject
}  // namespace Orvane
