/*
 * Runs one part at a time, with a coroutine that ends the old part, waits a frame, then creates,
 * initializes and sets up the next. Start launches the first transition and RequestTransition the
 * later ones, with isTransiting keeping requests out while one runs. The class of a part is found
 * by its name, first among those registered here and then in the engine's type registry.
 */
#include "game/frame/part/part_manager.h"

#include "engine/core/asset.h"
#include "engine/core/world.h"
#include "game/frame/routine/co.h"

namespace Orvane {

ENG_REGISTER(PartManager)

PartManager* PartManager::instance() {
  if (PartManager* m = _instance.get()) return m;
  for (eng::GameObject* g : eng::World::current().objects())
    if (g->scene() && !g->scene()->hidden())
      if (auto* m = g->GetComponent<PartManager>()) {
        _instance = m;
        return m;
      }
  auto* m = eng::GameObject::Create("PartManager")->AddComponent<PartManager>();
  _instance = m;
  return m;
}

void PartManager::Awake() {
  // The first manager to wake stays the shared one; a later one doesn't replace it.
  if (!_instance) _instance = this;
}

void PartManager::Start() {
  // A managed heap would be grown once here; native memory needs no warm-up.
  Co::Run(TransitPart(startPart, {}));
}

void PartManager::RequestTransition(PartDefinitions::ePart next, PartArguments arguments) {
  nextPart = next;
  if (isTransiting) return;
  Co::Run(TransitPart(next, std::move(arguments)));
}

Routine PartManager::TransitPart(PartDefinitions::ePart next, PartArguments arguments) {
  eng::Ref<PartBase> old = currentExecutePart;
  // Emptied before the first wait, so that nobody reaches a part that is being ended; the local
  // reference keeps track of it.
  currentExecutePart.reset();
  isTransiting = true;

  if (old) {
    if (_callback_on_terminate_part) co_yield _callback_on_terminate_part();
    if (PartBase* o = old.get()) co_yield o->OnTerminate();
    // Fetched again after each wait, because the old part may have been destroyed meanwhile.
    if (PartBase* o = old.get()) eng::Destroy(o->gameObject());
  }

  eng::AssetLocator::ReleaseUnused();
  co_yield nullptr;

  previewPart = currentPart;
  currentPart = next;

  const std::string name = "Part_" + std::string(PartDefinitions::Name(next));
  eng::GameObject* g = eng::GameObject::Create(name);
  const eng::TypeInfo* type = FindPartClass(name);
  if (!type) {
    eng::Log::Debug("no part class named {}", name);
    eng::Destroy(g);
    // Lowered on this way out too, or every later request would be turned away.
    isTransiting = false;
    co_return;
  }
  auto* part = static_cast<PartBase*>(g->AddComponent(*type));
  // Set before Initialize and Setup, so code they call can already reach the part through the
  // manager.
  currentExecutePart = part;
  part->Initialize();
  co_yield part->Setup(std::move(arguments));

  if (_callback_on_initialized_part) co_yield _callback_on_initialized_part();
  isTransiting = false;
}

std::unordered_map<std::string, const eng::TypeInfo*>& PartManager::_part_classes() {
  // Built on first use, so registration from another file's static initializer works in any order.
  static std::unordered_map<std::string, const eng::TypeInfo*> m;
  return m;
}

void PartManager::RegisterPartClass(const std::string& name, const eng::TypeInfo* type) {
  // A null type removes the entry, and the name is looked up in the type registry again.
  if (type) _part_classes()[name] = type;
  else _part_classes().erase(name);
}

const eng::TypeInfo* PartManager::FindPartClass(const std::string& name) {
  const eng::TypeInfo* t = nullptr;
  if (auto it = _part_classes().find(name); it != _part_classes().end()) t = it->second;
  else t = eng::TypeRegistry::Find("Orvane." + name);
  // TransitPart creates the type and casts it to PartBase unchecked, so both conditions must hold
  // here.
  if (!t || !t->create || !t->IsA(PartBase::StaticType())) return nullptr;
  return t;
}

}  // namespace Orvane
