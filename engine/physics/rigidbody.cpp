/*
 * Connects a component to a Bullet body held in a BodyBinding. Enabling repairs the loaded values
 * and registers the component with the physics world; disabling or destroying it unregisters it.
 * Setters for mass, drag, gravity, kinematic state and constraints store the value here and flag
 * the binding as dirty, while calls about motion go through Ready(), which has the world prepare
 * the body before it is touched. Without a binding, pose reads fall back on the transform,
 * velocities read as zero and pushes do nothing.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/physics_internal.h"

namespace eng {
using namespace physics_detail;

ENG_REGISTER(Rigidbody)

Rigidbody::~Rigidbody() {
  // The world was given a raw pointer to this object in OnEnable, so it has to let go before the
  // memory is freed.
  if (world_ && binding_) world_->Unregister(this);
}

void Rigidbody::OnEnable() {
  // Repair comes before Register so that the world is handed usable numbers.
  EnsureValid();
  PhysicsWorld::Get().Register(this);
}

void Rigidbody::OnDisable() {
  if (world_) world_->Unregister(this);
}

void Rigidbody::OnDestroy() {
  if (world_) world_->Unregister(this);
}

void Rigidbody::EnsureValid() {
  // Once per object is enough: loaded values bypass the setters and their checks, while later
  // changes come through setters that check or mask for themselves.
  if (checked_) return;
  checked_ = true;
  // NaN compares false with everything, so `mass_ <= 0` alone would let it through.
  if (!std::isfinite(mass_) || mass_ <= 0) {
    Log::Warning("{}: mass {} is not a positive number; using 1", Describe(this), mass_);
    mass_ = 1.0f;
  }
  // Takes the field by reference to repair it in place: a drag of -1 becomes 0, an angular drag of
  // NaN becomes 0.05.
  auto dragOk = [this](float& d, const char* name, float fallback) {
    if (std::isfinite(d) && d >= 0) return;
    Log::Warning("{}: {} {} is not a number of zero or more; using {}", Describe(this), name, d, fallback);
    d = fallback;
  };
  dragOk(drag_, "drag", 0.0f);
  dragOk(angularDrag_, "angular drag", 0.05f);
  int32_t c = int32_t(constraints_);
  // FreezeAll covers bits 1 to 6, which is 126. A loaded value of 3 warns and keeps 3 & 126 = 2,
  // FreezePositionX.
  if (c & ~int32_t(RigidbodyConstraints::FreezeAll)) {
    Log::Warning("{}: constraints {} has unknown bits; they are ignored", Describe(this), c);
    constraints_ = RigidbodyConstraints(c & int32_t(RigidbodyConstraints::FreezeAll));
  }
}

// Gate for the methods that touch the Bullet body. Const getters pass through it too, so merely
// reading a velocity can make the world prepare the body.
BodyBinding* Rigidbody::Ready() const {
  if (!binding_ || !world_) return nullptr;
  world_->impl().PrepareBodyNow(binding_);
  return binding_;
}

bool Rigidbody::CheckVector(const Vector3& v, const char* what) const {
  if (Vec3::IsFinite(v)) return true;
  Log::Warning("{}: {} {} is not a number; ignored", Describe(this), what, Fmt(v));
  return false;
}

namespace {
// Flags the change without writing to the Bullet body. Either pointer may be null while the
// component is not registered; the stored field then holds the new value.
void Changed(BodyBinding* bb, PhysicsWorld* w) {
  if (bb) bb->settingsDirty = true;
  if (w) w->MarkChanged();
}
}  // namespace

void Rigidbody::setMass(float m) {
  if (!std::isfinite(m) || m <= 0) {
    Log::Warning("{}: mass {} is not a positive number; keeping {}", Describe(this), m, mass_);
    return;
  }
  mass_ = m;
  Changed(binding_, world_);
}

void Rigidbody::setDrag(float d) {
  if (!std::isfinite(d) || d < 0) {
    Log::Warning("{}: drag {} is not a number of zero or more; keeping {}", Describe(this), d, drag_);
    return;
  }
  drag_ = d;
  Changed(binding_, world_);
}

void Rigidbody::setAngularDrag(float d) {
  if (!std::isfinite(d) || d < 0) {
    Log::Warning("{}: angular drag {} is not a number of zero or more; keeping {}", Describe(this), d, angularDrag_);
    return;
  }
  angularDrag_ = d;
  Changed(binding_, world_);
}

void Rigidbody::setUseGravity(bool g) {
  if (useGravity_ == g) return;
  useGravity_ = g;
  Changed(binding_, world_);
}

void Rigidbody::setIsKinematic(bool k) {
  if (isKinematic_ == k) return;
  isKinematic_ = k;
  Changed(binding_, world_);
}

void Rigidbody::setConstraints(RigidbodyConstraints c) {
  // Unknown bits are dropped silently here, whereas EnsureValid warns about them.
  constraints_ = RigidbodyConstraints(int32_t(c) & int32_t(RigidbodyConstraints::FreezeAll));
  Changed(binding_, world_);
}

Vector3 Rigidbody::velocity() const {
  BodyBinding* bb = Ready();
  return bb ? FromBt(bb->body->getLinearVelocity()) : Vector3(0);
}

void Rigidbody::setVelocity(const Vector3& v) {
  if (!CheckVector(v, "velocity")) return;
  BodyBinding* bb = Ready();
  if (!bb || isKinematic_) return;
  // Bullet stores this velocity as given, so the axis factor is applied by hand: with a factor of
  // (0, 1, 1), a velocity of (3, 2, 0) becomes (0, 2, 0).
  bb->body->setLinearVelocity(ToBt(v) * bb->body->getLinearFactor());
  // Setting a zero velocity leaves a sleeping body asleep.
  if (glm::dot(v, v) > 0) bb->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
  BodyBinding* bb = Ready();
  return bb ? FromBt(bb->body->getAngularVelocity()) : Vector3(0);
}

void Rigidbody::setAngularVelocity(const Vector3& w) {
  if (!CheckVector(w, "angular velocity")) return;
  BodyBinding* bb = Ready();
  if (!bb || isKinematic_) return;
  bb->body->setAngularVelocity(ToBt(w) * bb->body->getAngularFactor());
  if (glm::dot(w, w) > 0) bb->body->activate(true);
}

Vector3 Rigidbody::position() const {
  BodyBinding* bb = Ready();
  if (!bb) return transform()->position();
  Vector3 p;
  Quaternion q;
  // Bullet's transform has its origin at the centre of mass, so the object's own position must be
  // worked back from it.
  world_->impl().ObjectPoseFor(bb, bb->body->getWorldTransform(), p, q);
  return p;
}

Quaternion Rigidbody::rotation() const {
  BodyBinding* bb = Ready();
  if (!bb) return transform()->rotation();
  return glm::normalize(FromBt(bb->body->getWorldTransform().getRotation()));
}

Vector3 Rigidbody::worldCenterOfMass() const {
  BodyBinding* bb = Ready();
  if (!bb) return transform()->position();
  return FromBt(bb->body->getWorldTransform().getOrigin());
}

// Force and Acceleration add to the force Bullet integrates during a step; Impulse and
// VelocityChange alter the velocity at once.
void Rigidbody::AddForce(const Vector3& f, ForceMode mode) {
  if (!CheckVector(f, "force")) return;
  BodyBinding* bb = Ready();
  if (!bb || isKinematic_) return;
  btRigidBody* b = bb->body.get();
  btVector3 v = ToBt(f);
  switch (mode) {
    case ForceMode::Force: b->applyCentralForce(v); break;
    // Bullet divides a force by the mass, so multiplying first cancels that: 3 m/s² on a 2 kg body
    // goes in as 6 N.
    case ForceMode::Acceleration: b->applyCentralForce(v * mass_); break;
    case ForceMode::Impulse: b->applyCentralImpulse(v); break;
    case ForceMode::VelocityChange: b->setLinearVelocity(b->getLinearVelocity() + v * b->getLinearFactor()); break;
  }
  b->activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& f, ForceMode mode) { AddForce(rotation() * f, mode); }

void Rigidbody::AddTorque(const Vector3& t, ForceMode mode) {
  if (!CheckVector(t, "torque")) return;
  BodyBinding* bb = Ready();
  if (!bb || isKinematic_) return;
  btRigidBody* b = bb->body.get();
  btVector3 v = ToBt(t);
  switch (mode) {
    case ForceMode::Force: b->applyTorque(v); break;
    case ForceMode::Acceleration: {
      // Angular acceleration whatever the inertia: turn it into a torque.
      btVector3 inv = b->getInvInertiaDiagLocal();
      btMatrix3x3 basis = b->getWorldTransform().getBasis();
      // Inertia is diagonal only along the body's own axes, so the vector goes into local space (a
      // rotation's transpose is its inverse), is scaled per axis and is turned back.
      btVector3 local = basis.transpose() * v;
      // With an inverse inertia of 0.5, an acceleration of 4 needs a torque of 8. An inverse of 0
      // means the axis cannot turn, so it gets no torque rather than a division by zero.
      for (int i = 0; i < 3; ++i) local[i] = inv[i] > 0 ? local[i] / inv[i] : 0;
      b->applyTorque(basis * local);
      break;
    }
    case ForceMode::Impulse: b->applyTorqueImpulse(v); break;
    case ForceMode::VelocityChange: b->setAngularVelocity(b->getAngularVelocity() + v * b->getAngularFactor()); break;
  }
  b->activate(true);
}

void Rigidbody::AddForceAtPosition(const Vector3& f, const Vector3& p, ForceMode mode) {
  if (!CheckVector(f, "force") || !CheckVector(p, "force position")) return;
  BodyBinding* bb = Ready();
  if (!bb || isKinematic_) return;
  btRigidBody* b = bb->body.get();
  // The lever arm starts at the centre of mass: a force of (0, 0, 5) applied 2 m along x gives a
  // torque of (0, -10, 0).
  Vector3 arm = p - FromBt(b->getWorldTransform().getOrigin());
  AddForce(f, mode);
  Vector3 torque = glm::cross(arm, f);
  // These modes ignore mass, so the vector is first turned into a real force or impulse; at 3 kg
  // the torque above becomes (0, -30, 0).
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) torque *= mass_;
  // A change of velocity at a point turns as an impulse of the same size would.
  AddTorque(torque, mode == ForceMode::Force || mode == ForceMode::Acceleration ? ForceMode::Force : ForceMode::Impulse);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (!std::isfinite(force) || !std::isfinite(radius) || !std::isfinite(upwardsModifier) ||
      !Vec3::IsFinite(position)) {
    Log::Warning("{}: explosion of force {} at {} with radius {} and upward modifier {} is not a number; ignored",
                 Describe(this), force, Fmt(position), radius, upwardsModifier);
    return;
  }
  BodyBinding* bb = Ready();
  if (!bb || isKinematic_) return;
  if (radius < 0) radius = -radius;
  Vector3 com = worldCenterOfMass();
  // Distance to the nearest surface of the body's solid colliders.
  float distance = glm::length(com - position);
  // Starting from the centre of mass and taking the minimum also covers a body without solid
  // colliders.
  for (ColliderBinding* cb : bb->solids) {
    Vector3 q = cb->collider->ClosestPoint(position);
    distance = std::min(distance, glm::length(q - position));
  }
  if (radius > 0 && distance > radius) return;
  // Force 100 and radius 10 at distance 4 give 60. At exactly the radius the strength is 0, yet
  // AddForce still wakes the body.
  float strength = radius > 0 ? force * (1.0f - distance / radius) : force;
  // For a body level with the explosion and 3 m away, a modifier of 4 gives the direction (0.6,
  // 0.8) along and up.
  Vector3 from = position - Vector3(0, upwardsModifier, 0);
  Vector3 dir = Vec3::Normalized(com - from);
  if (dir == Vec3::zero) dir = Vec3::up;
  AddForce(dir * strength, mode);
}

void Rigidbody::MovePosition(const Vector3& p) {
  if (!CheckVector(p, "move position")) return;
  BodyBinding* bb = Ready();
  if (!bb) return;
  // Kinematic bodies are not turned away here, unlike in AddForce. A second call before the target
  // is used replaces the first.
  bb->movePos = p;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
  // A squared length under 1e-12 is too close to zero to normalise into a rotation.
  if (!Finite(q) || glm::dot(q, q) < 1e-12f) {
    Log::Warning("{}: move rotation ({}, {}, {}, {}) is not a rotation; ignored", Describe(this), q.x, q.y, q.z, q.w);
    return;
  }
  BodyBinding* bb = Ready();
  if (!bb) return;
  bb->moveRot = glm::normalize(q);
}

bool Rigidbody::IsSleeping() const {
  BodyBinding* bb = Ready();
  return bb && bb->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
  BodyBinding* bb = Ready();
  if (!bb || isKinematic_) return;
  // Velocities are cleared first so that the body does not resume its old motion when it wakes.
  bb->body->setLinearVelocity(btVector3(0, 0, 0));
  bb->body->setAngularVelocity(btVector3(0, 0, 0));
  bb->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  BodyBinding* bb = Ready();
  if (bb && !isKinematic_) bb->body->activate(true);
}

}  // namespace eng
