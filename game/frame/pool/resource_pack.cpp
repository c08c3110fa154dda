#include "game/frame/pool/resource_pack.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"

namespace Orvane {

ENG_REGISTER(ResourcePack)

std::string StripCloneSuffixes(std::string_view name) {
  static constexpr std::string_view kClone = "(Clone)";
  std::string out(name);
  for (size_t at = out.find(kClone); at != std::string::npos; at = out.find(kClone, at)) out.erase(at, kClone.size());
  return out;
}

ResourcePack::ObjectPool* ResourcePack::FindPool(std::string_view prefab_name) {
  if (prefab_name.empty()) return nullptr;
  for (ObjectPool& p : _resource_table)
    if (const eng::GameObject* t = p.prefab.get(); t && t->name() == prefab_name) return &p;
  return nullptr;
}

eng::GameObject* ResourcePack::_Rent(std::string_view prefab_name, Accepts accepts) {
  ObjectPool* pool = FindPool(prefab_name);
  if (!pool) {
    eng::Log::Debug("no pool named \"{}\"", prefab_name);
    return nullptr;
  }
  // Ready objects destroyed by their users must not be handed out again.
  std::erase_if(pool->list, [](const eng::Ref<eng::GameObject>& r) { return !r; });

  if (pool->list.empty()) {
    const eng::GameObject* prefab = pool->prefab.get();
    if (accepts && !accepts(prefab)) {
      eng::Log::Debug("pool \"{}\": the template lacks the requested component", prefab_name);
      return nullptr;
    }
    eng::GameObject* made = eng::Instantiate(prefab, pool->parent.get(), false);
    // A single-instance pool keeps what it made, so that it goes on handing
    // out that one object instead of a new copy on every rent.
    if (made && !pool->is_enable_multi_instance) pool->list.emplace_back(made);
    return made;
  }

  eng::GameObject* ready = pool->list.front().get();
  if (accepts && !accepts(ready)) {
    eng::Log::Debug("pool \"{}\": the ready object lacks the requested component", prefab_name);
    return nullptr;
  }
  if (pool->is_enable_multi_instance) pool->list.erase(pool->list.begin());
  return ready;
}

bool ResourcePack::Return(eng::GameObject* instance) {
  if (!instance) return false;
  ObjectPool* pool = FindPool(StripCloneSuffixes(instance->name()));
  if (!pool) {
    eng::Log::Debug("no pool takes back \"{}\"", instance->name());
    return false;
  }
  // The template itself is never moved into the scene.
  if (pool->prefab.get() == instance) return false;
  if (pool->is_enable_multi_instance) {
    // Returning twice must not put one object in the list twice, or two
    // users would rent the same object.
    eng::Ref<eng::GameObject> r(instance);
    if (std::find(pool->list.begin(), pool->list.end(), r) == pool->list.end()) pool->list.push_back(r);
  }
  instance->transform()->SetParent(pool->parent.get(), false);
  instance->SetActive(false);
  return true;
}

}  // namespace Orvane
