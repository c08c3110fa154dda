/*
 * Mirrors registered colliders and rigidbodies in a Bullet world and copies simulated poses back
 * to the scene. Add only records a binding and sets dirty; Sync does the building, colliders
 * first, because a body's compound is made from the solids that Attach has listed. Solids under a
 * body become compound children, while triggers and colliders without a body own a collision
 * object. A step runs Sync(true), the simulation and WriteBack, in that order. The pose last
 * written is kept so that the next sync can tell a move made in the scene from the simulation's
 * own result.
 */
#include "engine/physics/physics_world.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/physics_internal.h"

namespace eng {
using namespace physics_detail;

namespace physics_detail {

// A body with one solid answers for any index, because RebuildBody may give Bullet that shape
// without a compound and contacts then carry no child index. With several solids an unknown index
// gives null.
Collider* Proxy::ColliderAt(int child) const {
  if (kind != Kind::Body) return collider ? collider->collider : nullptr;
  if (!body) return nullptr;
  if (child >= 0 && child < int(body->solids.size())) return body->solids[size_t(child)]->collider;
  if (body->solids.size() == 1) return body->solids[0]->collider;
  return nullptr;
}

// Runs when Bullet finds two overlapping boxes. The answer lasts as long as the cached pair, so a
// change of layer or matrix needs Refilter.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  const auto* a = static_cast<const Proxy*>(static_cast<btCollisionObject*>(p0->m_clientObject)->getUserPointer());
  const auto* b = static_cast<const Proxy*>(static_cast<btCollisionObject*>(p1->m_clientObject)->getUserPointer());
  if (!a || !b || a->empty || b->empty) return false;
  // A follower's proxy names its body too, so this also keeps triggers on the same body from
  // meeting each other.
  if (a->body && a->body == b->body) return false;  // a body never meets its own colliders
  if (!a->body && !b->body) return false;           // nothing moves: no contact to report
  // Two solids of which neither is dynamic neither push nor report.
  if (!a->trigger && !b->trigger && !a->dynamic && !b->dynamic) return false;
  return !owner->GetIgnoreLayerCollision(a->layer, b->layer);
}

Impl::Impl(PhysicsWorld& o) : owner(o) {
  filter.owner = &owner;
  dynamics.getPairCache()->setOverlapFilterCallback(&filter);
  // Static colliders are updated by hand when they move.
  dynamics.setForceUpdateAllAabbs(false);
  dynamics.setGravity(ToBt(owner.gravity()));
  // Enough for stacks of pieces at a fraction of the default's cost.
  dynamics.getSolverInfo().m_numIterations = 6;
}

// Each Remove shortens its vector by one, so the loops end. It also clears the component's
// pointers, which would otherwise refer to freed bindings.
Impl::~Impl() {
  while (!bodies.empty()) Remove(bodies.back().get());
  while (!colliders.empty()) Remove(colliders.back().get());
}

}  // namespace physics_detail

namespace {
// Exact on purpose: even a tiny move counts. It works only because the stored pose is the very
// value read from the scene.
bool SamePose(const Vector3& a, const Quaternion& qa, const Vector3& b, const Quaternion& qb) {
  return a == b && qa == qb;
}
// The first enabled body on this object or above it that takes part in the simulation.
BodyBinding* BodyAbove(const Transform* t) {
  // Starts at the object itself, so its own body wins over a parent's. Bodies without a binding
  // are passed over.
  for (; t; t = t->parent()) {
    for (const auto& c : t->gameObject()->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(c.get()))
        if (BodyBinding* bb = Access::binding(rb)) return bb;
  }
  return nullptr;
}
}  // namespace

// ---- registration -------------------------------------------------------------

ColliderBinding* Impl::Add(Collider* c) {
  auto cb = std::make_unique<ColliderBinding>();
  cb->collider = c;
  cb->index = colliders.size();
  cb->proxy.collider = cb.get();
  // The binding is held by a unique_ptr, so this address stays valid when the vector grows or its
  // entries are swapped.
  ColliderBinding* raw = cb.get();
  colliders.push_back(std::move(cb));
  Access::binding(c) = raw;
  Access::world(c) = &owner;
  // Nothing is built yet; the next Sync sees an unplaced collider and attaches it.
  dirty = true;
  return raw;
}

void Impl::Remove(ColliderBinding* cb) {
  // Must come first: it takes the object out of Bullet and the shape out of the body before the
  // binding is freed.
  Detach(cb);
  if (cb->collider) {
    Access::binding(cb->collider) = nullptr;
    Access::world(cb->collider) = nullptr;
  }
  size_t i = cb->index;
  // The last entry fills the gap and gets the new index. Removing 1 of 0..3 moves entry 3 into
  // slot 1, so the order of colliders is not kept.
  if (i + 1 != colliders.size()) {
    std::swap(colliders[i], colliders.back());
    colliders[i]->index = i;
  }
  colliders.pop_back();
  dirty = true;
}

