#include "game/screens/screen_links.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/frame/pool/resource_pack.h"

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
  for (const auto& c : g->components())
    if (I* i = dynamic_cast<I*>(c.get())) return i;
  eng::Log::Debug("screens: \"{}\" offers nothing the play cycle can call", name);
  return nullptr;
}

}  // namespace

ScreenLinks& ScreenLinks::current() { return eng::World::current().service<ScreenLinks>(); }

IFillBoxMenu* ScreenLinks::FillBox() {
  auto& f = current().fillBox;
  return f ? f() : FromPool<IFillBoxMenu>(kFillBox);
}

IChestKeyMenu* ScreenLinks::ChestKey() {
  auto& f = current().chestKey;
  return f ? f() : FromPool<IChestKeyMenu>(kChestKey);
}

IBossCutin* ScreenLinks::BossCutin() {
  auto& f = current().bossCutin;
  return f ? f() : FromPool<IBossCutin>(kBossCutin);
}

IComeBackMenu* ScreenLinks::ComeBack() {
  auto& f = current().comeBack;
  return f ? f() : FromPool<IComeBackMenu>(kComeBack);
}

void ScreenLinks::RebuildBulletRegistry() {
  if (auto& f = current().rebuildBulletRegistry) f();
}

}  // namespace Orvane
