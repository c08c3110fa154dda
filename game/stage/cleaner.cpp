/*
 * Keeps a list of in-stage objects with optional set-up info and calls their SetUp and TearDown.
 * Entries hold tracked references, so a destroyed object shows up as an empty entry, which lookups
 * pass over and _DropDead removes.
 */
#include "game/stage/cleaner.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Orvane {

ENG_REGISTER(Cleaner)

Cleaner::Entry* Cleaner::_Find(const ICleanable* cleanable) {
  // The address alone isn't enough: a new object may sit where a dead one was, so the entry must
  // also be alive.
  for (Entry& e : _cleanable_dict)
    if (e.cleanable.unsafe_raw() == cleanable && e.cleanable) return &e;
  return nullptr;
}

const Cleaner::Entry* Cleaner::_Find(const ICleanable* cleanable) const {
  return const_cast<Cleaner*>(this)->_Find(cleanable);
}

void Cleaner::_DropDead() {
  std::erase_if(_cleanable_dict, [](const Entry& e) { return !e.cleanable; });
}

void Cleaner::Register(ICleanable* cleanable, const SetUpInfo* info) {
  if (!cleanable) return;
  std::optional<SetUpInfo> held;
  // Copied by value, so the caller's info need not outlive the call.
  if (info) held = *info;
  if (Entry* e = _Find(cleanable)) {
    e->info = std::move(held);
    return;
  }
  // The tracked reference needs the eng::Object behind the interface to know when it dies, hence
  // the cross-cast.
  const auto* owner = dynamic_cast<const eng::Object*>(cleanable);
  if (!owner) {
    eng::Log::Debug("cleaner: a cleanable that is no scene object cannot be registered");
    return;
  }
  _DropDead();
  _cleanable_dict.push_back(Entry{eng::Ref<ICleanable>(cleanable, owner), std::move(held)});
}

void Cleaner::UnRegister(ICleanable* cleanable) {
  // By pointer: objects unregister while they are being destroyed.
  auto it = std::find_if(_cleanable_dict.begin(), _cleanable_dict.end(),
                         [cleanable](const Entry& e) { return e.cleanable.unsafe_raw() == cleanable; });
  if (it != _cleanable_dict.end()) _cleanable_dict.erase(it);
}

void Cleaner::SetUp(ICleanable* cleanable) {
  if (!cleanable) return;
  if (!_Find(cleanable)) Register(cleanable, nullptr);
  // A copy: the set-up may register other objects and move the entries.
  std::optional<SetUpInfo> info;
  if (const Entry* e = _Find(cleanable)) info = e->info;
  cleanable->SetUp(info ? &*info : nullptr);
}

void Cleaner::TearDown(ICleanable* cleanable) {
  if (cleanable) cleanable->TearDown();
}

void Cleaner::AllTearDown() {
  // A tear-down may register or unregister objects, which would break iteration over the live
  // list. The copied references still turn null if an object is destroyed midway.
  const std::vector<Entry> snapshot = _cleanable_dict;
  for (const Entry& e : snapshot)
    if (ICleanable* c = e.cleanable.get()) c->TearDown();
  _DropDead();
}

bool Cleaner::IsRegistered(const ICleanable* cleanable) const { return _Find(cleanable) != nullptr; }

const Cleaner::SetUpInfo* Cleaner::InfoOf(const ICleanable* cleanable) const {
  const Entry* e = _Find(cleanable);
  return e && e->info ? &*e->info : nullptr;
}

}  // namespace Orvane