BodyBinding* Impl::Add(Rigidbody* rb) {
  auto bb = std::make_unique<BodyBinding>();
  bb->rb = rb;
  bb->index = bodies.size();
  bb->proxy.kind = Proxy::Kind::Body;
  bb->proxy.body = bb.get();
  BodyBinding* raw = bb.get();
  bodies.push_back(std::move(bb));
  Access::binding(rb) = raw;
  Access::world(rb) = &owner;
  // Makes each collider's attachEpoch stale, so the next Sync looks for its body again; the new
  // body may be nearer than the old one.
  ++bodyEpoch;
  dirty = true;
  return raw;
}

void Impl::Remove(BodyBinding* bb) {
  RemoveBodyFromWorld(bb);
  // Its colliders find their new place (another body, or static) at the next sync.
  for (ColliderBinding* cb : bb->solids) {
    // A null body and a child of -1 mark the collider as unplaced for the next Sync. Its shape
    // stays with it, as nothing will point at it once this body is gone.
    cb->body = nullptr;
    cb->child = -1;
  }
  // Detach erases from bb->followers, so the loop needs its own copy.
  std::vector<ColliderBinding*> followers = bb->followers;
  for (ColliderBinding* cb : followers) Detach(cb);
  bb->solids.clear();
  bb->followers.clear();
  // The rigid body points at the compound, so it is destroyed first.
  bb->body.reset();
  bb->compound.reset();
  if (bb->rb) {
    Access::binding(bb->rb) = nullptr;
    Access::world(bb->rb) = nullptr;
  }
  size_t i = bb->index;
  if (i + 1 != bodies.size()) {
    std::swap(bodies[i], bodies.back());
    bodies[i]->index = i;
  }
  bodies.pop_back();
  ++bodyEpoch;
  dirty = true;
}

// ---- colliders ------------------------------------------------------------------

BodyBinding* Impl::FindBody(Collider* c) const { return BodyAbove(c->transform()); }

// Picks one of three places: a solid in a body's list, a follower object riding with a body, or a
// static object. When nothing has changed it only refreshes the bookkeeping.
void Impl::Attach(ColliderBinding* cb) {
  Collider* c = cb->collider;
  BodyBinding* target = FindBody(c);
  bool trigger = c->isTrigger();
  // Recorded before the early return; otherwise Sync would call Attach again every time for a
  // collider that is already in the right place.
  cb->attachEpoch = bodyEpoch;
  cb->parent = c->transform()->parent();
  // A solid is placed by its child index, while followers and statics are placed by being in the
  // world.
  bool placed = cb->body ? (cb->child >= 0 || cb->inWorld) : cb->inWorld;
  if (placed && cb->body == target && cb->trigger == trigger) return;
  Detach(cb);
  cb->trigger = trigger;
  cb->layer = c->layer();
  cb->body = target;
  // child is still -1 here, so BuildShape just stores the shape and does not treat it as part of a
  // compound.
  if (cb->shapeDirty || !cb->shape) BuildShape(cb);
  if (target && !trigger) {
    cb->child = int(target->solids.size());
    target->solids.push_back(cb);
    // The solid is only listed here; PrepareBody later puts it into the compound.
    target->structureDirty = true;
    dirty = true;
    return;
  }
  if (target) target->followers.push_back(cb);
  AddOwnObject(cb);
}

// Undoes Attach for all three kinds of placement and does nothing harmful for a collider that has
// none.
void Impl::Detach(ColliderBinding* cb) {
  if (BodyBinding* bb = cb->body) {
    if (cb->child >= 0) {
      auto& s = bb->solids;
      s.erase(std::remove(s.begin(), s.end(), cb), s.end());
      // Renumbers the rest, since ColliderAt and the compound both count on child i being
      // solids[i]. Removing 1 of three turns 2 into 1.
      for (size_t i = 0; i < s.size(); ++i) s[i]->child = int(i);
      // The compound still points at the shape until it is rebuilt.
      if (cb->shape) bb->retired.push_back(std::move(cb->shape));
      // The shape was handed to the body's retired list, so the collider needs a new one.
      cb->shapeDirty = true;
      bb->structureDirty = true;
      dirty = true;
    } else {
      auto& f = bb->followers;
      f.erase(std::remove(f.begin(), f.end(), cb), f.end());
    }
  }
  // Returns at once for a solid, which has no object of its own in the world.
  RemoveOwnObject(cb);
  cb->body = nullptr;
  cb->child = -1;
}

