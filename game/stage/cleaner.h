#pragma once
// The registry that sets up and tears down in-stage objects. Each entry keeps
// the set-up info its object takes its place from. Leaving a stage tears down
// every entry; entries stay, so pooled objects, the camera rig and menu items
// are set up again on their next use.
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "game/frame/singleton_component.h"
#include "game/stage/cleanable.h"

namespace Orvane {

class Cleaner : public SingletonComponent<Cleaner> {
  ENG_COMPONENT(Cleaner, SingletonComponent<Cleaner>)
 public:
  using SetUpInfo = CleanerSetUpInfo;

  // Adds the entry, or replaces the info of an existing one. `info` may be
  // nullptr. `cleanable` must be implemented by an eng::Object.
  void Register(ICleanable* cleanable, const SetUpInfo* info);
  void Register(ICleanable* cleanable, const SetUpInfo& info) { Register(cleanable, &info); }
  void UnRegister(ICleanable* cleanable);
  // Registers without info when missing, then sets up with the registered info.
  void SetUp(ICleanable* cleanable);
  // Tears down whether or not the object is registered.
  void TearDown(ICleanable* cleanable);
  // Tears down every entry in registration order.
  void AllTearDown();

  bool IsRegistered(const ICleanable* cleanable) const;
  // The registered info (nullptr when none or not registered).
  const SetUpInfo* InfoOf(const ICleanable* cleanable) const;
  size_t entryCount() const { return _cleanable_dict.size(); }

  bool ReceivesUpdates() const override { return false; }

 private:
  struct Entry {
    eng::Ref<ICleanable> cleanable;
    std::optional<SetUpInfo> info;
  };
  Entry* _Find(const ICleanable* cleanable);
  const Entry* _Find(const ICleanable* cleanable) const;
  void _DropDead();

  // In registration order, which is the order tear-downs run in.
  std::vector<Entry> _cleanable_dict;
};

}  // namespace Orvane
