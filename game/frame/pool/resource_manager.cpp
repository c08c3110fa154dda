/*
 * Keeps templates under string keys; adding a null one leaves any existing entry untouched, and
 * looking up an unknown key gives null.
 */
#include "game/frame/pool/resource_manager.h"

namespace Orvane {

ENG_REGISTER(ResourceManager)

void ResourceManager::AddPrefab(const std::string& key, eng::GameObject* prefab) {
  if (!prefab) return;
  _prefabs.insert_or_assign(key, eng::Ref<eng::GameObject>(prefab));
}

eng::GameObject* ResourceManager::GetPrefab(const std::string& key) const {
  auto it = _prefabs.find(key);
  return it == _prefabs.end() ? nullptr : it->second.get();
}

}  // namespace Orvane
