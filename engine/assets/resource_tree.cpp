/*
 * Maps logical paths and short names to files under several roots and keeps what it loads. The
 * first lookup lists the roots into one sorted vector, which FileOf and LoadAll search by prefix
 * and Find scans by ending. All loads end in LoadFile, which returns the kept object for a type
 * and file or decodes and keeps a new one. Refresh drops the listing and the name cache but leaves
 * kept assets alone.
 */
#include "engine/assets/resource_tree.h"

#include <algorithm>
#include <system_error>

#include "engine/assets/asset_path.h"
#include "engine/core/file_text.h"
#include "engine/core/log.h"

namespace eng {
namespace {
const char* TypeName(const AssetTypeInfo* t) { return t ? t->name.c_str() : "asset"; }

// The length of the ending that makes `fileName` an asset of `type` (natural
// type when nullptr), or 0.
size_t EndingFor(std::string_view fileName, const AssetTypeInfo* type) {
  if (!type) type = AssetTypes::ForFile(fileName);
  return type ? AssetTypes::MatchLength(*type, fileName) : 0;
}
}  // namespace

void ResourceTree::SetRoots(std::vector<std::filesystem::path> roots) {
  // root() and PathOf use the first root without a check, so the list must not be empty.
  if (roots.empty()) roots.emplace_back("assets");
  roots_ = std::move(roots);
  Refresh();
  // Kept assets are keyed by path below a root, and under new roots the same path may be another
  // file.
  kept_.clear();
}

std::filesystem::path ResourceTree::PathOf(const std::string& file) const {
  auto it = rootOf_.find(file);
  // A file that is not in the listing is taken to be under the first root.
  return roots_[it == rootOf_.end() ? 0 : it->second] / file;
}

void ResourceTree::SetExcluded(std::filesystem::path folder) {
  excluded_ = std::move(folder);
  Refresh();
}

void ResourceTree::Refresh() {
  listed_ = false;
  files_.clear();
  rootOf_.clear();
  byName_.clear();
}

void ResourceTree::List() {
  listed_ = true;
  files_.clear();
  rootOf_.clear();
  std::error_code ec;
  // Both sides are brought to canonical form before comparing, so a link or a ".." in the setting
  // still matches the folder met in the walk.
  std::filesystem::path excluded =
      excluded_.empty() ? std::filesystem::path() : std::filesystem::weakly_canonical(excluded_, ec);
  for (size_t r = 0; r < roots_.size(); ++r) {
    const std::filesystem::path& root = roots_[r];
    if (!std::filesystem::is_directory(root, ec)) {
      Log::Debug("resources: no folder {}", root.string());
      continue;
    }
    auto it = std::filesystem::recursive_directory_iterator(
        root, std::filesystem::directory_options::skip_permission_denied, ec);
    for (auto end = std::filesystem::recursive_directory_iterator(); !ec && it != end; it.increment(ec)) {
      const std::filesystem::path& p = it->path();
      std::string leaf = p.filename().string();
      bool hidden = !leaf.empty() && leaf[0] == '.';
      // A hidden or excluded folder is not entered, which leaves out everything below it. Folders
      // themselves are not listed.
      if (it->is_directory(ec)) {
        std::error_code ec2;
        if (hidden || (!excluded.empty() && std::filesystem::weakly_canonical(p, ec2) == excluded))
          it.disable_recursion_pending();
        continue;
      }
      if (hidden || !it->is_regular_file(ec)) continue;
      std::string rel = std::filesystem::relative(p, root, ec).generic_string();
      // Roots are walked in order and emplace refuses a path already present, so the earliest root
      // keeps the file and it is listed once.
      if (rootOf_.emplace(rel, r).second) files_.push_back(std::move(rel));
    }
    if (ec) Log::Warning("resources: listing {} stopped: {}", root.string(), ec.message());
    // Cleared so that an error in one root does not stop the walk of the next.
    ec.clear();
  }
  // The binary searches in FileOf and LoadAll depend on this order.
  std::sort(files_.begin(), files_.end());
}

const std::vector<std::string>& ResourceTree::files() {
  if (!listed_) List();
  return files_;
}

std::optional<std::string> ResourceTree::FileOf(std::string_view rawPath, const AssetTypeInfo* type) {
  auto path = AssetPath::Normalize(rawPath);
  if (!path || path->empty()) return std::nullopt;
  const auto& all = files();
  // The dot keeps "ui/gun" from matching "ui/gunner.json"; files that share the prefix lie side by
  // side in the sorted list.
  std::string prefix = *path + ".";
  std::optional<std::string> best;
  size_t bestRank = SIZE_MAX;
  for (auto it = std::lower_bound(all.begin(), all.end(), prefix);
       it != all.end() && it->compare(0, prefix.size(), prefix) == 0; ++it) {
    std::string_view ending = std::string_view(*it).substr(path->size());
    // "ui/gun.v2/a.png" also starts with "ui/gun." but lies in a folder of that name.
    if (ending.find('/') != std::string_view::npos) continue;
    std::string_view leaf = AssetPath::FileName(*it);
    if (type) {
      // The first of the type's endings wins when several files match.
      for (size_t k = 0; k < type->extensions.size() && k < bestRank; ++k)
        if (AssetPath::EqualsNoCase(ending, type->extensions[k])) {
          best = *it;
          bestRank = k;
        }
    } else if (!best && EndingFor(leaf, nullptr) == ending.size()) {
      best = *it;
    }
  }
  return best;
}

std::shared_ptr<Asset> ResourceTree::LoadFile(const std::string& file, const AssetTypeInfo& type) {
  // The type is part of the key, so one file loaded as two types gives two separate objects.
  auto key = std::make_pair(type.type, file);
  if (auto it = kept_.find(key); it != kept_.end()) return it->second;
  AssetSource src;
  src.label = PathOf(file).string();
  if (!ReadWholeFile(PathOf(file), src.bytes)) {
    Log::Warning("resources: cannot read {}", src.label);
    return nullptr;
  }
  size_t ending = AssetTypes::MatchLength(type, AssetPath::FileName(file));
  // For "UI/Gun.prefab.json" as a prefab, 18 - 12 leaves the path "UI/Gun" and the name "Gun".
  src.path = file.substr(0, file.size() - ending);
  src.name = std::string(AssetPath::FileName(src.path));
  std::shared_ptr<Asset> asset;
  // A loader that throws a standard exception counts as a failed load, so one bad file does not
  // end a LoadAll.
  try {
    asset = type.load ? type.load(src) : nullptr;
  } catch (const std::exception& e) {
    Log::Warning("{}: cannot be loaded as {}: {}", src.label, type.name, e.what());
  }
  if (!asset) {
    Log::Debug("{}: not loaded as {}", src.label, type.name);
    return nullptr;
  }
  if (asset->name().empty()) asset->setName(src.name);
  // Only successes are kept; a file that failed is read again at the next request.
  kept_[key] = asset;
  return asset;
}

std::shared_ptr<Asset> ResourceTree::Load(std::string_view path, const AssetTypeInfo* type) {
  auto file = FileOf(path, type);
  if (!file) {
    Log::Debug("resources: no {} at \"{}\"", TypeName(type), path);
    return nullptr;
  }
  const AssetTypeInfo* t = type ? type : AssetTypes::ForFile(AssetPath::FileName(*file));
  return t ? LoadFile(*file, *t) : nullptr;
}

std::vector<std::shared_ptr<Asset>> ResourceTree::LoadAll(std::string_view rawFolder, const AssetTypeInfo* type) {
  std::vector<std::shared_ptr<Asset>> out;
  auto folder = AssetPath::Normalize(rawFolder);
  if (!folder) {
    Log::Debug("resources: unsafe folder \"{}\"", rawFolder);
    return out;
  }
  // The slash keeps "ui" from taking in "uikit/a.png"; an empty folder gives an empty prefix,
  // which matches the whole tree.
  std::string prefix = folder->empty() ? std::string() : *folder + "/";
  // Copied: loading may list the tree again through nested loads.
  std::vector<std::string> matches;
  const auto& all = files();
  for (auto it = std::lower_bound(all.begin(), all.end(), prefix);
       it != all.end() && it->compare(0, prefix.size(), prefix) == 0; ++it)
    matches.push_back(*it);
  for (const std::string& file : matches) {
    const AssetTypeInfo* natural = AssetTypes::ForFile(AssetPath::FileName(file));
    // Types are compared by their registration, so a file is loaded once, as its natural type,
    // even if another type would accept its ending.
    if (!natural || (type && natural != type)) continue;
    if (auto a = LoadFile(file, *natural)) out.push_back(std::move(a));
  }
  return out;
}

std::shared_ptr<Asset> ResourceTree::Find(std::string_view rawName, const AssetTypeInfo* type) {
  auto name = AssetPath::Normalize(rawName);
  if (!name || name->empty()) return nullptr;
  // void stands for "any type", keeping untyped lookups apart from typed ones of the same name.
  auto key = std::make_pair(type ? type->type : std::type_index(typeid(void)), *name);
  std::string file;
  if (auto it = byName_.find(key); it != byName_.end()) {
    file = it->second;
  } else if (auto exact = FileOf(*name, type)) {
    file = *exact;
  } else {
    // The leading slash asks for whole path parts: "Bullet" finds "Prefabs/Bullet" but not
    // "Prefabs/BigBullet".
    std::string tail = "/" + *name;
    int found = 0;
    for (const std::string& f : files()) {
      size_t ending = EndingFor(AssetPath::FileName(f), type);
      if (ending == 0) continue;
      std::string_view stem = std::string_view(f).substr(0, f.size() - ending);
      if (stem.size() < tail.size() || stem.substr(stem.size() - tail.size()) != tail) continue;
      // The listing is sorted, so the first match is the same on each run; the scan goes on just
      // far enough to report a second one.
      if (found++ == 0) file = f;
      else {
        Log::Debug("resources: \"{}\" names both {} and {}; taking the first", *name, file, f);
        break;
      }
    }
    if (!found) return nullptr;
  }
  // Later lookups skip the scan until Refresh. Names that were not found are not stored and scan
  // again.
  byName_[key] = file;
  const AssetTypeInfo* t = type ? type : AssetTypes::ForFile(AssetPath::FileName(file));
  return t ? LoadFile(file, *t) : nullptr;
}

size_t ResourceTree::ReleaseUnused() {
  // Assets may hold other kept assets (a controller its clips), so repeat
  // until a pass frees nothing.
  size_t total = 0;
  // n starts at 1 only to enter the loop. If two clips come before their controller in the map,
  // pass one frees the controller, pass two the clips and pass three nothing, for a total of 3.
  for (size_t n = 1; n > 0; total += n) {
    n = 0;
    for (auto it = kept_.begin(); it != kept_.end();) {
      // A count of 1 means the map holds the last reference.
      if (it->second.use_count() == 1) {
        it = kept_.erase(it);
        ++n;
      } else {
        ++it;
      }
    }
  }
  return total;
}

}  // namespace eng
