/*
 * Loads menu templates from asset folders and registers one parked instance of each by key. The
 * path version of Load opens the folder and passes its loader to the second version, which fetches
 * the template, instantiates it and records it in both the list and the registry. Both share one
 * count of loads in flight, which isLoading, the wait routine and _GetAfter depend on. OnAwake
 * must come first, as it creates that wait routine.
 */
#include "game/ui/menu/menu_manager.h"

#include <algorithm>

#include "engine/assets/prefab_asset.h"
#include "engine/canvas/text.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "game/frame/pool/resource_pack.h"

namespace Orvane {

ENG_REGISTER(MenuManager)

namespace {

// The manager's wait: true while loads are in flight, and ready again each
// time it is yielded.
class LoadingWait final : public RoutineBase {
 public:
  explicit LoadingWait(const int32_t& count) : _count(count) {}
  bool Advance() override { return _count > 0; }

 private:
  // Refers to the manager's own counter, so the wait must not be used after the manager is gone.
  const int32_t& _count;
};

// Undoes what a load started, however the routine ends.
struct LoadScope {
  explicit LoadScope(int32_t& c) : count(c) {}
  LoadScope(const LoadScope&) = delete;
  LoadScope& operator=(const LoadScope&) = delete;
  int32_t& count;
  bool counted = false;
  AssetBundleLoader::Ref loader;
  void Count() {
    // The flag lets Count and Uncount be repeated, and lets the destructor follow an explicit
    // Uncount, without moving the shared count twice.
    if (!counted) ++count;
    counted = true;
  }
  void Uncount() {
    if (counted) --count;
    counted = false;
  }
  ~LoadScope() {
    Uncount();
    if (loader) loader->Dispose();
  }
};

}  // namespace

void MenuManager::OnAwake() {
  _menu_list.clear();
  _loading_count = 0;
  _wait_loading = Routine::Make<LoadingWait>(_loading_count);
}

Routine MenuManager::Load(std::string assetbundle_path, std::string file_name, eng::Transform* parent) {
  if (ResourceManager::instance()->ContainsPrefab(Key(file_name))) co_return;
  eng::Ref<eng::Transform> parent_ref(parent);
  LoadScope scope(_loading_count);
  scope.Count();
  scope.loader = AssetBundleLoader::Create(assetbundle_path);
  co_yield Routine(scope.loader);
  // The inner Load counts itself, so this one steps back first; otherwise a single menu would
  // count as 2. The scope stays alive through the next wait, so the folder's loader is not
  // disposed before the asset has arrived.
  scope.Uncount();
  co_yield Load(scope.loader, file_name, parent_ref.get());
}

Routine MenuManager::Load(AssetBundleLoader::Ref loader, std::string file_name, eng::Transform* parent) {
  const std::string key = Key(file_name);
  // Tested again here because the name may have been registered while the folder was opening.
  if (ResourceManager::instance()->ContainsPrefab(key) || !loader) co_return;
  eng::Ref<eng::Transform> parent_ref(parent);
  LoadScope scope(_loading_count);
  scope.Count();
  // Shared with the callback, so the result still has a valid place to go if this routine is
  // stopped before the callback runs.
  auto found = std::make_shared<std::shared_ptr<eng::PrefabAsset>>();
  Routine load = loader->LoadAssetRoutine<eng::PrefabAsset>(file_name, [found](std::shared_ptr<eng::PrefabAsset> a) {
    *found = std::move(a);
  });
  co_yield load;
  scope.Uncount();
  const eng::GameObject* templ = *found ? (*found)->Template() : nullptr;
  if (!templ) {
    eng::Log::Debug("MenuManager: no menu \"{}\" in \"{}\"", file_name, loader->assetbundle_path());
    co_return;
  }
  // After the wait the raw parent only tells whether one was given; the reference gives the object
  // itself, or nothing if it was destroyed.
  eng::Transform* at = parent ? parent_ref.get() : transform();
  if (!at) at = transform();  // the given parent went away while loading
  eng::GameObject* menu = eng::Instantiate(templ, at, false);
  if (!menu) co_return;
  if (_font)
    for (eng::Text* t : menu->GetComponentsInChildren<eng::Text>(true)) t->font = _font;
  menu->SetActive(false);
  _menu_list.push_back(Entry{menu, menu->name()});
  ResourceManager::instance()->AddPrefab(key, menu);
}

Routine MenuManager::_GetAfter(Routine load, std::string file_name, std::function<void(const std::string&)> then) {
  // Waits for its own load, then for others in flight. The action runs even if the load found no
  // menu, and Get then hands it nullptr.
  co_yield load;
  while (isLoading()) co_yield nullptr;
  then(file_name);
}

eng::GameObject* MenuManager::_Registered(const std::string& file_name, bool report) const {
  eng::GameObject* g = ResourceManager::instance()->GetPrefab(Key(file_name));
  if (!g && report) eng::Log::Debug("MenuManager: menu \"{}\" is not loaded", file_name);
  return g;
}

void MenuManager::Release(const std::string& file_name) {
  const std::string clone = file_name + "(Clone)";
  auto it = std::find_if(_menu_list.begin(), _menu_list.end(), [&clone](const Entry& e) {
    // A live object is matched by its present name, a destroyed one by the name stored at load
    // time; "Canvas_Loading" looks for "Canvas_Loading(Clone)".
    const eng::GameObject* g = e.object.get();
    return (g ? g->name() : e.name) == clone;
  });
  if (it != _menu_list.end()) _menu_list.erase(it);
  ResourceManager::instance()->ReleasePrefab(Key(file_name));
}

void MenuManager::ReleaseUnused() {
  ResourceManager* registry = ResourceManager::instance();
  for (const Entry& e : _menu_list) {
    if (e.object) continue;
    const std::string key = Key(StripCloneSuffixes(e.name));
    // A later load of the same name may have taken the key; keep it then.
    if (!registry->ContainsPrefab(key)) registry->ReleasePrefab(key);
  }
  // Erased only after the loop, which still needs the stored names to build the keys.
  std::erase_if(_menu_list, [](const Entry& e) { return !e.object; });
}

std::vector<eng::GameObject*> MenuManager::menuList() const {
  std::vector<eng::GameObject*> out;
  out.reserve(_menu_list.size());
  // Destroyed menus stay in as nullptr, so callers must test each element.
  for (const Entry& e : _menu_list) out.push_back(e.object.get());
  return out;
}

}  // namespace Orvane
