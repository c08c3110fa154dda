/*
 * Finds the screens the play cycle opens. The fill box, key counter and come-back lookups try the
 * world's hook, then an adapter around the concrete menu in the resource pack, then a component of
 * the pooled object that implements the interface itself; the boss cut-in skips the adapter step.
 * A lookup that finds nothing returns nullptr.
 */
#include "game/screens/screen_links.h"

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/frame/pool/resource_pack.h"
#include "game/screens/progression_links.h"

namespace Orvane {

namespace {

// The first component of the pool object of that name that offers `I`.
template <class I>
I* FromPool(const char* name) {
  ResourcePack* pack = ResourcePack::instance();
  eng::GameObject* g = pack ? pack->Rent(name) : nullptr;
  if (!g) {
    eng::Log::Debug("screens: no \"{}\" in the resource pack", name);
    return nullptr;
  }
  // The interfaces do not derive from the component class, so a dynamic_cast across the object's
  // bases is needed to find them.
  for (const auto& c : g->components())
    if (I* i = dynamic_cast<I*>(c.get())) return i;
  eng::Log::Debug("screens: \"{}\" offers nothing the play cycle can call", name);
  return nullptr;
}

// The adapters made for the menus of the resource pack, kept for the world.
template <class Link>
struct LinkAdapters {
  // Held by unique_ptr so that a pointer handed out earlier stays valid when the vector grows.
  std::vector<std::unique_ptr<Link>> links;
};

// The adapter of a menu in the pack, made once per menu.
template <class Link, class Menu>
Link* Adapt(const char* name) {
  ResourcePack* pack = ResourcePack::instance();
  Menu* menu = pack ? pack->Rent<Menu>(name) : nullptr;
  if (!menu) return nullptr;
  auto& links = eng::World::current().service<LinkAdapters<Link>>().links;
  // linkOwner() reads empty once a menu is gone, so an old adapter matches no new menu, which gets
  // an adapter of its own.
  for (const auto& link : links)
    if (link->linkOwner() == menu) return link.get();
  links.push_back(std::make_unique<Link>(menu));
  return links.back().get();
}

}  // namespace

ScreenLinks& ScreenLinks::current() { return eng::World::current().service<ScreenLinks>(); }

IFillBoxMenu* ScreenLinks::FillBox() {
  auto& f = current().fillBox;
  // A hook that is set decides alone: when it returns nullptr, the pack is not tried.
  if (f) return f();
  if (auto* link = Adapt<FillBoxLink, Menu_FillBox>(kFillBox)) return link;
  return FromPool<IFillBoxMenu>(kFillBox);
}

IChestKeyMenu* ScreenLinks::ChestKey() {
  auto& f = current().chestKey;
  if (f) return f();
  if (auto* link = Adapt<ChestKeyLink, Menu_ChestKey>(kChestKey)) return link;
  return FromPool<IChestKeyMenu>(kChestKey);
}

IBossCutin* ScreenLinks::BossCutin() {
  auto& f = current().bossCutin;
  return f ? f() : FromPool<IBossCutin>(kBossCutin);
}

IComeBackMenu* ScreenLinks::ComeBack() {
  auto& f = current().comeBack;
  if (f) return f();
  if (auto* link = Adapt<ComeBackLink, Menu_ComeBack>(kComeBack)) return link;
  return FromPool<IComeBackMenu>(kComeBack);
}

void ScreenLinks::RebuildBulletRegistry() {
  // Calling an empty std::function throws, hence the test.
  if (auto& f = current().rebuildBulletRegistry) f();
}

}  // namespace Orvane