// Builds the new shape first, then swaps it in by one of two routes: through a body rebuild for a
// solid, or by re-adding the collider's own object.
void Impl::BuildShape(ColliderBinding* cb) {
  Collider* c = cb->collider;
  ColliderShape s = c->ScaledShape();
  std::unique_ptr<btCollisionShape> shape;
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      auto box = std::make_unique<btBoxShape>(ToBt(s.halfExtents));
      float smallest = std::min({s.halfExtents.x, s.halfExtents.y, s.halfExtents.z});
      // Keeps the margin below the box's size: a smallest half extent of 0.1 gives 0.02, and from
      // 0.2 upwards it stays at 0.04.
      box->setMargin(std::min(0.04f, smallest * 0.2f));
      shape = std::move(box);
      break;
    }
    case ColliderShape::Kind::Sphere: shape = std::make_unique<btSphereShape>(s.radius); break;
    case ColliderShape::Kind::Capsule:
      // Without a straight part a capsule is a sphere. Bullet's height leaves out the round caps,
      // so twice halfHeight is the full value to pass.
      if (s.halfHeight <= 0) shape = std::make_unique<btSphereShape>(s.radius);
      else if (s.axis == 0) shape = std::make_unique<btCapsuleShapeX>(s.radius, s.halfHeight * 2.0f);
      else if (s.axis == 2) shape = std::make_unique<btCapsuleShapeZ>(s.radius, s.halfHeight * 2.0f);
      else shape = std::make_unique<btCapsuleShape>(s.radius, s.halfHeight * 2.0f);
      break;
    case ColliderShape::Kind::Convex: {
      auto hull = std::make_unique<btConvexHullShape>();
      // false puts off the bounding box until all points are in; recalcLocalAabb then computes it
      // once.
      for (const Vector3& p : s.points) hull->addPoint(ToBt(p), false);
      hull->recalcLocalAabb();
      if (s.points.size() > 64) {
        // Support queries walk every point; a mesh's thousands are cut to a few dozen.
        btShapeHull reduce(hull.get());
        reduce.buildHull(0);
        auto small = std::make_unique<btConvexHullShape>();
        for (int i = 0; i < reduce.numVertices(); ++i) small->addPoint(reduce.getVertexPointer()[i], false);
        small->recalcLocalAabb();
        hull = std::move(small);
      }
      btVector3 lo, hi;
      // The measured box includes the hull's current margin.
      hull->getAabb(btTransform::getIdentity(), lo, hi);
      btVector3 d = hi - lo;
      float smallest = std::max(0.0f, std::min({float(d.x()), float(d.y()), float(d.z())}));
      // A smallest measured side of 0.09 gives a margin of 0.0091; from 0.099 upwards the cap of
      // 0.01 holds.
      hull->setMargin(std::min(0.01f, smallest * 0.1f + 1e-4f));
      shape = std::move(hull);
      break;
    }
  }
  // Sync compares this with the current scale and rebuilds on any difference.
  cb->builtScale = c->transform()->lossyScale();
  cb->shapeDirty = false;
  if (cb->body && cb->child >= 0) {
    // The compound or body still points at the old shape, so it must live until RebuildBody has
    // replaced both.
    if (cb->shape) cb->body->retired.push_back(std::move(cb->shape));
    cb->shape = std::move(shape);
    cb->body->structureDirty = true;
    dirty = true;
    return;
  }
  bool wasIn = cb->inWorld;
  // The object must leave the world before its shape is freed; AddOwnObject then gives it the new
  // one.
  if (wasIn) RemoveOwnObject(cb);
  cb->shape = std::move(shape);
  if (wasIn) AddOwnObject(cb);
}

