#pragma once
// Inside the physics library: the Bullet side of colliders and bodies. Nothing
// outside engine/physics includes this.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace eng::physics_detail {

// Vectors in warnings, written the same way by every collider and body.
inline std::string Fmt(const Vector3& v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }
inline bool Finite(const btVector3& v) { return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()); }
inline bool Finite(const Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
// "Piece (eng.BoxCollider)" for messages.
std::string Describe(const Component* c);

struct BodyBinding;

// What a Bullet collision object stands for (its user pointer).
struct Proxy {
  enum class Kind {
    Static,    // a collider without a body
    Follower,  // a trigger collider riding with a body
    Body,      // a body with its solid colliders
  };
  Kind kind = Kind::Static;
  struct ColliderBinding* collider = nullptr;  // Static, Follower
  BodyBinding* body = nullptr;                 // Follower (its body), Body
  int layer = 0;
  bool trigger = false;
  bool dynamic = false;  // a non-kinematic body
  bool empty = false;    // a body with no solid collider: moves, touches nothing
  // The collider behind a contact or hit; `child` is the compound child index.
  Collider* ColliderAt(int child) const;
};

struct ColliderBinding {
  Collider* collider = nullptr;
  size_t index = 0;  // in Impl::colliders
  BodyBinding* body = nullptr;  // attached body
  int child = -1;               // index among the body's solids
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // own object: static or follower
  Proxy proxy;
  bool inWorld = false;
  bool shapeDirty = true;     // rebuild the shape before the next use
  Vector3 builtScale{0, 0, 0};
  Vector3 pushedPos{0, 0, 0};  // pose last given to Bullet (own objects)
  Quaternion pushedRot{1, 0, 0, 0};
  bool pushed = false;
  // Attachment bookkeeping: recomputed when bodies come or go or the parent changes.
  uint64_t attachEpoch = 0;
  const Transform* parent = nullptr;
  bool badPoseReported = false;
  int layer = 0;
  bool trigger = false;
};

struct BodyBinding {
  Rigidbody* rb = nullptr;
  size_t index = 0;  // in Impl::bodies
  // Shapes replaced while the compound still pointed at them; freed on rebuild.
  std::vector<std::unique_ptr<btCollisionShape>> retired;
  int layer = 0;
  float dampingStep = 0;  // the step length the damping was computed for
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btSphereShape> placeholder;  // the shape of a body with no solid collider
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderBinding*> solids;     // compound child i is solids[i]
  std::vector<ColliderBinding*> followers;  // attached triggers
  Proxy proxy;
  bool inWorld = false;
  bool structureDirty = true;  // rebuild the compound and mass
  bool settingsDirty = true;   // gravity, drag, constraints, kinematic
  Vector3 com{0, 0, 0};        // centre of mass in the object's space (scaled, object rotation)
  Vector3 writtenPos{0, 0, 0};  // object pose last written or pushed
  Quaternion writtenRot{1, 0, 0, 0};
  bool written = false;
  std::optional<Vector3> movePos;
  std::optional<Quaternion> moveRot;
  bool badPoseReported = false;
  btTransform lastGood;  // last finite body transform
  // Child placements relative to the body, for colliders on other objects.
  std::vector<btTransform> childPoses;
};

// Private access for the physics world to the components' bindings.
struct Access {
  static ColliderBinding*& binding(Collider* c) { return c->binding_; }
  static PhysicsWorld*& world(Collider* c) { return c->world_; }
  static BodyBinding*& binding(Rigidbody* b) { return b->binding_; }
  static PhysicsWorld*& world(Rigidbody* b) { return b->world_; }
  static void Validate(Rigidbody* b) { b->EnsureValid(); }
};

struct PairKey {
  uint64_t a = 0, b = 0;  // instance ids, a < b
  friend bool operator==(const PairKey&, const PairKey&) = default;
  friend bool operator<(const PairKey& x, const PairKey& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; }
};
struct TriggerPair {
  PairKey key;
  Ref<Collider> first, second;
};

// Lets only pairs that can matter reach the narrow phase.
struct PairFilter : btOverlapFilterCallback {
  const PhysicsWorld* owner = nullptr;
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

struct Impl {
  explicit Impl(PhysicsWorld& owner);
  ~Impl();

  PhysicsWorld& owner;
  PairFilter filter;  // outlives the pair cache that calls it
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};

  std::vector<std::unique_ptr<ColliderBinding>> colliders;
  std::vector<std::unique_ptr<BodyBinding>> bodies;
  uint64_t bodyEpoch = 1;   // bumps when a body comes or goes
  bool dirty = true;        // something to build before the next use
  int64_t syncedFrame = -1;
  bool stepping = false;

  std::vector<TriggerPair> pairs;  // trigger contacts of the last step, sorted by key
  // The pair whose enter or stay is being delivered: an end of that contact
  // raised by one side's hook waits until both sides have heard the enter.
  std::optional<PairKey> delivering;
  std::optional<TriggerPair> endedWhileDelivering;

  // Scene to Bullet. `forStep` also carries kinematic bodies to their move targets.
  void Sync(bool forStep);
  // Queries call this: syncs once per frame or after a change.
  void SyncForQuery();
  void WriteBack();
  void UpdateTriggers();
  // Ends every contact of `c` and tells the components still listening.
  void EndContacts(Collider* c, bool tell = true);

  ColliderBinding* Add(Collider* c);
  void Remove(ColliderBinding* cb);
  BodyBinding* Add(Rigidbody* rb);
  void Remove(BodyBinding* bb);

  // Attaches a collider to the right body (or none) and builds what it needs.
  void Attach(ColliderBinding* cb);
  void Detach(ColliderBinding* cb);
  BodyBinding* FindBody(Collider* c) const;
  // Builds a collider's own Bullet shape from its validated, scaled shape.
  void BuildShape(ColliderBinding* cb);
  void AddOwnObject(ColliderBinding* cb);
  void RemoveOwnObject(ColliderBinding* cb);
  void PlaceOwnObject(ColliderBinding* cb, bool force);
  // Wakes the dynamic bodies near an object (before and after it moves).
  void WakeAround(btCollisionObject* o);
  // A body: compound, mass, settings, in the world. Safe to call at any time.
  void PrepareBody(BodyBinding* bb);
  // The same, first gathering the colliders below the body that are still unattached.
  void PrepareBodyNow(BodyBinding* bb);
  void RebuildBody(BodyBinding* bb);
  void ApplySettings(BodyBinding* bb);
  void PlaceBody(BodyBinding* bb, bool forStep);
  void RemoveBodyFromWorld(BodyBinding* bb);
  void AddBodyToWorld(BodyBinding* bb);
  // Object pose from the body's Bullet transform and back.
  btTransform BodyTransformFor(const BodyBinding* bb, const Vector3& pos, const Quaternion& rot) const;
  void ObjectPoseFor(const BodyBinding* bb, const btTransform& t, Vector3& pos, Quaternion& rot) const;
  // Re-adds an object so that its broadphase pairs are filtered afresh.
  void Refilter(ColliderBinding* cb);
  void Refilter(BodyBinding* bb);
  void RefilterAll();
};

// Analytic helpers shared by colliders and queries (world space).
Vector3 ClosestPointOnShape(const ColliderShape& s, const Vector3& center, const Quaternion& rot, const Vector3& p);
Bounds ShapeBounds(const ColliderShape& s, const Vector3& center, const Quaternion& rot);

}  // namespace eng::physics_detail
