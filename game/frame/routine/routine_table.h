#pragma once
// A table keyed by routine identity, for the scheduler's nest table and its
// sets. Open addressing with linear probing and backward-shift removal, so
// inserts and removals never allocate while the table stays within the size
// it was made for (it doubles past three quarters full, which the scheduler
// only reaches when its list has grown too).
//
// Keys and values are handles: an entry keeps its routines alive, so a freed
// routine's address can never be mistaken for a new routine at the same place.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/frame/routine/routine.h"

namespace Orvane {

struct RoutineSetTag {};

// V is Routine for a map, RoutineSetTag for a set.
template <class V>
class RoutineTable {
  static constexpr bool kIsSet = std::is_same_v<V, RoutineSetTag>;

 public:
  explicit RoutineTable(size_t expected = 16) : _slots(BucketsFor(expected)), _mask(_slots.size() - 1) {}

  size_t size() const { return _size; }
  bool empty() const { return _size == 0; }
  size_t bucketCount() const { return _slots.size(); }

  bool contains(const RoutineBase* key) const { return Index(key) != kNone; }

  // The value stored for `key`, or nullptr.
  const V* find(const RoutineBase* key) const {
    size_t i = Index(key);
    return i == kNone ? nullptr : &_slots[i].value;
  }

  // False, and nothing changed, when `key` is already present.
  bool insert(const Routine& key, V value = V()) {
    if (!key || contains(key.get())) return false;
    if ((_size + 1) * 4 > _slots.size() * 3) Grow();
    Place(Routine(key), std::move(value));
    return true;
  }

  bool erase(const RoutineBase* key) {
    size_t i = Index(key);
    if (i == kNone) return false;
    RemoveAt(i);
    return true;
  }

  // Removes `key` and hands its value over; false when absent.
  bool take(const RoutineBase* key, V& out) {
    size_t i = Index(key);
    if (i == kNone) return false;
    out = std::move(_slots[i].value);
    RemoveAt(i);
    return true;
  }

  void clear() {
    if (_size == 0) return;
    for (Slot& s : _slots) s = Slot();
    _size = 0;
  }

  // f(const Routine& key, const V& value) for every entry, in no set order.
  template <class F>
  void ForEach(F&& f) const {
    for (const Slot& s : _slots)
      if (s.key) f(s.key, s.value);
  }

 private:
  struct Slot {
    Routine key;
    [[no_unique_address]] V value{};
  };
  static constexpr size_t kNone = ~size_t(0);

  static size_t BucketsFor(size_t expected) {
    size_t want = expected < 4 ? 8 : expected * 2;
    return std::bit_ceil(want);
  }
  size_t Home(const RoutineBase* key) const {
    // Fibonacci hashing: the low bits of an address are alignment, not identity.
    uint64_t h = uint64_t(reinterpret_cast<uintptr_t>(key)) * 0x9E3779B97F4A7C15ull;
    return size_t(h >> 32) & _mask;
  }
  size_t Index(const RoutineBase* key) const {
    if (!key || _size == 0) return kNone;
    for (size_t i = Home(key);; i = (i + 1) & _mask) {
      const RoutineBase* k = _slots[i].key.get();
      if (k == key) return i;
      if (!k) return kNone;
    }
  }
  void Place(Routine key, V value) {
    size_t i = Home(key.get());
    while (_slots[i].key) i = (i + 1) & _mask;
    _slots[i].key = std::move(key);
    _slots[i].value = std::move(value);
    ++_size;
  }
  // Pulls later entries of the probe run back so lookups never stop early.
  void RemoveAt(size_t hole) {
    Slot gone = std::move(_slots[hole]);  // released after the table is consistent
    _slots[hole] = Slot();
    for (size_t j = (hole + 1) & _mask; _slots[j].key; j = (j + 1) & _mask) {
      size_t home = Home(_slots[j].key.get());
      bool stays = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
      if (stays) continue;
      _slots[hole] = std::move(_slots[j]);
      _slots[j] = Slot();
      hole = j;
    }
    --_size;
  }
  void Grow() {
    std::vector<Slot> old = std::exchange(_slots, std::vector<Slot>(_slots.size() * 2));
    _mask = _slots.size() - 1;
    _size = 0;
    for (Slot& s : old)
      if (s.key) Place(std::move(s.key), std::move(s.value));
  }

  std::vector<Slot> _slots;
  size_t _mask;
  size_t _size = 0;
};

}  // namespace Orvane
