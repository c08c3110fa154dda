#pragma once
// The physics world of one eng::World: a Bullet simulation of every enabled
// collider and rigid body, stepped once per fixed step of the frame loop (after
// the components' FixedUpdate), with ray and sphere casts and trigger contacts.
//
// Reach it with PhysicsWorld::Get() (the current world's, made on first use) or
// through the Physics shorthands below. Colliders and bodies register
// themselves as they are enabled; a collider added at run time takes part from
// the next step.
//
// Each step: transforms flow to Bullet (moved static colliders, teleported and
// kinematic bodies, changed sizes, layers and trigger flags), the world is
// stepped, dynamic bodies flow back to their transforms, and trigger contacts
// are delivered.
//
// Trigger contacts: for each pair of colliders of which at least one is a
// trigger and at least one moves with a rigid body (kinematic counts), whose
// layers collide and that overlap after the step, every enabled component of
// both objects (and of each collider's body object, when that is another
// object) receives OnTriggerEnter on the first step of the overlap,
// OnTriggerStay on each later step and OnTriggerExit on the first step without
// it, once per pair per step, with the other collider. A collider that is
// disabled, destroyed or whose object is deactivated mid-contact ends its
// contacts at once: OnTriggerExit goes, right then, to the components that are
// still enabled on active objects (so the side that left hears nothing).
//
// Layers: casts test each collider's own layer; for contacts, the solid
// colliders of one body count as on the body's object's layer.
//
// Queries see the scene as of the last step or the first query of the frame;
// SyncTransforms() makes them see transforms moved since.
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ray.h"

namespace eng {

class Collider;
class Rigidbody;
class Transform;
class World;

enum class QueryTriggerInteraction {
  UseGlobal,  // PhysicsWorld::queriesHitTriggers
  Ignore,
  Collide,
};

struct RaycastHit {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};
  float distance = 0;
  // The collider hit; valid for this frame (hold a Ref across frames).
  Collider* collider = nullptr;
  Rigidbody* rigidbody() const;
  Transform* transform() const;
};

namespace physics_detail {
struct Impl;
}

class PhysicsWorld {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr int AllLayers = -1;
  static constexpr int DefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // Binds to the current world and hooks its physics step.
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The current world's physics, made on first use; Find does not make it.
  static PhysicsWorld& Get();
  static PhysicsWorld* Find();

  World* world() const { return world_; }

  Vector3 gravity() const { return gravity_; }
  void setGravity(const Vector3& g);
  // Whether casts hit triggers when asked with UseGlobal.
  bool queriesHitTriggers = true;

  // The layer collision matrix; every pair collides by default. Ignored pairs
  // neither touch nor report trigger contacts.
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;

  // Casts along `ray.direction` (normalised here) up to `maxDistance`, against
  // colliders on layers in `layerMask`. A ray that starts inside a collider
  // does not hit that collider. Sphere casts report colliders the sphere
  // already overlaps at its start at distance 0, with the point of the
  // collider nearest the start and the normal against the direction. "All"
  // casts give one hit per collider, nearest first.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                     int layerMask = DefaultRaycastLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = kInfinity,
                  int layerMask = DefaultRaycastLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = kInfinity,
                                        int layerMask = DefaultRaycastLayers,
                                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Pushes moved transforms, new colliders and changed shapes to the simulation.
  void SyncTransforms();
  // One physics step of the world's fixed step length (the frame loop calls
  // this; tests and tools may too).
  void Step();

  // Counts, for tests and tools.
  int colliderCount() const;
  int bodyCount() const;
  int stepCount() const { return steps_; }

  // Registration, from the components' OnEnable / OnDisable.
  void Register(Collider* c);
  void Unregister(Collider* c);
  void Register(Rigidbody* b);
  void Unregister(Rigidbody* b);
  // A collider's shape, trigger flag or a body's settings changed.
  void MarkChanged();

  physics_detail::Impl& impl() { return *impl_; }

 private:
  World* world_ = nullptr;
  int systemId_ = 0;
  int steps_ = 0;
  Vector3 gravity_{0, -9.81f, 0};
  std::array<uint32_t, kLayerCount> collides_{};  // bit b of row a: layers a and b collide
  std::unique_ptr<physics_detail::Impl> impl_;
  friend struct physics_detail::Impl;
};

// Shorthands for the current world's physics.
struct Physics {
  static constexpr int AllLayers = PhysicsWorld::AllLayers;
  static constexpr int DefaultRaycastLayers = PhysicsWorld::DefaultRaycastLayers;
  static constexpr float kInfinity = PhysicsWorld::kInfinity;

  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return PhysicsWorld::Get().Raycast(ray, hit, maxDistance, layerMask, triggers);
  }
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return PhysicsWorld::Get().Raycast(Ray{origin, direction}, hit, maxDistance, layerMask, triggers);
  }
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            int layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return PhysicsWorld::Get().RaycastAll(ray, maxDistance, layerMask, triggers);
  }
  static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = kInfinity,
                         int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return PhysicsWorld::Get().SphereCast(ray, radius, hit, maxDistance, layerMask, triggers);
  }
  static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = kInfinity,
                                               int layerMask = DefaultRaycastLayers,
                                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return PhysicsWorld::Get().SphereCastAll(ray, radius, maxDistance, layerMask, triggers);
  }
  static Vector3 gravity() { return PhysicsWorld::Get().gravity(); }
  static void setGravity(const Vector3& g) { PhysicsWorld::Get().setGravity(g); }
  static void IgnoreLayerCollision(int a, int b, bool ignore = true) {
    PhysicsWorld::Get().IgnoreLayerCollision(a, b, ignore);
  }
  static bool GetIgnoreLayerCollision(int a, int b) { return PhysicsWorld::Get().GetIgnoreLayerCollision(a, b); }
  static void SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }
};

}  // namespace eng