void Impl::AddOwnObject(ColliderBinding* cb) {
  if (cb->inWorld) return;
  if (!cb->shape) BuildShape(cb);
  // The object is kept when it leaves the world, so flags and proxy are set again each time: the
  // collider may have become a trigger or changed body.
  if (!cb->object) cb->object = std::make_unique<btCollisionObject>();
  btCollisionObject* o = cb->object.get();
  o->setCollisionShape(cb->shape.get());
  bool follower = cb->body != nullptr;
  int flags = follower ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  // Trigger contacts are found and reported but push nothing.
  if (cb->trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o->setCollisionFlags(flags);
  // Statics rest (their boxes are refreshed by hand); followers move every step.
  o->forceActivationState(follower ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  o->setFriction(0.6f);
  o->setRestitution(0.0f);
  cb->proxy.kind = follower ? Proxy::Kind::Follower : Proxy::Kind::Static;
  cb->proxy.collider = cb;
  cb->proxy.body = cb->body;
  cb->proxy.layer = cb->layer;
  cb->proxy.trigger = cb->trigger;
  cb->proxy.dynamic = false;
  cb->proxy.empty = false;
  o->setUserPointer(&cb->proxy);
  // Sets the pose before the object is added, so its box enters the broadphase in the right place.
  // The force flag overrides the unchanged-pose test.
  PlaceOwnObject(cb, true);
  // Group 1 and mask -1 exclude nothing; PairFilter makes the decision.
  dynamics.addCollisionObject(o, 1, -1);
  cb->inWorld = true;
}

void Impl::RemoveOwnObject(ColliderBinding* cb) {
  if (!cb->inWorld) return;
  dynamics.removeCollisionObject(cb->object.get());
  cb->inWorld = false;
}

// Moves a collider's own object to its scene pose. Without force, an unchanged pose costs only the
// comparison.
void Impl::PlaceOwnObject(ColliderBinding* cb, bool force) {
  Collider* c = cb->collider;
  Vector3 p = c->WorldCenter();
  Quaternion q = c->WorldRotation();
  if (!Vec3::IsFinite(p) || !Finite(q)) {
    if (!cb->badPoseReported) Log::Error("{}: position or rotation is not a number; the collider stays where it was", Describe(c));
    cb->badPoseReported = true;
    // A bad pose keeps the last good one. A collider that was never placed has none, so it goes to
    // the origin.
    if (!force || cb->pushed) return;
    p = Vector3(0);
    q = Quat::identity;
  } else {
    cb->badPoseReported = false;
  }
  if (!force && cb->pushed && SamePose(p, q, cb->pushedPos, cb->pushedRot)) return;
  // Bodies resting on or against a moved static collider must notice it.
  bool wake = cb->inWorld && cb->pushed && !cb->body;
  // Wakes bodies at the old place, which may have lost their support, and again after the move
  // those at the new place.
  if (wake) WakeAround(cb->object.get());
  btTransform t = ToBt(p, glm::normalize(q));
  cb->object->setWorldTransform(t);
  cb->object->setInterpolationWorldTransform(t);
  cb->pushedPos = p;
  cb->pushedRot = q;
  cb->pushed = true;
  // Automatic box updates are off for resting objects, so a moved one would otherwise be found at
  // its old place.
  if (cb->inWorld) dynamics.updateSingleAabb(cb->object.get());
  if (wake) WakeAround(cb->object.get());
}

void Impl::WakeAround(btCollisionObject* o) {
  struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      // upcast gives null for plain collision objects, so only rigid bodies that can move are
      // woken.
      if (auto* body = btRigidBody::upcast(static_cast<btCollisionObject*>(proxy->m_clientObject)))
        if (!body->isStaticOrKinematicObject()) body->activate(true);
      return true;
    }
  } waker;
  btVector3 lo, hi;
  o->getCollisionShape()->getAabb(o->getWorldTransform(), lo, hi);
  // Resting bodies may sit at a small gap, which the widened box still reaches.
  btVector3 slack(0.05f, 0.05f, 0.05f);
  broadphase.aabbTest(lo - slack, hi + slack, waker);
}

// Removing the object drops its cached pairs, and adding it sends each new pair through
// PairFilter. Solids have no own object and are left alone.
void Impl::Refilter(ColliderBinding* cb) {
  if (!cb->inWorld) return;
  RemoveOwnObject(cb);
  AddOwnObject(cb);
}

// ---- bodies ---------------------------------------------------------------------

btTransform Impl::BodyTransformFor(const BodyBinding* bb, const Vector3& pos, const Quaternion& rot) const {
  Quaternion q = glm::normalize(rot);
  // Bullet puts a body's origin at its centre of mass. An unrotated object at (10, 0, 0) with com
  // (0, 1, 0) gives a body at (10, 1, 0).
  return ToBt(pos + q * bb->com, q);
}

// Reverses BodyTransformFor: a body at (10, 1, 0) with com (0, 1, 0) and no rotation puts the
// object back at (10, 0, 0).
void Impl::ObjectPoseFor(const BodyBinding* bb, const btTransform& t, Vector3& pos, Quaternion& rot) const {
  rot = glm::normalize(FromBt(t.getRotation()));
  pos = FromBt(t.getOrigin()) - rot * bb->com;
}

void Impl::RemoveBodyFromWorld(BodyBinding* bb) {
  if (!bb->inWorld) return;
  dynamics.removeRigidBody(bb->body.get());
  bb->inWorld = false;
}

void Impl::AddBodyToWorld(BodyBinding* bb) {
  // A binding has no Bullet body until RebuildBody has run once.
  if (bb->inWorld || !bb->body) return;
  dynamics.addRigidBody(bb->body.get(), 1, -1);
  bb->inWorld = true;
}

void Impl::Refilter(BodyBinding* bb) {
  if (!bb->inWorld) return;
  RemoveBodyFromWorld(bb);
  AddBodyToWorld(bb);
}

