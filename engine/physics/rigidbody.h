#pragma once
// Rigid bodies: objects moved by the physics world.
//
// A Rigidbody gathers the solid colliders on its object and below it (down to
// the next Rigidbody) into one body whose centre of mass is the volume-weighted
// centre of those colliders. Each physics step the body's pose flows back to
// its transform; a transform moved by game code between steps teleports the
// body. Kinematic bodies are moved only by game code: MovePosition and
// MoveRotation carry them to a target during the next step, pushing dynamic
// bodies out of the way; a plain transform change teleports them.
//
// Units: metres, kilograms, seconds; angular velocity in radians per second.
// Drag: each step multiplies the velocity by 1 / (1 + drag * step).
//
// Explosions (AddExplosionForce): with d the distance from the explosion
// centre to the nearest point of the body's solid colliders (0 inside them),
// nothing happens when radius > 0 and d > radius; otherwise the strength is
// force * (1 - d / radius) (force itself when radius is 0), along the line from
// the explosion centre lowered by `upwardsModifier` to the body's centre of
// mass (straight up when they coincide), applied at the centre of mass with
// the given mode. Lowering the centre tilts the push upward.
//
// Bad input (NaN forces or velocities, a mass that is not positive, negative
// drag) is reported naming the object; the call is ignored or a usable value
// is taken, so one bad call never reaches the simulation.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

class PhysicsWorld;
namespace physics_detail {
struct BodyBinding;
struct Access;
}  // namespace physics_detail

enum class ForceMode : int32_t {
  Force = 0,           // newtons, spread over the next step
  Acceleration = 1,    // metres per second squared over the next step, whatever the mass
  Impulse = 2,         // newton seconds, at once
  VelocityChange = 3,  // metres per second, at once, whatever the mass
};

// Axes frozen in world space.
enum class RigidbodyConstraints : int32_t {
  None = 0,
  FreezePositionX = 1 << 1,
  FreezePositionY = 1 << 2,
  FreezePositionZ = 1 << 3,
  FreezeRotationX = 1 << 4,
  FreezeRotationY = 1 << 5,
  FreezeRotationZ = 1 << 6,
  FreezePosition = (1 << 1) | (1 << 2) | (1 << 3),
  FreezeRotation = (1 << 4) | (1 << 5) | (1 << 6),
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return RigidbodyConstraints(int32_t(a) | int32_t(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return RigidbodyConstraints(int32_t(a) & int32_t(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints f) { return (int32_t(set) & int32_t(f)) != 0; }

class Rigidbody : public Component {
  ENG_COMPONENT(Rigidbody, Component)
 public:
  Rigidbody() = default;
  ~Rigidbody() override;

  bool ReceivesUpdates() const override { return false; }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  float mass() const { return mass_; }
  void setMass(float m);
  float drag() const { return drag_; }
  void setDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool g);
  bool isKinematic() const { return isKinematic_; }
  void setIsKinematic(bool k);
  RigidbodyConstraints constraints() const { return constraints_; }
  void setConstraints(RigidbodyConstraints c);

  Vector3 velocity() const;
  void setVelocity(const Vector3& v);
  Vector3 angularVelocity() const;
  void setAngularVelocity(const Vector3& w);

  // Pose of the body's object as the physics world holds it.
  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 worldCenterOfMass() const;

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
  void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  // Physics moves: reached during the next step.
  void MovePosition(const Vector3& p);
  void MoveRotation(const Quaternion& q);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  static void Fields(FieldList<Rigidbody>& f) {
    f("mass", &Rigidbody::mass_)("drag", &Rigidbody::drag_)("angularDrag", &Rigidbody::angularDrag_)(
        "useGravity", &Rigidbody::useGravity_)("isKinematic", &Rigidbody::isKinematic_)(
        "constraints", &Rigidbody::constraints_);
  }

 private:
  friend struct physics_detail::Access;
  // Reports and repairs loaded values; true when the body may go on.
  void EnsureValid();
  bool CheckVector(const Vector3& v, const char* what) const;
  // The Bullet side, built now if it is still pending; nullptr while inactive.
  physics_detail::BodyBinding* Ready() const;

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;

  bool checked_ = false;
  physics_detail::BodyBinding* binding_ = nullptr;
  PhysicsWorld* world_ = nullptr;
};

}  // namespace eng
