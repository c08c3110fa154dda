// The PhysicsWorld service: its life in a World, registration and the step.
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/physics_internal.h"

namespace eng {
using namespace physics_detail;

PhysicsWorld::PhysicsWorld() {
  // All bits set: every layer collides with every other until told otherwise.
  collides_.fill(~0u);
  impl_ = std::make_unique<Impl>(*this);
  world_ = World::currentOrNull();
  // Without a current world no system is registered, and Step runs only when it is called
  // directly.
  if (world_) systemId_ = world_->AddSystem(FramePhase::PhysicsStep, [this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() {
  // The registered callback captures this, so it must go before the object does.
  if (world_ && systemId_) world_->RemoveSystem(systemId_);
  impl_.reset();
}

PhysicsWorld& PhysicsWorld::Get() { return World::current().service<PhysicsWorld>(); }

PhysicsWorld* PhysicsWorld::Find() {
  World* w = World::currentOrNull();
  return w ? w->findService<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::setGravity(const Vector3& g) {
  if (!Vec3::IsFinite(g)) {
    Log::Warning("physics: gravity ({}, {}, {}) is not a number; keeping ({}, {}, {})", g.x, g.y, g.z, gravity_.x,
                 gravity_.y, gravity_.z);
    return;
  }
  gravity_ = g;
  impl_->dynamics.setGravity(ToBt(g));
  // ApplySettings gives each body its own gravity, so changing the Bullet world alone would not
  // reach existing bodies.
  for (auto& bb : impl_->bodies) bb->settingsDirty = true;
  impl_->dirty = true;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
    Log::Warning("physics: layers {} and {} are not both in 0..{}; the collision matrix is unchanged", a, b,
                 kLayerCount - 1);
    return;
  }
  if (GetIgnoreLayerCollision(a, b) == ignore) return;
  if (ignore) {
    // Both rows are written so the matrix stays symmetric: ignoring 2 and 5 clears bit 5 of row 2
    // and bit 2 of row 5.
    collides_[size_t(a)] &= ~(1u << b);
    collides_[size_t(b)] &= ~(1u << a);
  } else {
    collides_[size_t(a)] |= 1u << b;
    collides_[size_t(b)] |= 1u << a;
  }
  // Pairs already found were let through by the old matrix.
  for (auto& cb : impl_->colliders) impl_->Refilter(cb.get());
  for (auto& bb : impl_->bodies) impl_->Refilter(bb.get());
}

// Layers out of range count as not ignored.
bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
  return (collides_[size_t(a)] & (1u << b)) == 0;
}

void PhysicsWorld::SyncTransforms() { impl_->Sync(false); }

void PhysicsWorld::Step() {
  if (impl_->stepping) return;
  float dt = world_ ? world_->time().fixedDeltaTime : 0.02f;
  // The negated comparison also rejects NaN.
  if (!(dt > 0) || !std::isfinite(dt)) return;
  // Leftover pairs keep the step running even with nothing registered, since their exits are still
  // to be worked out.
  if (impl_->colliders.empty() && impl_->bodies.empty() && impl_->pairs.empty()) {
    ++steps_;
    return;
  }
  impl_->Sync(true);
  impl_->stepping = true;
  // With zero substeps Bullet takes exactly one step of length dt and does not accumulate or
  // interpolate time.
  impl_->dynamics.stepSimulation(dt, 0, dt);
  impl_->stepping = false;
  // Comes before UpdateTriggers so that hooks read the poses of this step.
  impl_->WriteBack();
  ++steps_;
  impl_->UpdateTriggers();
}

int PhysicsWorld::colliderCount() const { return int(impl_->colliders.size()); }
int PhysicsWorld::bodyCount() const { return int(impl_->bodies.size()); }

void PhysicsWorld::Register(Collider* c) {
  if (!c || Access::binding(c)) return;
  impl_->Add(c);
}

void PhysicsWorld::Unregister(Collider* c) {
  ColliderBinding* cb = c ? Access::binding(c) : nullptr;
  if (!cb) return;
  // Clears the binding before any exit hook runs, so a hook that unregisters the same collider
  // again returns at once.
  impl_->Remove(cb);
  impl_->EndContacts(c);
}

void PhysicsWorld::Register(Rigidbody* b) {
  if (!b || Access::binding(b)) return;
  impl_->Add(b);
}

void PhysicsWorld::Unregister(Rigidbody* b) {
  BodyBinding* bb = b ? Access::binding(b) : nullptr;
  if (!bb) return;
  // Sends no exits: contacts belong to colliders, which stay registered and find a new place at
  // the next sync.
  impl_->Remove(bb);
}

// Makes the next query sync even if this frame was already synced.
void PhysicsWorld::MarkChanged() { impl_->dirty = true; }

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

}  // namespace eng
