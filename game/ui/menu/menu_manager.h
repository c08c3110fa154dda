#pragma once
// Loads menus that live in asset folders rather than in the resource scene
// (the loading screen, the error dialog), by file name, and keeps them in
// the template registry under "MenuBase/" + file name. A loaded menu is an
// instance named after its template with "(Clone)", parked inactive under
// the given parent (or the manager), every text set in the manager's font.
//
//   co_yield MenuManager::instance()->Load("AssetBundles/InApp/Part/Loading", "Canvas_Loading");
//   auto* loading = MenuManager::instance()->Get<Menu_Loading>("Canvas_Loading");
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/font.h"
#include "engine/core/game_object.h"
#include "game/content/assets/asset_bundle_loader.h"
#include "game/frame/pool/resource_manager.h"
#include "game/frame/routine/routine.h"
#include "game/frame/singleton_component.h"

namespace Orvane {

class MenuManager : public SingletonComponent<MenuManager> {
  ENG_COMPONENT(MenuManager, SingletonComponent<MenuManager>)
 public:
  // Applied to every text of each menu it loads; authored texts keep their
  // own font when none is set.
  std::shared_ptr<eng::Font> _font;
  ENG_FIELDS(MenuManager, _font)

  bool ReceivesUpdates() const override { return false; }

  static std::string Key(const std::string& file_name) { return "MenuBase/" + file_name; }

  bool isLoading() const { return _loading_count > 0; }
  int32_t loadingCount() const { return _loading_count; }
  // Keeps a routine waiting while loads are in flight; yield it as often as needed.
  const Routine& waitLoading() const { return _wait_loading; }

  // Opens the folder, then loads the menu from it; ends at once when the
  // name is already registered. The folder's loader is let go when the
  // routine ends or is stopped.
  Routine Load(std::string assetbundle_path, std::string file_name, eng::Transform* parent = nullptr);
  Routine Load(AssetBundleLoader::Ref loader, std::string file_name, eng::Transform* parent = nullptr);

  // The registered instance's component T, added when it has none; nullptr
  // (reported) for a name that is not registered.
  template <class T>
  T* Get(const std::string& file_name) {
    eng::GameObject* g = _Registered(file_name);
    if (!g) return nullptr;
    if (T* t = g->GetComponent<T>()) return t;
    return g->AddComponent<T>();
  }
  template <class T>
  bool TryGet(const std::string& file_name, T*& menu) {
    menu = _Registered(file_name, false) ? Get<T>(file_name) : nullptr;
    return menu != nullptr;
  }
  // Loads, waits until no load is in flight, then hands the menu to `action`.
  template <class T>
  Routine Get(std::string assetbundle_path, std::string file_name, eng::Transform* parent,
              std::function<void(T*)> action) {
    return _GetAfter(Load(std::move(assetbundle_path), file_name, parent), file_name,
                     [this, action = std::move(action)](const std::string& name) {
                       if (action) action(Get<T>(name));
                     });
  }
  template <class T>
  Routine Get(AssetBundleLoader::Ref loader, std::string file_name, eng::Transform* parent,
              std::function<void(T*)> action) {
    return _GetAfter(Load(std::move(loader), file_name, parent), file_name,
                     [this, action = std::move(action)](const std::string& name) {
                       if (action) action(Get<T>(name));
                     });
  }

  // Forgets a menu: its list entry and its registry key. The object itself
  // is the caller's to destroy.
  void Release(const std::string& file_name);
  // Forgets every menu whose object has been destroyed.
  void ReleaseUnused();

  // Loaded menus in load order (entries of destroyed ones read empty).
  std::vector<eng::GameObject*> menuList() const;

 protected:
  void OnAwake() override;

 private:
  struct Entry {
    eng::Ref<eng::GameObject> object;
    std::string name;  // the instance's name when it was loaded
  };
  eng::GameObject* _Registered(const std::string& file_name, bool report = true) const;
  Routine _GetAfter(Routine load, std::string file_name, std::function<void(const std::string&)> then);

  std::vector<Entry> _menu_list;
  int32_t _loading_count = 0;
  Routine _wait_loading;
};

}  // namespace Orvane
