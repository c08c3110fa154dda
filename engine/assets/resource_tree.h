#pragma once
// The built-in resources: a folder tree (the project's assets/ folder) whose
// files are addressed by logical path without their ending, so that
// "AssetBundles/InApp/Parameter/stage_table" is
// <root>/AssetBundles/InApp/Parameter/stage_table.json when loaded as text.
// Further roots complete the first (content generated at build time lives in
// the build tree); a logical file present in several is taken from the earliest.
//
// The tree is listed once, on first use; Refresh() lists it again after files
// were added. Loaded assets are kept (the same object is returned to every
// caller) until ReleaseUnused() drops those nobody else holds.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/asset_types.h"

namespace eng {

class ResourceTree {
 public:
  void SetRoot(std::filesystem::path root) { SetRoots({std::move(root)}); }
  void SetRoots(std::vector<std::filesystem::path> roots);
  const std::filesystem::path& root() const { return roots_.front(); }
  const std::vector<std::filesystem::path>& roots() const { return roots_; }
  // A folder below the root that is not part of the tree (the streaming area).
  void SetExcluded(std::filesystem::path folder);
  void Refresh();

  // The asset at exactly this logical path, as `type` (nullptr: as its natural
  // type). Nothing when the path is unsafe, absent or does not decode.
  std::shared_ptr<Asset> Load(std::string_view path, const AssetTypeInfo* type);
  // Every asset below `folder` (all depths) whose natural type is `type` or,
  // for `type` nullptr, of any type; in path order.
  std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view folder, const AssetTypeInfo* type);
  // By name: the exact logical path first, then the one path that ends with
  // "/" + name (the first in path order when several do, with a message).
  std::shared_ptr<Asset> Find(std::string_view name, const AssetTypeInfo* type);

  // The file that holds the asset at `path` as `type` (natural type when nullptr).
  std::optional<std::string> FileOf(std::string_view path, const AssetTypeInfo* type);
  // Logical file paths (with endings) below the roots, sorted.
  const std::vector<std::string>& files();

  // Drops kept assets that nothing else holds; returns how many.
  size_t ReleaseUnused();
  size_t keptCount() const { return kept_.size(); }

 private:
  std::shared_ptr<Asset> LoadFile(const std::string& file, const AssetTypeInfo& type);
  void List();
  std::filesystem::path PathOf(const std::string& file) const;

  std::vector<std::filesystem::path> roots_{"assets"};
  std::filesystem::path excluded_;
  bool listed_ = false;
  std::vector<std::string> files_;
  std::map<std::string, size_t, std::less<>> rootOf_;  // file -> index in roots_
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> kept_;
  std::map<std::pair<std::type_index, std::string>, std::string> byName_;  // name -> file
};

}  // namespace eng
