#pragma once
// The asset layer of a world: the built-in resources tree, the open bundle
// files, loads in progress, and how names in documents find their assets.
//
// Names given by content (a prefab's `{ "prefab": "Bullet" }`, an asset field
// "clip": "SE_0003") are looked for in the open bundles first, then in the
// resources tree by exact logical path, then as the one path ending in that
// name. The layer installs itself as the world's prefab source and as the
// finder of every registered asset type the first time it is used; call
// Assets::current() once at start-up so prefab names resolve from then on.
//
//   eng::AssetSettings s;
//   s.resourcesRoot = "assets";
//   eng::Assets::current().Configure(s);
//   auto table = eng::Resources::Load<eng::TextAsset>("AssetBundles/InApp/Parameter/stage_table");
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/async_operation.h"
#include "engine/assets/resource_tree.h"

namespace eng {

class AssetBundle;
class GameObject;
class PrefabAsset;
class World;

struct AssetSettings {
  // The built-in resources tree, and more trees that complete it (content
  // generated at build time); the earliest tree that has a file gives it.
  std::filesystem::path resourcesRoot = "assets";
  std::vector<std::filesystem::path> extraResourceRoots;
  // The read-only area bundle files are shipped in; empty means
  // <resourcesRoot>/StreamingAssets (which is then not part of the tree).
  std::filesystem::path streamingAssetsPath;
  // Bundle entries decoded per frame by an asynchronous load of all assets.
  int asyncAssetsPerFrame = 4;
};

class Assets {
 public:
  Assets() = default;
  ~Assets();
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  // The asset layer of the current world.
  static Assets& current();

  void Configure(AssetSettings settings);
  const AssetSettings& settings() const { return settings_; }
  std::filesystem::path streamingAssetsPath() const;
  ResourceTree& resources() { return resources_; }

  // An asset by name (see the top of this header); typeid(Asset) for any type.
  std::shared_ptr<Asset> Find(std::type_index type, std::string_view name);
  template <class A>
  std::shared_ptr<A> Find(std::string_view name) { return std::dynamic_pointer_cast<A>(Find(typeid(A), name)); }

  // The template of a prefab found by name, kept asleep in the prefab library.
  GameObject* LoadPrefab(std::string_view name);
  GameObject* TemplateOf(const PrefabAsset& prefab);

  // Open bundles, oldest first.
  std::vector<std::shared_ptr<AssetBundle>> loadedBundles() const;
  std::shared_ptr<AssetBundle> OpenBundleOf(const std::filesystem::path& file) const;
  void AddBundle(const std::shared_ptr<AssetBundle>& bundle);
  void RemoveBundle(const AssetBundle* bundle);

  // Queues an operation; its work starts at the beginning of the next frame.
  void Enqueue(std::shared_ptr<AsyncOperation> op);
  // Finishes every queued operation now (tools, shutdown).
  void CompleteAll();
  size_t pendingCount() const { return ops_.size(); }

  // Drops kept assets nothing else holds.
  size_t UnloadUnusedAssets();

 private:
  void Attach(World& world);
  void Tick();

  World* world_ = nullptr;
  int system_ = 0;
  AssetSettings settings_;
  ResourceTree resources_;
  std::vector<std::weak_ptr<AssetBundle>> bundles_;
  std::vector<std::shared_ptr<AsyncOperation>> ops_;
  std::map<std::string, const PrefabAsset*> pendingPrefabs_;
};

// Shorthands for the current world's resources tree.
struct Resources {
  template <class A>
  static std::shared_ptr<A> Load(std::string_view path) {
    return std::dynamic_pointer_cast<A>(Assets::current().resources().Load(path, TypeOf<A>()));
  }
  // Every asset of type A below the folder, in path order.
  template <class A>
  static std::vector<std::shared_ptr<A>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<A>> out;
    for (auto& a : Assets::current().resources().LoadAll(folder, TypeOf<A>()))
      if (auto t = std::dynamic_pointer_cast<A>(a)) out.push_back(std::move(t));
    return out;
  }
  template <class A>
  static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
    auto req = std::make_shared<ResourceRequest>(std::string(path), typeid(A));
    Assets::current().Enqueue(req);
    return req;
  }
  static size_t UnloadUnusedAssets() { return Assets::current().UnloadUnusedAssets(); }

 private:
  // nullptr (any natural type) for Asset itself and for unregistered bases.
  template <class A>
  static const AssetTypeInfo* TypeOf() {
    return AssetTypes::Find(typeid(A));
  }
};

}  // namespace eng
