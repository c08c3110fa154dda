/*
 * Finds scene objects by path or by name and builds on those look-ups to attach copies of
 * templates and to set layers. Path look-ups go through the transform's own Find, while name
 * searches use a local depth-first walk. Each helper tests its inputs before it touches the tree,
 * so a missing root ends as a null result or as no change.
 */
#include "game/frame/util/extend_method_scene_object.h"

#include "engine/core/prefab.h"
#include "game/frame/settings/game_settings.h"
#include "game/frame/util/transform_utility.h"

namespace Orvane::ExtendMethodSceneObject {

void SetActive(const eng::Component* component, bool is_active) {
  if (component && component->gameObject()) component->gameObject()->SetActive(is_active);
}

void ResetTransform(eng::Transform* transform) {
  if (!transform) return;
  transform->localPosition = eng::Vector3(0, 0, 0);
  transform->localRotation = eng::Quat::identity;
  transform->localScale = eng::Vector3(1, 1, 1);
}

eng::GameObject* GetChildObject(TreeRoot root, std::string_view childPath) {
  if (!root || childPath.empty()) return nullptr;
  eng::Transform* t = root.transform()->Find(childPath);
  // A path of slashes alone names no child, though the engine's look-up
  // reads it as the root itself.
  if (t == root.transform()) return nullptr;
  return t ? t->gameObject() : nullptr;
}

namespace {
eng::GameObject* FindDepthFirst(eng::Transform* t, std::string_view name, bool includeInactive) {
  eng::GameObject* g = t->gameObject();
  // Tested before the name, so an inactive object is skipped even when its name matches, together
  // with its whole subtree. An inactive root therefore ends the search at once.
  if (!includeInactive && !g->activeInHierarchy()) return nullptr;
  if (g->name() == name) return g;
  for (eng::Transform* c : t->children())
    if (eng::GameObject* found = FindDepthFirst(c, name, includeInactive)) return found;
  return nullptr;
}
}  // namespace

eng::GameObject* FindChildObject(TreeRoot root, std::string_view child_name, bool includeInactive) {
  if (!root || child_name.empty()) return nullptr;
  return FindDepthFirst(root.transform(), child_name, includeInactive);
}

eng::GameObject* AddChildObject(TreeRoot root, std::string_view childPath, const eng::GameObject* prefab) {
  // A path that finds no child leaves the parent null and nothing is copied; the root is not used
  // in its place.
  eng::GameObject* parent = GetChildObject(root, childPath);
  if (!parent || !prefab) return nullptr;
  return eng::Instantiate(prefab, parent->transform(), false);
}

eng::GameObject* AddObject(TreeRoot root, const eng::GameObject* prefab) {
  if (!root || !prefab) return nullptr;
  return eng::Instantiate(prefab, root.transform(), false);
}

eng::GameObject* GetRoot(TreeRoot object) {
  if (!object) return nullptr;
  return object.transform()->root()->gameObject();
}

// A missing root passes on a null transform, which SetLayerRecursive ignores.
void SetLayerchildren(TreeRoot root, int layer) { TransformUtility::SetLayerRecursive(root.transform(), layer); }

void SetLayerWithChildren(TreeRoot root, std::string_view layer_name) {
  if (layer_name.empty()) return;
  int32_t layer = GameSettings::NameToLayer(layer_name);
  if (layer < 0) return;
  SetLayerchildren(root, layer);
}

}  // namespace Orvane::ExtendMethodSceneObject
