/*
 * Registers loaders that turn prefab and scene files into assets holding their parsed JSON. Each
 * loader returns null for a document it refuses, after a warning.
 */
#include "engine/assets/prefab_asset.h"

#include "engine/assets/asset_types.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace eng {

// Asks the current world at each call, so the asset itself holds no pointer to a template.
GameObject* PrefabAsset::Template() const { return Assets::current().TemplateOf(*this); }

namespace {
// Documents are parsed when loaded, so a broken file is reported once, with its name.
std::optional<Json> ParseDocument(const AssetSource& s) {
  // Depth is measured on the raw text, before a tree is built from it.
  if (JsonNestingDepth(s.bytes) > kMaxJsonDepth) {
    Log::Warning("{}: nested deeper than {} levels; not read", s.label, kMaxJsonDepth);
    return std::nullopt;
  }
  // With exceptions off, bad syntax gives a discarded value instead of a throw.
  Json doc = Json::parse(s.bytes, nullptr, false);
  if (doc.is_discarded()) {
    Log::Warning("{}: not valid JSON", s.label);
    return std::nullopt;
  }
  return doc;
}

const AssetTypeRegistrar<PrefabAsset> kPrefab("Prefab", {".prefab.json"}, [](const AssetSource& s) {
  auto doc = ParseDocument(s);
  if (!doc) return std::shared_ptr<PrefabAsset>();
  if (!doc->is_object()) {
    Log::Warning("{}: a prefab document must be an object", s.label);
    return std::shared_ptr<PrefabAsset>();
  }
  return std::make_shared<PrefabAsset>(s.path, std::move(*doc), s.label);
});

const AssetTypeRegistrar<SceneAsset> kScene("Scene", {".scene.json"}, [](const AssetSource& s) {
  auto doc = ParseDocument(s);
  if (!doc) return std::shared_ptr<SceneAsset>();
  return std::make_shared<SceneAsset>(std::move(*doc), s.label);
});
}  // namespace

}  // namespace eng
