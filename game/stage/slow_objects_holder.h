#pragma once
// The registry of everything slow motion reaches, in registration order.
// Stage objects, slow particles and the camera rig register when created and
// unregister when destroyed, so a mode reaches pooled, inactive objects too.
#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "game/frame/singleton_component.h"
#include "game/stage/slowable.h"

namespace Orvane {

class SlowObjectsHolder : public SingletonComponent<SlowObjectsHolder> {
  ENG_COMPONENT(SlowObjectsHolder, SingletonComponent<SlowObjectsHolder>)
 public:
  // Entries whose object is gone read empty and are skipped.
  std::vector<eng::Ref<ISlowable>> SlowObjectList;

  // `slowable` must be implemented by an eng::Object (a component).
  void Register(ISlowable* slowable);
  // Removes the first occurrence.
  void UnRegister(ISlowable* slowable);

  // Calls `fn` for every live entry in registration order; entries added or
  // removed by the calls take effect for the next walk.
  void ForEach(const std::function<void(ISlowable&)>& fn);
  void SlowAll(eSlowMode mode);
  void ReleaseAll();

  bool ReceivesUpdates() const override { return false; }
};

}  // namespace Orvane
