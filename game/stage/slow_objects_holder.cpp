/*
 * Keeps weak references to slowable objects and passes slow motion on to those still alive.
 * Duplicates are not filtered, so an object registered twice is called twice and needs two
 * removals.
 */
#include "game/stage/slow_objects_holder.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Orvane {

ENG_REGISTER(SlowObjectsHolder)

void SlowObjectsHolder::Register(ISlowable* slowable) {
  if (!slowable) return;
  // The reference needs the scene object behind the interface to notice its destruction.
  const auto* owner = dynamic_cast<const eng::Object*>(slowable);
  if (!owner) {
    eng::Log::Debug("slow objects: a slowable that is no scene object cannot be registered");
    return;
  }
  SlowObjectList.emplace_back(slowable, owner);
}

void SlowObjectsHolder::UnRegister(ISlowable* slowable) {
  // By pointer, not liveness: a component unregisters while it is being destroyed.
  auto it = std::find_if(SlowObjectList.begin(), SlowObjectList.end(),
                         [slowable](const eng::Ref<ISlowable>& r) { return r.unsafe_raw() == slowable; });
  if (it != SlowObjectList.end()) SlowObjectList.erase(it);
  // Also sweeps out entries whose objects died without unregistering.
  std::erase_if(SlowObjectList, [](const eng::Ref<ISlowable>& r) { return !r; });
}

void SlowObjectsHolder::ForEach(const std::function<void(ISlowable&)>& fn) {
  // Walking a copy lets a callback register or unregister without invalidating the loop.
  const std::vector<eng::Ref<ISlowable>> snapshot = SlowObjectList;
  for (const auto& r : snapshot)
    if (ISlowable* s = r.get()) fn(*s);
}

void SlowObjectsHolder::SlowAll(eSlowMode mode) {
  ForEach([mode](ISlowable& s) { s.Slow(mode); });
}

void SlowObjectsHolder::ReleaseAll() {
  ForEach([](ISlowable& s) { s.ReleaseSlow(); });
}

}  // namespace Orvane
