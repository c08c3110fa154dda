#pragma once
// Bundle files: zip archives of assets, one entry per asset, named by the
// entry's path without its ending ("stage_table.bytes" is "stage_table";
// "Kind/Bullet001.prefab.json" is "Kind/Bullet001" and also "Bullet001").
// Names match exactly first, then without regard to case.
//
// A bundle stays open until Unload; what was taken from it before lives on,
// because assets are decoded into memory when they are loaded. Opening a file
// that is already open gives the bundle that has it open.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/async_operation.h"
#include "engine/assets/asset_types.h"

struct zip;

namespace eng {

class AssetBundleCreateRequest;
class AssetBundleRequest;

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
 public:
  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  // Nothing (with a message) when the file is missing or not a readable archive.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file);
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::filesystem::path& file);

  const std::filesystem::path& file() const { return file_; }
  bool isLoaded() const { return archive_ != nullptr; }
  // Entry names without endings, in archive order.
  std::vector<std::string> GetAllAssetNames() const;
  bool Contains(std::string_view name) const;

  template <class A>
  std::shared_ptr<A> LoadAsset(std::string_view name) {
    return std::dynamic_pointer_cast<A>(LoadAsset(name, typeid(A)));
  }
  // As `type`; typeid(Asset) loads the entry as its natural type.
  std::shared_ptr<Asset> LoadAsset(std::string_view name, std::type_index type);
  // Every entry as its natural type, in archive order; entries no type takes are left out.
  std::vector<std::shared_ptr<Asset>> LoadAllAssets();
  template <class A>
  std::vector<std::shared_ptr<A>> LoadAllAssets() {
    std::vector<std::shared_ptr<A>> out;
    for (auto& a : LoadAllAssets())
      if (auto t = std::dynamic_pointer_cast<A>(a)) out.push_back(std::move(t));
    return out;
  }

  std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name, std::type_index type);
  template <class A>
  std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name) { return LoadAssetAsync(name, typeid(A)); }
  std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync();

  // Closes the archive. Assets already taken stay usable; with
  // `unloadAllLoadedObjects` the bundle also forgets them, so that they go
  // once their last holder lets go.
  void Unload(bool unloadAllLoadedObjects);

  // Lets go of taken assets that nobody else holds.
  size_t ReleaseUnused();

  // Entry count, for progress.
  size_t entryCount() const { return entries_.size(); }
  // Loads entry `index` as its natural type (async loading, one at a time).
  std::shared_ptr<Asset> LoadEntry(size_t index);

 private:
  struct Entry {
    std::string file;   // path in the archive
    std::string name;   // without ending
    uint64_t index = 0;
    uint64_t size = 0;
    const AssetTypeInfo* natural = nullptr;
  };
  AssetBundle() = default;
  static std::shared_ptr<AssetBundle> Open(const std::filesystem::path& file);
  const Entry* FindEntry(std::string_view name) const;
  std::shared_ptr<Asset> LoadEntryAs(const Entry& e, const AssetTypeInfo& type);

  std::filesystem::path file_;
  zip* archive_ = nullptr;
  std::vector<Entry> entries_;
  std::map<std::pair<std::type_index, uint64_t>, std::shared_ptr<Asset>> taken_;
};

// Opening a bundle file on a later frame.
class AssetBundleCreateRequest : public AsyncOperation {
 public:
  explicit AssetBundleCreateRequest(std::filesystem::path file) : file_(std::move(file)) {}
  const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }

 protected:
  bool Step() override;

 private:
  std::filesystem::path file_;
  std::shared_ptr<AssetBundle> bundle_;
};

// One asset or all assets of a bundle, a few entries per frame.
class AssetBundleRequest : public AsyncOperation {
 public:
  AssetBundleRequest(std::shared_ptr<AssetBundle> bundle, std::string name, std::type_index type, bool all);
  // The asset asked for, or the first of all.
  std::shared_ptr<Asset> asset() const { return assets_.empty() ? nullptr : assets_.front(); }
  const std::vector<std::shared_ptr<Asset>>& allAssets() const { return assets_; }

 protected:
  bool Step() override;

 private:
  std::shared_ptr<AssetBundle> bundle_;
  std::string name_;
  std::type_index type_;
  bool all_;
  size_t next_ = 0;
  std::vector<std::shared_ptr<Asset>> assets_;
};

}  // namespace eng