// Computes child placements and the centre of mass, builds a new compound, swaps it into the body,
// and only then frees the old shapes. The Bullet body itself is kept, so its velocity survives a
// rebuild.
void Impl::RebuildBody(BodyBinding* bb) {
  Rigidbody* rb = bb->rb;
  Transform* bt = rb->transform();
  bool wasIn = bb->inWorld;
  RemoveBodyFromWorld(bb);
  Vector3 objPos = bt->position();
  Quaternion objRot = bt->rotation();
  if (!Vec3::IsFinite(objPos) || !Finite(objRot)) {
    // A bad scene pose falls back to the last one recorded, or to the origin for a new body.
    objPos = bb->written ? bb->writtenPos : Vector3(0);
    objRot = bb->written ? bb->writtenRot : Quat::identity;
  }
  Quaternion inv = Quat::Inverse(glm::normalize(objRot));

  // Child placements relative to the object, and the centre of mass.
  std::vector<btTransform> locals;
  Vector3 weighted(0);
  float total = 0;
  for (ColliderBinding* cb : bb->solids) {
    if (cb->shapeDirty || !cb->shape) BuildShape(cb);
    Collider* c = cb->collider;
    ColliderShape s = c->ScaledShape();
    Vector3 at;
    Quaternion rot;
    // Skips the trip through world space, so the rotation is exactly identity, as the single-shape
    // test below requires.
    if (c->gameObject() == rb->gameObject()) {
      Vector3 k = bt->lossyScale();
      at = Vec3::IsFinite(k) ? c->center() * k : c->center();
      rot = Quat::identity;
    } else {
      at = inv * (c->WorldCenter() - objPos);
      rot = glm::normalize(inv * c->WorldRotation());
    }
    locals.push_back(ToBt(at, rot));
    // Volume serves as weight: volumes 3 and 1 at x = 0 and x = 4 put the centre at x = 1. The
    // floor keeps a flat shape from making the total zero.
    float v = std::max(s.Volume(), 1e-9f);
    weighted += (at + rot * s.centroid) * v;
    total += v;
  }
  bb->com = total > 0 ? weighted / total : Vector3(0);

  auto compound = std::make_unique<btCompoundShape>(true, int(bb->solids.size()));
  for (size_t i = 0; i < bb->solids.size(); ++i) {
    btTransform t = locals[i];
    // Moves the children so that the centre of mass falls on the compound's origin.
    t.setOrigin(t.getOrigin() - ToBt(bb->com));
    compound->addChildShape(t, bb->solids[i]->shape.get());
  }
  // Kept without the com shift, since PlaceBody compares them with poses relative to the object.
  bb->childPoses = locals;
  btCollisionShape* shape = compound.get();
  // One collider centred on the body needs no compound (and its costlier contacts).
  if (bb->solids.size() == 1 && bb->solids[0]->collider->gameObject() == rb->gameObject() &&
      compound->getChildTransform(0).getOrigin().length2() < 1e-12f &&
      compound->getChildTransform(0).getRotation() == btQuaternion::getIdentity())
    shape = bb->solids[0]->shape.get();
  // An empty body keeps a small placeholder shape because Bullet needs one, and this flag hides it
  // from contacts and casts.
  bb->proxy.empty = bb->solids.empty();
  if (bb->proxy.empty) {
    if (!bb->placeholder) bb->placeholder = std::make_unique<btSphereShape>(0.05f);
    shape = bb->placeholder.get();
  }
  if (!bb->body) {
    // There is no motion state; poses go in and out through the world transform. ApplySettings
    // supplies the inertia below.
    btRigidBody::btRigidBodyConstructionInfo info(rb->mass(), nullptr, shape);
    bb->body = std::make_unique<btRigidBody>(info);
    bb->body->setUserPointer(&bb->proxy);
  } else {
    bb->body->setCollisionShape(shape);
  }
  // The old compound and the retired shapes are freed only now, when the body points at the new
  // shape.
  bb->compound = std::move(compound);
  bb->retired.clear();

  btTransform t = BodyTransformFor(bb, objPos, objRot);
  bb->body->setWorldTransform(t);
  bb->body->setInterpolationWorldTransform(t);
  bb->lastGood = t;
  // Recorded so that PlaceBody does not take the pose just applied for a move made in the scene.
  bb->writtenPos = bt->position();
  bb->writtenRot = bt->rotation();
  bb->written = true;
  bb->layer = rb->gameObject()->layer();
  bb->proxy.layer = bb->layer;
  bb->structureDirty = false;
  bb->settingsDirty = true;
  ApplySettings(bb);
  if (wasIn || !bb->inWorld) AddBodyToWorld(bb);
}

