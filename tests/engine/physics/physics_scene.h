/*
 * Builds named objects with a collider, gives them bodies, steps the world and records trigger
 * messages. A test opens a World first, makes objects with Box or Sphere, passes them to Body or
 * Log where needed, and then calls Steps. Log attaches a TriggerLog, whose callbacks append to one
 * journal shared by its instances.
 */
#pragma once
// Small scene builders and a trigger recorder shared by the physics tests.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace physicstest {

using eng::GameObject;
using eng::Vector3;

inline GameObject* Box(const std::string& name, Vector3 pos, Vector3 size = {1, 1, 1}, int layer = 0,
                       bool trigger = false) {
  GameObject* g = GameObject::Create(name);
  g->transform()->setPosition(pos);
  g->setLayer(layer);
  auto* c = g->AddComponent<eng::BoxCollider>();
  c->setSize(size);
  c->setIsTrigger(trigger);
  return g;
}

inline GameObject* Sphere(const std::string& name, Vector3 pos, float radius = 0.5f, int layer = 0,
                          bool trigger = false) {
  GameObject* g = GameObject::Create(name);
  g->transform()->setPosition(pos);
  g->setLayer(layer);
  auto* c = g->AddComponent<eng::SphereCollider>();
  c->setRadius(radius);
  c->setIsTrigger(trigger);
  return g;
}

inline eng::Rigidbody* Body(GameObject* g, float mass = 1, bool gravity = true, bool kinematic = false) {
  auto* rb = g->AddComponent<eng::Rigidbody>();
  rb->setMass(mass);
  rb->setUseGravity(gravity);
  rb->setIsKinematic(kinematic);
  return rb;
}

// Whole frames of exactly one physics step each.
inline void Steps(eng::World& w, int n) {
  // With a time scale of 1 and a fixed step of 0.02, Steps(w, 50) simulates one second.
  for (int i = 0; i < n; ++i) w.Frame(w.time().fixedDeltaTime);
}

// Writes "label:Enter:Other" for every trigger message into a shared journal.
class TriggerLog : public eng::Component {
  ENG_COMPONENT(TriggerLog, eng::Component)
 public:
  // The list is a static local that lives as long as the process, and nothing here empties it, so
  // a test that compares its contents must clear it first.
  static std::vector<std::string>& journal();
  std::string label;
  int enters = 0, stays = 0, exits = 0;
  // Deactivates its own object when it first hears of a contact.
  bool leaveOnEnter = false;

  void OnTriggerEnter(eng::Collider* o) override {
    ++enters;
    Note("Enter", o);
    // Deactivation comes last, so the enter is already counted and noted when the object leaves in
    // the middle of the callback.
    if (leaveOnEnter) gameObject()->SetActive(false);
  }
  void OnTriggerStay(eng::Collider* o) override {
    ++stays;
    Note("Stay", o);
  }
  void OnTriggerExit(eng::Collider* o) override {
    ++exits;
    Note("Exit", o);
  }

 private:
  void Note(const char* what, eng::Collider* o) {
    // A null collider is written as "null" instead of being followed.
    journal().push_back(label + ":" + what + ":" + (o ? o->gameObject()->name() : "null"));
  }
};

inline TriggerLog* Log(GameObject* g) {
  auto* t = g->AddComponent<TriggerLog>();
  // The name is copied now, so renaming the object later does not change its entries.
  t->label = g->name();
  return t;
}

}  // namespace physicstest
