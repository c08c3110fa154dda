#pragma once
// A hash map from a 64-bit key to a 32-bit value that forgets everything in
// constant time, for the per-cut lookups of the slicer: memory is kept, and a
// generation stamp tells this cut's entries from older ones.
#include <cstdint>
#include <vector>

namespace eng {

class EdgeMap {
 public:
  // Starts a new generation: the map reads empty.
  void Begin() {
    count_ = 0;
    if (++stamp_ == 0) {
      for (Slot& s : slots_) s.stamp = 0;
      stamp_ = 1;
    }
  }
  // The value slot for `key`; `inserted` says whether it is new (its value is
  // then for the caller to set). The pointer holds until the next insertion.
  uint32_t* Insert(uint64_t key, bool& inserted) {
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    for (size_t i = Hash(key) & mask_;; i = (i + 1) & mask_) {
      Slot& s = slots_[i];
      if (s.stamp != stamp_) {
        s.stamp = stamp_;
        s.key = key;
        ++count_;
        inserted = true;
        return &s.value;
      }
      if (s.key == key) {
        inserted = false;
        return &s.value;
      }
    }
  }
  size_t size() const { return count_; }

 private:
  struct Slot {
    uint64_t key = 0;
    uint32_t value = 0;
    uint32_t stamp = 0;
  };
  static uint64_t Hash(uint64_t k) {
    k ^= k >> 33;
    k *= 0xFF51AFD7ED558CCDull;
    k ^= k >> 33;
    return k;
  }
  void Grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? 1024 : old.size() * 2, Slot{});
    mask_ = slots_.size() - 1;
    uint32_t live = stamp_;
    stamp_ = 1;
    count_ = 0;
    for (const Slot& s : old) {
      if (s.stamp != live) continue;
      bool inserted;
      *Insert(s.key, inserted) = s.value;
    }
  }

  std::vector<Slot> slots_;
  size_t mask_ = 0;
  size_t count_ = 0;
  uint32_t stamp_ = 1;
};

}  // namespace eng