// Copies the Rigidbody's settings to the Bullet body. RebuildBody must have run before, as the
// inertia and sweep sizes come from the current shape.
void Impl::ApplySettings(BodyBinding* bb) {
  Rigidbody* rb = bb->rb;
  Access::Validate(rb);
  btRigidBody* body = bb->body.get();
  bool wasIn = bb->inWorld;
  // Bullet sorts bodies into static and moving and hands out gravity when they are added, so
  // changes are made outside the world.
  RemoveBodyFromWorld(bb);
  bool kinematic = rb->isKinematic();
  int flags = body->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (kinematic) {
    body->setMassProps(0, btVector3(0, 0, 0));
    // Follows setMassProps, which marks a body of zero mass as static; this overwrites that with
    // kinematic alone.
    body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    btVector3 inertia(0, 0, 0);
    float m = rb->mass();
    if (bb->proxy.empty) {
      // The placeholder says nothing about size, so the inertia depends on mass alone: mass 2
      // gives 0.2 on each axis.
      float i = 0.1f * m;
      inertia = btVector3(i, i, i);
    } else if (bb->solids.size() == 1 && bb->compound->getChildTransform(0).getOrigin().length2() < 1e-12f &&
               bb->compound->getChildTransform(0).getRotation() == btQuaternion::getIdentity()) {
      // Bullet estimates a compound's inertia from its bounding box, so a single centred shape is
      // asked directly.
      bb->solids[0]->shape->calculateLocalInertia(m, inertia);
    } else {
      bb->compound->calculateLocalInertia(m, inertia);
    }
    body->setCollisionFlags(flags);
    body->setMassProps(m, inertia);
    // setMassProps sets only the local inertia; the world tensor has to be refreshed from it.
    body->updateInertiaTensor();
    // A body that was kinematic still has deactivation disabled, and activate alone would never
    // let it sleep again.
    if (body->getActivationState() == DISABLE_DEACTIVATION) body->forceActivationState(ACTIVE_TAG);
    body->activate(true);
  }
  bool gravity = rb->useGravity() && !kinematic;
  // Without the flag, adding the body to the world would overwrite its zero gravity with the
  // world's.
  body->setFlags(gravity ? (body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY) : (body->getFlags() | BT_DISABLE_WORLD_GRAVITY));
  body->setGravity(gravity ? ToBt(owner.gravity()) : btVector3(0, 0, 0));

  // Damping that multiplies the velocity by 1 / (1 + drag * step) each step.
  float dt = owner.world() ? owner.world()->time().fixedDeltaTime : 0.02f;
  if (!(dt > 0)) dt = 0.02f;
  auto damping = [dt](float drag) {
    if (drag <= 0) return 0.0f;
    // Bullet multiplies velocity by (1 - d)^dt. Drag 1 at dt 0.02 gives d of about 0.63, and
    // 0.37^0.02 is about 0.98, which is 1 / 1.02.
    return float(std::clamp(1.0 - std::pow(1.0 + double(drag) * dt, -1.0 / dt), 0.0, 1.0));
  };
  body->setDamping(damping(rb->drag()), damping(rb->angularDrag()));
  // Sync compares this with the current step length and applies the settings again when they
  // differ.
  bb->dampingStep = dt;

  RigidbodyConstraints c = rb->constraints();
  // A factor of 0 cancels impulses and forces along that axis, which is how freezing works.
  body->setLinearFactor(btVector3(HasFlag(c, RigidbodyConstraints::FreezePositionX) ? 0 : 1,
                                  HasFlag(c, RigidbodyConstraints::FreezePositionY) ? 0 : 1,
                                  HasFlag(c, RigidbodyConstraints::FreezePositionZ) ? 0 : 1));
  body->setAngularFactor(btVector3(HasFlag(c, RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
                                   HasFlag(c, RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
                                   HasFlag(c, RigidbodyConstraints::FreezeRotationZ) ? 0 : 1));
  body->setFriction(0.6f);
  body->setRestitution(0.0f);
  body->setSleepingThresholds(0.1f, 0.1f);
  // A piece that moves more than its own thickness in one step would pass
  // through a thin floor: such steps are swept.
  btVector3 lo, hi;
  body->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
  btVector3 half = (hi - lo) * 0.5f;
  float smallest = std::max(0.001f, std::min({float(half.x()), float(half.y()), float(half.z())}));
  // With half extents 0.5, 0.1 and 0.5 the sweep starts at 0.2 per step, the full thickness. The
  // swept radius of 0.08 stays inside the shape.
  body->setCcdMotionThreshold(smallest * 2.0f);
  body->setCcdSweptSphereRadius(smallest * 0.8f);
  // Round pieces would otherwise roll for ever and never come to rest.
  body->setRollingFriction(0.01f);
  body->setSpinningFriction(0.01f);

  bb->proxy.dynamic = !kinematic;
  bb->settingsDirty = false;
  if (wasIn) AddBodyToWorld(bb);
}

// RebuildBody applies the settings itself, so one branch is enough. AddBodyToWorld does nothing
// for a body already in the world.
void Impl::PrepareBody(BodyBinding* bb) {
  if (bb->structureDirty || !bb->body) RebuildBody(bb);
  else if (bb->settingsDirty) ApplySettings(bb);
  AddBodyToWorld(bb);
}

void Impl::PrepareBodyNow(BodyBinding* bb) {
  if (bb->body && !bb->structureDirty && !bb->settingsDirty && bb->inWorld) return;
  std::vector<Collider*> below;
  bb->rb->gameObject()->GetComponentsInChildren(below);
  // Attach looks for the nearest body, so a collider under a nested body goes to that one and not
  // to bb.
  for (Collider* c : below)
    if (ColliderBinding* cb = Access::binding(c); cb && cb->attachEpoch != bodyEpoch) Attach(cb);
  PrepareBody(bb);
}

// Brings the Bullet body to its move target during a step, or otherwise to the scene pose if that
// changed. A body nobody moved keeps its simulated state.
void Impl::PlaceBody(BodyBinding* bb, bool forStep) {
  Rigidbody* rb = bb->rb;
  Transform* t = rb->transform();
  btRigidBody* body = bb->body.get();
  Vector3 p = t->position();
  Quaternion q = t->rotation();
  if (!Vec3::IsFinite(p) || !Finite(q)) {
    if (!bb->badPoseReported)
      Log::Error("{}: position or rotation is not a number; the body stays where it was", Describe(rb));
    bb->badPoseReported = true;
    return;
  }
  bb->badPoseReported = false;
  bool kinematic = rb->isKinematic();
  bool moved = false;
  // Outside a step the targets stay pending, so queries see the body where it is now.
  if (forStep && (bb->movePos || bb->moveRot)) {
    moved = true;
    Vector3 tp = bb->movePos.value_or(p);
    // A target may hold only one half; the other keeps its current value.
    Quaternion tq = bb->moveRot.value_or(q);
    btTransform target = BodyTransformFor(bb, tp, tq);
    // For a kinematic body the interpolation transform keeps the old pose, and Bullet takes the
    // velocity that pushes others from the difference.
    body->setWorldTransform(target);
    // Triggers riding with the body go where it goes during this step.
    Quaternion inv = Quat::Inverse(glm::normalize(q));
    for (ColliderBinding* fb : bb->followers) {
      if (!fb->inWorld) continue;
      // Keeps the trigger's offset: body at the origin, trigger at (0, 2, 0) and target (5, 0, 0)
      // put the trigger at (5, 2, 0).
      Vector3 rel = inv * (fb->collider->WorldCenter() - p);
      Quaternion relRot = inv * fb->collider->WorldRotation();
      fb->pushedPos = tp + glm::normalize(tq) * rel;
      fb->pushedRot = glm::normalize(glm::normalize(tq) * relRot);
      fb->object->setWorldTransform(ToBt(fb->pushedPos, fb->pushedRot));
      dynamics.updateSingleAabb(fb->object.get());
    }
    // A dynamic body jumps at once and its targets are used up here; a kinematic one keeps them
    // until WriteBack.
    if (!kinematic) {
      body->setInterpolationWorldTransform(target);
      body->activate(true);
      bb->movePos.reset();
      bb->moveRot.reset();
      t->setPosition(tp);
      t->setRotation(tq);
      bb->writtenPos = t->position();
      bb->writtenRot = t->rotation();
    }
  } else if (!bb->written || !SamePose(p, q, bb->writtenPos, bb->writtenRot)) {
    // The scene pose differs from the one last written, so something other than the simulation
    // moved the object.
    moved = true;
    btTransform there = BodyTransformFor(bb, p, q);
    body->setWorldTransform(there);
    // Setting both transforms makes this a jump, with no velocity derived from the distance.
    body->setInterpolationWorldTransform(there);
    if (!kinematic) body->activate(true);
    bb->writtenPos = p;
    bb->writtenRot = q;
    bb->written = true;
  }
  // Colliders on child objects follow their objects within the body.
  bool childMoved = false;
  if (!bb->solids.empty()) {
    Quaternion inv = Quat::Inverse(glm::normalize(q));
    for (size_t i = 0; i < bb->solids.size(); ++i) {
      Collider* c = bb->solids[i]->collider;
      // Colliders on the body's own object keep the placement RebuildBody gave them.
      if (c->gameObject() == rb->gameObject()) continue;
      btTransform local = ToBt(inv * (c->WorldCenter() - p), glm::normalize(inv * c->WorldRotation()));
      if (local == bb->childPoses[i]) continue;
      bb->childPoses[i] = local;
      local.setOrigin(local.getOrigin() - ToBt(bb->com));
      // false puts off the compound's bounds, which are recomputed once after the loop.
      bb->compound->updateChildTransform(int(i), local, false);
      childMoved = true;
    }
  }
  if (childMoved) bb->compound->recalculateLocalAabb();
  // Bullet refreshes the boxes of awake bodies itself; a moved one may be asleep.
  if (moved || childMoved) {
    if (!kinematic) body->activate(true);
    if (bb->inWorld) dynamics.updateSingleAabb(body);
  }
}

// ---- sync and step ----------------------------------------------------------------

void Impl::Sync(bool forStep) {
  // Index loops: building may not add colliders, but be safe against growth.
  for (size_t i = 0; i < colliders.size(); ++i) {
    ColliderBinding* cb = colliders[i].get();
    Collider* c = cb->collider;
    const Transform* parent = c->transform()->parent();
    bool placed = cb->body ? (cb->child >= 0 || cb->inWorld) : cb->inWorld;
    // Attach runs for an unplaced collider, after bodies came or went, on a new parent and when
    // the trigger setting changed.
    if (!placed || cb->attachEpoch != bodyEpoch || cb->parent != parent || cb->trigger != c->isTrigger()) Attach(cb);
    // For a solid this marks the body's structure dirty, and the body loop below rebuilds it in
    // the same sync.
    if (cb->shapeDirty || cb->builtScale != c->transform()->lossyScale()) BuildShape(cb);
    int layer = c->layer();
    if (layer != cb->layer) {
      cb->layer = layer;
      cb->proxy.layer = layer;
      // The proxy's layer is read only when pairs are filtered, so existing pairs need a fresh
      // start.
      Refilter(cb);
    }
    if (cb->inWorld) PlaceOwnObject(cb, false);
  }
  float dt = owner.world() ? owner.world()->time().fixedDeltaTime : 0.02f;
  for (size_t i = 0; i < bodies.size(); ++i) {
    BodyBinding* bb = bodies[i].get();
    // Damping is computed for one step length and would be too strong or too weak at another.
    if (bb->dampingStep != dt) bb->settingsDirty = true;
    PrepareBody(bb);
    int layer = bb->rb->gameObject()->layer();
    if (layer != bb->layer) {
      bb->layer = layer;
      bb->proxy.layer = layer;
      Refilter(bb);
    }
    PlaceBody(bb, forStep);
  }
  // Cleared last, because attaching and building in the loops above set it again.
  dirty = false;
  syncedFrame = owner.world() ? owner.world()->time().frameCount : 0;
}

// A transform moved after this frame's sync is seen by a query only once dirty is set.
void Impl::SyncForQuery() {
  int64_t frame = owner.world() ? owner.world()->time().frameCount : 0;
  if (dirty || frame != syncedFrame) Sync(false);
}

// Copies the step's results to the scene. Kinematic bodies take their exact targets, while dynamic
// ones take what Bullet computed.
void Impl::WriteBack() {
  for (size_t i = 0; i < bodies.size(); ++i) {
    BodyBinding* bb = bodies[i].get();
    if (!bb->inWorld) continue;
    Rigidbody* rb = bb->rb;
    Transform* t = rb->transform();
    btRigidBody* body = bb->body.get();
    if (rb->isKinematic()) {
      if (bb->movePos || bb->moveRot) {
        if (bb->movePos) t->setPosition(*bb->movePos);
        if (bb->moveRot) t->setRotation(*bb->moveRot);
        // The targets are used up, so the next step does not move the body again.
        bb->movePos.reset();
        bb->moveRot.reset();
        bb->writtenPos = t->position();
        bb->writtenRot = t->rotation();
      }
      continue;
    }
    const btTransform& now = body->getWorldTransform();
    // Bullet drops a body whose box overflows from the simulation; bring it back.
    if (body->getActivationState() == DISABLE_SIMULATION || !Finite(now.getOrigin()) ||
        !Finite(FromBt(now.getRotation())) || !Finite(body->getLinearVelocity()) ||
        !Finite(body->getAngularVelocity())) {
      Log::Error("{}: the simulation lost this body's state; it is put back at rest", Describe(rb));
      // Restores the last finite pose and clears all motion; the flag forced below also gets the
      // body out of the disabled state.
      body->setWorldTransform(bb->lastGood);
      body->setInterpolationWorldTransform(bb->lastGood);
      body->setLinearVelocity(btVector3(0, 0, 0));
      body->setAngularVelocity(btVector3(0, 0, 0));
      body->clearForces();
      body->forceActivationState(ACTIVE_TAG);
      dynamics.updateSingleAabb(body);
      continue;
    }
    // A sleeping body has not moved, so its object's transform is left untouched.
    if (!body->isActive()) continue;
    // Stored only after the checks above, so it always holds a finite pose.
    bb->lastGood = now;
    Vector3 p;
    Quaternion q;
    ObjectPoseFor(bb, now, p, q);
    t->setPosition(p);
    t->setRotation(q);
    // Read back from the Transform and not taken from p and q: conversion through a parent can
    // round, and PlaceBody's exact comparison would see a move.
    bb->writtenPos = t->position();
    bb->writtenRot = t->rotation();
  }
}

}  // namespace eng
