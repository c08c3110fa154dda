/*
 * Keeps the table that turns an ObjectId into a live object. Construction takes a freed slot if
 * there is one and raises its generation, ReleaseId empties the slot and puts it on the free list,
 * and Resolve answers only while the generation matches. A handle to slot 5, generation 1 thus
 * reads empty once that slot is reused as generation 2.
 */
#include "engine/core/object.h"

#include <vector>

namespace eng {
namespace {
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 0;
};

struct Registry {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used
  std::vector<uint32_t> free;
  size_t live = 0;
};

Registry& registry() {
  // Built on first use, so objects created during static initialisation find it ready.
  static Registry r;
  return r;
}
}  // namespace

Object::Object() {
  Registry& r = registry();
  uint32_t index;
  if (!r.free.empty()) {
    index = r.free.back();
    r.free.pop_back();
  } else {
    index = static_cast<uint32_t>(r.slots.size());
    r.slots.push_back({});
  }
  Slot& s = r.slots[index];
  s.object = this;
  // Generation 0 means no object, so a counter that wraps skips it.
  if (++s.generation == 0) s.generation = 1;
  id_ = {index, s.generation};
  ++r.live;
}

Object::~Object() { ReleaseId(); }

void Object::ReleaseId() {
  // Makes a second call harmless: after an early release the destructor would otherwise free the
  // slot twice, and two objects could then share it.
  if (id_.index == 0) return;
  Registry& r = registry();
  Slot& s = r.slots[id_.index];
  s.object = nullptr;
  r.free.push_back(id_.index);
  --r.live;
  id_.index = 0;  // the generation stays so that id() still names what this was
}

Object* Object::Resolve(ObjectId id) {
  const Registry& r = registry();
  if (id.index == 0 || id.index >= r.slots.size()) return nullptr;
  const Slot& s = r.slots[id.index];
  return s.generation == id.generation ? s.object : nullptr;
}

size_t Object::LiveCount() { return registry().live; }

}  // namespace eng
