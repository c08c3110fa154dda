/*
 * Keeps the process-wide table of loadable asset types and matches file names to them by their
 * endings. Registering a type also installs a lookup by name that goes to the current world's
 * Assets.
 */
#include "engine/assets/asset_types.h"

#include "engine/assets/asset_path.h"
#include "engine/assets/assets.h"
#include "engine/core/world.h"

namespace eng {
namespace {
// A function-local static, so registrars in other libraries' static initialisers can use it
// whatever the initialisation order. Entries sit behind unique_ptr because bundles keep raw
// pointers to them, which must survive growth of the vector.
std::vector<std::unique_ptr<AssetTypeInfo>>& registry() {
  static std::vector<std::unique_ptr<AssetTypeInfo>> types;
  return types;
}
}  // namespace

void AssetTypes::Register(AssetTypeInfo info) {
  std::type_index type = info.type;
  auto& types = registry();
  bool replaced = false;
  for (auto& t : types)
    if (t->type == type) {
      *t = std::move(info);
      replaced = true;
    }
  if (!replaced) types.push_back(std::make_unique<AssetTypeInfo>(std::move(info)));
  // Runs at lookup time, so it follows whichever world is current then.
  AssetLocator::Install(type, [type](const std::string& name) -> std::shared_ptr<Asset> {
    if (!World::currentOrNull()) return nullptr;
    return Assets::current().Find(type, name);
  });
}

const AssetTypeInfo* AssetTypes::Find(std::type_index type) {
  for (auto& t : registry())
    if (t->type == type) return t.get();
  return nullptr;
}

// The name must be longer than the ending: a file called just ".json" has no stem and does not
// match.
size_t AssetTypes::MatchLength(const AssetTypeInfo& type, std::string_view fileName) {
  size_t best = 0;
  for (const std::string& ext : type.extensions)
    if (ext.size() > best && fileName.size() > ext.size() && AssetPath::EndsWithNoCase(fileName, ext))
      best = ext.size();
  return best;
}

const AssetTypeInfo* AssetTypes::ForFile(std::string_view fileName) {
  const AssetTypeInfo* best = nullptr;
  size_t bestLength = 0;
  for (auto& t : registry()) {
    size_t n = MatchLength(*t, fileName);
    // Strictly greater, so on a tie the type registered first wins, and a length of 0 never does.
    if (n > bestLength) {
      best = t.get();
      bestLength = n;
    }
  }
  return best;
}

std::string AssetTypes::Stem(std::string_view fileName, const AssetTypeInfo* type) {
  if (!type) type = ForFile(fileName);
  size_t n = type ? MatchLength(*type, fileName) : 0;
  // Without a matching ending the last dot decides: "a.tar.gz" gives "a.tar". A name whose only
  // dot comes first, such as ".hidden", stays whole.
  if (n == 0) {
    size_t dot = fileName.rfind('.');
    n = (dot == std::string_view::npos || dot == 0) ? 0 : fileName.size() - dot;
  }
  return std::string(fileName.substr(0, fileName.size() - n));
}

std::vector<const AssetTypeInfo*> AssetTypes::All() {
  std::vector<const AssetTypeInfo*> out;
  for (auto& t : registry()) out.push_back(t.get());
  return out;
}

// The view points into bytes_ and must not outlive the asset.
std::string_view TextAsset::text() const {
  std::string_view s = bytes_;
  if (s.size() >= 3 && s.substr(0, 3) == "\xEF\xBB\xBF") s.remove_prefix(3);
  return s;
}

namespace {
const AssetTypeRegistrar<TextAsset> kText(
    "TextAsset", {".txt", ".json", ".bytes", ".csv", ".tsv", ".xml", ".yaml", ".yml", ".html", ".htm", ".md", ".fnt"},
    [](const AssetSource& s) { return std::make_shared<TextAsset>(s.name, s.bytes); });
}  // namespace

}  // namespace eng
