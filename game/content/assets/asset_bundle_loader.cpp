/*
 * Opens a folder's bundle when there is one and serves its assets from there, or else from the
 * built-in resources. Create registers a loader and starts _Open; once that has finished, the load
 * routines and their immediate counterparts choose the source by whether _assetbundle is set. All
 * loaders share the registry, the count of files being opened and the frame of the last asset
 * request.
 */
#include "game/content/assets/asset_bundle_loader.h"

#include <system_error>

#include "engine/assets/asset_path.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/content/assets/asset_bundle_path.h"
#include "game/frame/routine/co.h"

namespace Orvane {

// A second Create for a path gets the same loader, even while it is still opening. The registry's
// reference keeps it alive until Dispose or ResetAll.
AssetBundleLoader::Ref AssetBundleLoader::Create(const std::string& assetbundle_path) {
  if (auto it = _loading_assetbundles.find(assetbundle_path); it != _loading_assetbundles.end()) return it->second;
  Ref loader(new AssetBundleLoader(assetbundle_path));
  _loading_assetbundles.emplace(assetbundle_path, loader);
  Co::Run(_Open(loader));
  return loader;
}

// Holding self by value keeps the loader alive across the waits. A missing file also ends as
// loaded, so whoever waits goes on with the built-in resources.
Routine AssetBundleLoader::_Open(Ref self) {
  const std::string file = AssetBundlePath::GetStreamingLoadPath(self->_assetbundle_path);
  std::error_code ec;
  if (self->_assetbundle || file.empty() || !std::filesystem::is_regular_file(file, ec)) {
    self->_is_loaded = true;
    co_return;
  }
  while (_current_load_file_count > LOADABLE_COUNT_IN_TIME) co_yield nullptr;
  // The test lets a sixth file in at a count of 5 and holds a seventh at 6. No yield separates
  // test and increment, so two routines cannot take the same place.
  ++_current_load_file_count;
  auto request = eng::AssetBundle::LoadFromFileAsync(file);
  while (!request->isDone()) co_yield nullptr;
  // A file that is not a readable archive leaves the folder to the built-in
  // resources, like a missing one (the asset layer has said why).
  self->_assetbundle = request->assetBundle();
  --_current_load_file_count;
  self->_is_loaded = true;
}

Routine AssetBundleLoader::WaitPreventAsynPerFrame() {
  while (_last_async_farmecount == eng::Time::frameCount()) co_yield nullptr;
  // Claims this frame, so other waiting routines see it taken: three requests made in a free frame
  // 10 start in 10, 11 and 12.
  _last_async_farmecount = eng::Time::frameCount();
}

Routine AssetBundleLoader::_LoadAsset(Ref self, std::string file_name, std::type_index type,
                                      std::function<void(std::shared_ptr<eng::Asset>)> action) {
  self->_is_loading_asset = true;
  co_yield WaitPreventAsynPerFrame();
  std::shared_ptr<eng::Asset> asset;
  if (self->_assetbundle) {
    auto request = self->_assetbundle->LoadAssetAsync(file_name, type);
    while (!request->isDone()) co_yield nullptr;
    asset = request->asset();
  } else {
    auto request = std::make_shared<eng::ResourceRequest>(eng::AssetPath::Join(self->_assetbundle_path, file_name), type);
    eng::Assets::current().Enqueue(request);
    while (!request->isDone()) co_yield nullptr;
    asset = request->asset();
  }
  // The flag drops only after the callback, so isLoadingAsset() is still true inside it.
  action(std::move(asset));
  self->_is_loading_asset = false;
}

Routine AssetBundleLoader::_LoadAll(Ref self, std::type_index type,
                                    std::function<void(std::vector<std::shared_ptr<eng::Asset>>)> action) {
  self->_is_loading_asset = true;
  std::vector<std::shared_ptr<eng::Asset>> out;
  if (self->_assetbundle) {
    co_yield WaitPreventAsynPerFrame();
    // The type is not passed on here; Cast leaves the slots of other types empty.
    auto request = self->_assetbundle->LoadAllAssetsAsync();
    while (!request->isDone()) co_yield nullptr;
    out = request->allAssets();
  } else {
    out = self->_LoadAllNow(type);
  }
  action(std::move(out));
  self->_is_loading_asset = false;
}

// Does not wait for the opening: before _Open has finished, this reads the built-in resources.
// Asking for eng::Asset itself means no type filter.
std::shared_ptr<eng::Asset> AssetBundleLoader::_LoadAssetNow(const std::string& file_name, std::type_index type) {
  if (_assetbundle) return _assetbundle->LoadAsset(file_name, type);
  const eng::AssetTypeInfo* info = type == typeid(eng::Asset) ? nullptr : eng::AssetTypes::Find(type);
  return eng::Assets::current().resources().Load(eng::AssetPath::Join(_assetbundle_path, file_name), info);
}

std::vector<std::shared_ptr<eng::Asset>> AssetBundleLoader::_LoadAllNow(std::type_index type) {
  if (_assetbundle) {
    return _assetbundle->LoadAllAssets();
  }
  const eng::AssetTypeInfo* info = type == typeid(eng::Asset) ? nullptr : eng::AssetTypes::Find(type);
  return eng::Assets::current().resources().LoadAll(_assetbundle_path, info);
}

namespace {
Routine UnloadNextTick(std::shared_ptr<eng::AssetBundle> bundle) {
  co_yield nullptr;
  bundle->Unload(false);
}
}  // namespace

void AssetBundleLoader::Dispose() {
  // After an earlier Dispose the path may belong to a newer loader, which must stay registered.
  if (auto it = _loading_assetbundles.find(_assetbundle_path); it != _loading_assetbundles.end() && it->second.get() == this)
    _loading_assetbundles.erase(it);
  // Moving the bundle out hands it to the routine and leaves a second call nothing to close.
  if (_assetbundle) Co::Run(UnloadNextTick(std::move(_assetbundle)));
}

void AssetBundleLoader::ResetAll() {
  _loading_assetbundles.clear();
  _current_load_file_count = 0;
  _last_async_farmecount = 0;
}

}  // namespace Orvane
