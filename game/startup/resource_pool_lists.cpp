/*
 * Turns small JSON documents into object pools of a resource pack. Awake picks the pack and the
 * parent, joins the named lists with the discovered ones, and passes each text it can load to
 * AddPools, which appends to the pack's table. Bad documents, bad entries and absent templates are
 * logged and passed over, so one of them does not stop the rest.
 */
#include "game/startup/resource_pool_lists.h"

#include <algorithm>

#include "engine/assets/asset_types.h"
#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace Orvane {

ENG_REGISTER(ResourcePoolLists)

namespace {

constexpr std::string_view kListEnding = "Pools.json";
constexpr std::string_view kListFolder = "Prefabs/";

}  // namespace

std::vector<std::string> ResourcePoolLists::DiscoverLists() {
  std::vector<std::string> out;
  for (const std::string& file : eng::Assets::current().resources().files()) {
    if (!file.starts_with(kListFolder) || !file.ends_with(kListEnding)) continue;
    // Cuts the 5 characters of ".json", so "Prefabs/Stage/StagePools.json" becomes
    // "Prefabs/Stage/StagePools", the form in which lists are named and compared in Awake.
    out.push_back(file.substr(0, file.size() - std::string_view(".json").size()));
  }
  return out;
}

int ResourcePoolLists::AddPools(ResourcePack& pack, eng::Transform* parent, const std::string& text,
                                const std::string& source) {
  // With exceptions turned off, malformed text comes back as a discarded value, which the next
  // check catches.
  const eng::Json doc = eng::Json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("pools") || !doc["pools"].is_array()) {
    eng::Log::Warning("pool list {}: not a document with a \"pools\" list; skipped", source);
    return 0;
  }
  int added = 0;
  for (const eng::Json& entry : doc["pools"]) {
    if (!entry.is_object() || !entry.contains("prefab") || !entry["prefab"].is_string()) {
      eng::Log::Warning("pool list {}: an entry without a \"prefab\" name; skipped", source);
      continue;
    }
    const std::string name = entry["prefab"].get<std::string>();
    // Checked before the template is loaded, so the first list to name a template also decides its
    // multi-instance setting.
    if (pack.FindPool(name)) continue;
    eng::GameObject* prefab = eng::Assets::current().LoadPrefab(name);
    if (!prefab) {
      eng::Log::Debug("pool list {}: no template \"{}\"", source, name);
      continue;
    }
    ResourcePack::ObjectPool pool;
    pool.prefab = prefab;
    pool.parent = parent;
    const eng::Json multi = entry.value("is_enable_multi_instance", eng::Json(false));
    pool.is_enable_multi_instance = multi.is_boolean() && multi.get<bool>();
    // Only a JSON true switches this on; a 1 or the string "true" counts as false, and the type
    // test keeps get from throwing.
    pack._resource_table.push_back(std::move(pool));
    ++added;
  }
  return added;
}

void ResourcePoolLists::Awake() {
  ResourcePack* pack = _pack ? _pack.get() : gameObject()->GetComponent<ResourcePack>();
  if (!pack) {
    eng::Log::Warning("{}: no resource pack to fill", gameObject()->name());
    return;
  }
  eng::Transform* parent = _pool_root ? _pool_root.get() : transform();
  // Works on a copy, so discovered names do not end up in the authored field.
  std::vector<std::string> lists = _pool_lists;
  if (_discover)
    for (std::string& found : DiscoverLists())
      if (std::find(lists.begin(), lists.end(), found) == lists.end()) lists.push_back(std::move(found));
  for (const std::string& list : lists) {
    auto text = eng::Resources::Load<eng::TextAsset>(list);
    if (!text) {
      eng::Log::Debug("no pool list {}", list);
      continue;
    }
    _added += AddPools(*pack, parent, std::string(text->text()), list);
  }
  eng::Log::Debug("resource pack: {} pools from {} lists", _added, lists.size());
}

}  // namespace Orvane
