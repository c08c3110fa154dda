#pragma once
// A cache of loaded templates by key ("MenuBase/" + a menu's file name), so a
// template is looked up once and reused.
#include <string>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "game/frame/singleton_component.h"

namespace Orvane {

class ResourceManager : public SingletonComponent<ResourceManager> {
  ENG_COMPONENT(ResourceManager, SingletonComponent<ResourceManager>)
 public:
  // Ignored without a template; replaces an existing key.
  void AddPrefab(const std::string& key, eng::GameObject* prefab);
  // A key whose template has since been destroyed counts as absent.
  bool ContainsPrefab(const std::string& key) const { return GetPrefab(key) != nullptr; }
  eng::GameObject* GetPrefab(const std::string& key) const;
  bool TryGetPrefab(const std::string& key, eng::GameObject*& prefab) const {
    prefab = GetPrefab(key);
    return prefab != nullptr;
  }
  void ReleasePrefab(const std::string& key) { _prefabs.erase(key); }
  void ReleaseAllPrefab() { _prefabs.clear(); }
  bool IsInitialized() const { return true; }
  size_t prefabCount() const { return _prefabs.size(); }

  bool ReceivesUpdates() const override { return false; }

 protected:
  void OnAwake() override { _prefabs.reserve(64); }

 private:
  std::unordered_map<std::string, eng::Ref<eng::GameObject>> _prefabs;
};

}  // namespace Orvane
