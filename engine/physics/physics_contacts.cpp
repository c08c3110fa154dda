// Trigger contacts: which collider pairs overlap after a step, and the
// enter / stay / exit messages that follow.
#include <algorithm>
#include <exception>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/physics_internal.h"

namespace eng::physics_detail {
namespace {

// The numeric values index the name table in Call, so both must keep the same order.
enum class Phase { Enter, Stay, Exit };

// Puts the smaller id first, so ids 9 and 4 give {4, 9} whichever collider Bullet lists first, and
// a contact has one key in every step.
PairKey KeyOf(const Collider* a, const Collider* b) {
  uint64_t x = a->instanceId(), y = b->instanceId();
  return x < y ? PairKey{x, y} : PairKey{y, x};
}

// A std::exception thrown by a hook ends here as a log line, so the remaining components and
// events still get their turn.
void Call(Component* c, Phase phase, Collider* other) {
  try {
    switch (phase) {
      case Phase::Enter: c->OnTriggerEnter(other); break;
      case Phase::Stay: c->OnTriggerStay(other); break;
      case Phase::Exit: c->OnTriggerExit(other); break;
    }
  } catch (const std::exception& e) {
    static const char* names[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    Log::Error("{}: {} failed: {}", Describe(c), names[int(phase)], e.what());
  }
}

// Every enabled component of one object; an index loop, since a hook may add
// components or change what is enabled.
void SendTo(GameObject* g, Phase phase, Collider* other) {
  if (!g || !Object::IsAlive(g->id())) return;
  // The id is copied because g itself may be gone by the time the loop checks it after a hook.
  ObjectId id = g->id();
  for (size_t i = 0; i < g->components().size(); ++i) {
    Component* c = g->components()[i].get();
    if (!c->isActiveAndEnabled()) continue;
    Call(c, phase, other);
    if (!Object::IsAlive(id)) return;
  }
}

// The collider's object hears it, and its body's object when that is another one.
void Send(Collider* self, Phase phase, Collider* other) {
  GameObject* own = self->gameObject();
  Rigidbody* rb = self->attachedRigidbody();
  GameObject* bodyObject = rb ? rb->gameObject() : nullptr;
  // Taken before the first SendTo, whose hooks may destroy the body's object; it is tested again
  // before that object is told.
  Ref<GameObject> bodyRef(bodyObject);
  SendTo(own, phase, other);
  if (bodyObject && bodyObject != own && bodyRef) SendTo(bodyObject, phase, other);
}

// Both references are tested again for the second side, since hooks on the first may have
// destroyed either collider.
void Deliver(Phase phase, const Ref<Collider>& a, const Ref<Collider>& b) {
  if (Collider* x = a.get(); x && b) Send(x, phase, b.get());
  if (Collider* y = b.get(); y && a) Send(y, phase, a.get());
}

}  // namespace

// Gathers the touching trigger pairs, compares them with the last step's list to get events, and
// runs hooks only once the new list is stored.
void Impl::UpdateTriggers() {
  std::vector<TriggerPair> now;
  int n = dispatcher.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    int points = m->getNumContacts();
    // Bullet keeps a manifold while two bounding boxes overlap, even when the shapes have no
    // contact point.
    if (points == 0) continue;
    const auto* pa = static_cast<const Proxy*>(m->getBody0()->getUserPointer());
    const auto* pb = static_cast<const Proxy*>(m->getBody1()->getUserPointer());
    if (!pa || !pb || (!pa->trigger && !pb->trigger)) continue;
    for (int j = 0; j < points; ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      // Manifold points may also lie slightly apart; a positive distance is a gap, not an overlap.
      if (pt.getDistance() > 0) continue;
      Collider* ca = pa->ColliderAt(pt.m_index0);
      Collider* cb = pb->ColliderAt(pt.m_index1);
      if (!ca || !cb || ca == cb) continue;
      PairKey key = KeyOf(ca, cb);
      // first always belongs to key.a and second to key.b; EndContacts relies on this to find the
      // other side.
      if (key.a == ca->instanceId()) now.push_back({key, Ref<Collider>(ca), Ref<Collider>(cb)});
      else now.push_back({key, Ref<Collider>(cb), Ref<Collider>(ca)});
    }
  }
  // One pair can yield several points. Sorting makes the repeats adjacent for unique, and the
  // merge and the binary search below need the order too.
  std::sort(now.begin(), now.end(), [](const TriggerPair& x, const TriggerPair& y) { return x.key < y.key; });
  now.erase(std::unique(now.begin(), now.end(), [](const TriggerPair& x, const TriggerPair& y) { return x.key == y.key; }),
            now.end());

  struct Event {
    Phase phase;
    TriggerPair pair;
  };
  std::vector<Event> events;
  size_t i = 0, j = 0;
  // Walks both sorted lists at once: old keys 1, 3 and new keys 3, 4 give Exit 1, Stay 3, Enter 4.
  while (i < pairs.size() || j < now.size()) {
    if (j == now.size() || (i < pairs.size() && pairs[i].key < now[j].key)) events.push_back({Phase::Exit, pairs[i++]});
    else if (i == pairs.size() || now[j].key < pairs[i].key) events.push_back({Phase::Enter, now[j++]});
    else {
      events.push_back({Phase::Stay, now[j++]});
      ++i;
    }
  }
  // Stored before any hook runs, so that EndContacts called from a hook edits the current
  // contacts; the events hold their own copies.
  pairs = std::move(now);

  auto stillTouching = [this](const PairKey& k) {
    auto it = std::lower_bound(pairs.begin(), pairs.end(), k,
                               [](const TriggerPair& p, const PairKey& key) { return p.key < key; });
    return it != pairs.end() && it->key == k;
  };
  for (const Event& e : events) {
    // An exit's key is no longer in pairs, so it must skip the stillTouching test.
    if (e.phase == Phase::Exit) {
      Deliver(e.phase, e.pair.first, e.pair.second);
      continue;
    }
    // A hook earlier in this list may have ended the contact (and told both sides).
    if (!stillTouching(e.pair.key)) continue;
    delivering = e.pair.key;
    Deliver(e.phase, e.pair.first, e.pair.second);
    delivering.reset();
    // EndContacts left this pair here instead of sending its exit; both sides have now had their
    // enter or stay.
    if (endedWhileDelivering) {
      TriggerPair p = *endedWhileDelivering;
      endedWhileDelivering.reset();
      Deliver(Phase::Exit, p.first, p.second);
    }
  }
}

// Drops the contacts of c from pairs before any hook runs, so nested calls see a consistent list.
// With tell false the contacts vanish without a message.
void Impl::EndContacts(Collider* c, bool tell) {
  uint64_t id = c->instanceId();
  std::vector<TriggerPair> ended;
  auto keep = std::remove_if(pairs.begin(), pairs.end(), [&](const TriggerPair& p) {
    if (p.key.a != id && p.key.b != id) return false;
    // Copied now, because remove_if leaves the removed tail with unspecified contents.
    ended.push_back(p);
    return true;
  });
  pairs.erase(keep, pairs.end());
  if (!tell) return;
  for (const TriggerPair& p : ended) {
    if (delivering && *delivering == p.key) {
      endedWhileDelivering = p;
      continue;
    }
    Collider* other = p.key.a == id ? p.second.get() : p.first.get();
    if (!other) continue;
    Send(c, Phase::Exit, other);
    Send(other, Phase::Exit, c);
  }
}

}  // namespace eng::physics_detail
