#pragma once
// The pack of ready-made objects that the resource scene provides: menus,
// the gallery, effects, bullets, map objects, doors. Users rent by template
// name and return on tear-down; nothing in play creates or destroys them.
//
// Each pool names its template; its `list` holds the ready objects. A
// single-instance pool hands out its one object every time (a menu is one
// canvas for the whole run); a multi-instance pool hands each ready object
// out once and makes a new copy under its `parent` when none is left.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/type.h"

namespace eng {
class SpriteAtlas;  // supplied by the canvas layer
}

namespace Orvane {

class ResourcePack : public eng::Component {
  ENG_COMPONENT(ResourcePack, eng::Component)
 public:
  struct ObjectPool {
    eng::Ref<eng::GameObject> prefab;  // its name is the pool's name
    eng::Ref<eng::Transform> parent;   // holds the idle objects
    bool is_enable_multi_instance = false;
    std::vector<eng::Ref<eng::GameObject>> list;
    ENG_FIELDS(ObjectPool, prefab, parent, is_enable_multi_instance, list)
  };

  // The pack created last, or nullptr.
  static ResourcePack* instance() { return _instance.get(); }

  // A ready object of the pool named `prefab_name`, or nullptr when no pool
  // has that name. With T a component type, the object's component T; an
  // object without one is left in the pool and nullptr is returned. The
  // object is handed out as it is: the caller activates and places it.
  template <class T = eng::GameObject>
  T* Rent(std::string_view prefab_name) {
    if constexpr (std::is_same_v<T, eng::GameObject>) {
      return _Rent(prefab_name, nullptr);
    } else {
      eng::GameObject* g = _Rent(prefab_name, +[](const eng::GameObject* o) { return o->GetComponent<T>() != nullptr; });
      return g ? g->GetComponent<T>() : nullptr;
    }
  }

  // Gives an object back to the pool of its template (found by its name with
  // every "(Clone)" removed): it goes under the pool's parent, inactive.
  // False when no pool has that name.
  bool Return(eng::GameObject* instance);
  bool Return(const eng::Component* component) { return Return(component ? component->gameObject() : nullptr); }

  // The first sprite atlas with that name, or nothing.
  template <class T = eng::SpriteAtlas>
  std::shared_ptr<T> GetAtlas(std::string_view atlas_name) const {
    for (const auto& a : _sprite_atlass)
      if (a && a->name() == atlas_name)
        if (auto t = std::dynamic_pointer_cast<T>(a)) return t;
    return nullptr;
  }

  // The pool of that template name, or nullptr (tools, tests).
  ObjectPool* FindPool(std::string_view prefab_name);

  std::vector<std::shared_ptr<eng::Asset>> _sprite_atlass;
  std::vector<ObjectPool> _resource_table;
  ENG_FIELDS(ResourcePack, _sprite_atlass, _resource_table)

  void Awake() override { _instance = this; }
  bool ReceivesUpdates() const override { return false; }

 private:
  using Accepts = bool (*)(const eng::GameObject*);
  eng::GameObject* _Rent(std::string_view prefab_name, Accepts accepts);

  static inline eng::Ref<ResourcePack> _instance;
};

// A template name from a copy's name: "Door(Clone)(Clone)" -> "Door".
std::string StripCloneSuffixes(std::string_view name);

}  // namespace Orvane
