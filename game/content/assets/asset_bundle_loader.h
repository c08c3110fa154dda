#pragma once
// One logical asset folder, served from its bundle file when the build has
// one and from the built-in resources otherwise. A loader is a wait object:
// yielding it waits until its bundle is open (or known to be absent).
//
//   auto loader = AssetBundleLoader::Create("AssetBundles/InApp/Parameter");
//   co_yield loader;
//   Routine load = loader->LoadAssetRoutine<eng::TextAsset>("stage_table", [&](auto text) { ... });
//   co_yield load;  // never a lambda inside the co_yield itself (see routine.h)
//   loader->Dispose();
//
// Loading is spread over frames: at most 6 bundle files open at once, and at
// most one asset request starts per frame over all loaders.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/assets.h"
#include "game/frame/routine/routine.h"

namespace Orvane {

class AssetBundleLoader final : public RoutineBase {
 public:
  // A shared handle on a loader; converts to the Routine that waits for it.
  class Ref {
   public:
    Ref() = default;
    AssetBundleLoader* get() const { return static_cast<AssetBundleLoader*>(_routine.get()); }
    AssetBundleLoader* operator->() const { return get(); }
    AssetBundleLoader& operator*() const { return *get(); }
    explicit operator bool() const { return static_cast<bool>(_routine); }
    operator Routine() const { return _routine; }
    friend bool operator==(const Ref& a, const Ref& b) { return a._routine == b._routine; }

   private:
    friend class AssetBundleLoader;
    explicit Ref(AssetBundleLoader* loader) : _routine(loader) {}
    Routine _routine;
  };

  // More bundle files than this may not be opening at once (so at most 6).
  static constexpr int32_t LOADABLE_COUNT_IN_TIME = 5;

  // The loader registered for the path, or a new one whose opening starts
  // now on the per-frame routine list.
  static Ref Create(const std::string& assetbundle_path);

  const std::string& assetbundle_path() const { return _assetbundle_path; }
  bool keepWaiting() const { return !_is_loaded; }
  bool isLoaded() const { return _is_loaded; }
  bool isAssetBundle() const { return static_cast<bool>(_assetbundle); }
  bool isLoadingAsset() const { return _is_loading_asset; }
  const std::shared_ptr<eng::AssetBundle>& assetbundle() const { return _assetbundle; }

  // Loads one asset and calls `action` with it, or with nullptr when it is
  // missing or of another type.
  template <class T>
  Routine LoadAssetRoutine(std::string file_name, std::function<void(std::shared_ptr<T>)> action) {
    return _LoadAsset(Self(), std::move(file_name), typeid(T), [action = std::move(action)](std::shared_ptr<eng::Asset> a) {
      if (action) action(std::dynamic_pointer_cast<T>(a));
    });
  }
  // At once, without waiting.
  template <class T>
  std::shared_ptr<T> LoadAsset(const std::string& file_name) {
    return std::dynamic_pointer_cast<T>(_LoadAssetNow(file_name, typeid(T)));
  }
  // Every asset of the folder; slots of assets of another type are left
  // empty (from a bundle; built-in resources give only assets of the type).
  template <class T>
  Routine LoadAllAssetsRoutine(std::function<void(std::vector<std::shared_ptr<T>>)> action) {
    return _LoadAll(Self(), typeid(T), [action = std::move(action)](std::vector<std::shared_ptr<eng::Asset>> all) {
      if (action) action(Cast<T>(all));
    });
  }
  template <class T>
  std::vector<std::shared_ptr<T>> LoadAllAssets() {
    return Cast<T>(_LoadAllNow(typeid(T)));
  }

  // Unregisters the loader (a later Create opens the folder anew) and, one
  // tick later, closes its bundle; assets already taken stay alive.
  void Dispose();

  // Waits while the loader is opening.
  bool Advance() override { return keepWaiting(); }

  // Introspection for tests and tools.
  static int32_t currentLoadFileCount() { return _current_load_file_count; }
  static std::size_t registeredCount() { return _loading_assetbundles.size(); }
  // Forgets every loader (a new world, a test).
  static void ResetAll();

 private:
  explicit AssetBundleLoader(std::string path) : _assetbundle_path(std::move(path)) {}
  Ref Self() { return Ref(this); }

  static Routine _Open(Ref self);
  static Routine WaitPreventAsynPerFrame();
  static Routine _LoadAsset(Ref self, std::string file_name, std::type_index type,
                            std::function<void(std::shared_ptr<eng::Asset>)> action);
  static Routine _LoadAll(Ref self, std::type_index type,
                          std::function<void(std::vector<std::shared_ptr<eng::Asset>>)> action);
  std::shared_ptr<eng::Asset> _LoadAssetNow(const std::string& file_name, std::type_index type);
  std::vector<std::shared_ptr<eng::Asset>> _LoadAllNow(std::type_index type);
  template <class T>
  static std::vector<std::shared_ptr<T>> Cast(const std::vector<std::shared_ptr<eng::Asset>>& all) {
    std::vector<std::shared_ptr<T>> out;
    out.reserve(all.size());
    for (const auto& a : all) out.push_back(std::dynamic_pointer_cast<T>(a));
    return out;
  }

  std::string _assetbundle_path;
  bool _is_loaded = false;
  std::shared_ptr<eng::AssetBundle> _assetbundle;
  bool _is_loading_asset = false;

  static inline int32_t _current_load_file_count = 0;
  static inline std::map<std::string, Ref> _loading_assetbundles;
  static inline int64_t _last_async_farmecount = 0;
};

// Disposes a loader when the routine holding it ends, however it ends (a
// routine stopped mid-wait never reaches a Dispose written after the wait).
struct LoaderRelease {
  AssetBundleLoader::Ref loader;
  ~LoaderRelease() {
    if (loader) loader->Dispose();
  }
};

}  // namespace Orvane
