// Ray and sphere casts.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/physics_internal.h"

namespace eng {
using namespace physics_detail;

namespace {

// Filters in two stages: Admits rejects whole objects before the costly shape test, and Accept
// then checks the single collider that was hit.
struct CastFilter {
  int mask = -1;
  bool triggers = true;

  // Object-level test; bodies are tested per child in Accept.
  bool Admits(const btCollisionObject* o) const {
    const auto* p = static_cast<const Proxy*>(o->getUserPointer());
    if (!p || p->empty) return false;
    // A body's solids may be on different layers, so the body's own layer cannot decide here.
    if (p->kind == Proxy::Kind::Body) return true;
    if (p->trigger && !triggers) return false;
    return (mask & (1 << p->layer)) != 0;
  }
  Collider* Accept(const btCollisionObject* o, int child) const {
    const auto* p = static_cast<const Proxy*>(o->getUserPointer());
    if (!p) return nullptr;
    Collider* c = p->ColliderAt(child);
    if (!c) return nullptr;
    // Uses the hit collider's current layer, not the body's, so one compound can be partly visible
    // to a mask.
    if (p->kind == Proxy::Kind::Body && (mask & (1 << c->layer())) == 0) return nullptr;
    return c;
  }
};

// Points within 1e-5 of the surface also count as inside.
bool IsInside(const Collider* c, const Vector3& p) { return glm::length(c->ClosestPoint(p) - p) < 1e-5f; }

// Collects every hit, one per collider, nearest kept.
struct RayCollector : btCollisionWorld::RayResultCallback {
  CastFilter filter;
  Vector3 from, dir;
  float length = 0;
  bool closestOnly = false;
  std::unordered_map<Collider*, RaycastHit> hits;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.Admits(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // For a compound, Bullet passes the child index in m_triangleIndex. Without shape info, -1
    // lets ColliderAt fall back to a body's only solid.
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = filter.Accept(r.m_collisionObject, child);
    // Returning the unchanged fraction means a rejected hit does not shorten the ray and hide what
    // lies behind it.
    if (!c) return m_closestHitFraction;
    // The fraction runs over the whole cast: 0.25 of a length of 20 is a distance of 5.
    float d = float(r.m_hitFraction) * length;
    // A ray that starts inside a collider does not hit it.
    if (d < 1e-4f && IsInside(c, from)) return m_closestHitFraction;
    // A normal given in the object's space is only rotated into the world, as it has no position.
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    RaycastHit h;
    h.distance = d;
    h.point = from + dir * d;
    h.normal = Vec3::Normalized(FromBt(n));
    h.collider = c;
    auto it = hits.find(c);
    // A compound or convex shape may report one collider more than once; the nearest hit wins.
    if (it == hits.end() || d < it->second.distance) hits[c] = h;
    m_collisionObject = r.m_collisionObject;
    // Shrinking the fraction lets Bullet skip anything farther away. Returning 1 instead keeps the
    // full length, so colliders behind this one are reported as well.
    if (closestOnly) m_closestHitFraction = std::min(m_closestHitFraction, r.m_hitFraction);
    return closestOnly ? m_closestHitFraction : btScalar(1);
  }
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
  CastFilter filter;
  Vector3 from, dir;
  float length = 0;
  bool closestOnly = false;
  std::unordered_map<Collider*, RaycastHit> hits;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.Admits(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = filter.Accept(r.m_hitCollisionObject, child);
    if (!c) return m_closestHitFraction;
    float d = float(r.m_hitFraction) * length;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    RaycastHit h;
    h.distance = d;
    // Despite the field's name, Bullet gives the sweep's hit point in world space, so it is not
    // transformed as the normal may be.
    h.point = FromBt(r.m_hitPointLocal);
    h.normal = Vec3::Normalized(FromBt(n));
    h.collider = c;
    auto it = hits.find(c);
    if (it == hits.end() || d < it->second.distance) hits[c] = h;
    if (closestOnly) m_closestHitFraction = std::min(m_closestHitFraction, r.m_hitFraction);
    return closestOnly ? m_closestHitFraction : btScalar(1);
  }
};

// Colliders a sphere already overlaps.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  CastFilter filter;
  const btCollisionObject* probe = nullptr;
  std::unordered_map<Collider*, float> depth;  // most negative distance per collider

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.Admits(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Distances are negative in penetration. Mere touching, down to a depth of 1e-5, is left to
    // the sweep.
    if (cp.getDistance() >= -1e-5f) return 0;
    // Bullet may pass the probe as either object, and the child index must come from the other
    // one.
    bool probeFirst = w0->getCollisionObject() == probe;
    const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    int child = probeFirst ? index1 : index0;
    Collider* c = filter.Accept(other, child);
    if (!c) return 0;
    auto it = depth.find(c);
    // Keeps the deepest point per collider, so -0.3 replaces -0.1.
    if (it == depth.end() || cp.getDistance() < it->second) depth[c] = float(cp.getDistance());
    return 0;
  }
};

// Orders by distance and then by instance id. The map is keyed by pointer, so its own order could
// differ between runs.
std::vector<RaycastHit> Sorted(const std::unordered_map<Collider*, RaycastHit>& hits) {
  std::vector<RaycastHit> out;
  out.reserve(hits.size());
  for (const auto& [c, h] : hits) out.push_back(h);
  std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->instanceId() < b.collider->instanceId();
  });
  return out;
}

// A usable cast, or a warning and nothing.
bool PrepareCast(const char* what, const Ray& ray, float& maxDistance, Vector3& dir, btDynamicsWorld& world) {
  if (!Vec3::IsFinite(ray.origin) || !Vec3::IsFinite(ray.direction) || std::isnan(maxDistance)) {
    Log::Warning("physics: {} from ({}, {}, {}) along ({}, {}, {}) is not a number; nothing is hit", what, ray.origin.x,
                 ray.origin.y, ray.origin.z, ray.direction.x, ray.direction.y, ray.direction.z);
    return false;
  }
  float len = glm::length(ray.direction);
  if (len < 1e-8f) {
    Log::Warning("physics: {} has no direction; nothing is hit", what);
    return false;
  }
  dir = ray.direction / len;
  if (maxDistance < 0) return false;
  // An endless cast ends just past everything there is.
  btVector3 lo, hi;
  world.getBroadphase()->getBroadphaseAabb(lo, hi);
  Vector3 l = FromBt(lo), h = FromBt(hi);
  // Bounds that are not finite or are inverted give no usable length for the cast.
  if (!Vec3::IsFinite(l) || !Vec3::IsFinite(h) || l.x > h.x) return false;
  // Takes the larger distance to the bounds on each axis. From the origin, a box of ±10, ±2, ±5
  // gives (10, 2, 5), a length of about 11.4 and a reach of about 12.4.
  Vector3 far = glm::max(glm::abs(l - ray.origin), glm::abs(h - ray.origin));
  float reach = glm::length(far) + 1.0f;
  // An infinite distance would otherwise give an end point that is not finite.
  maxDistance = std::min(maxDistance, reach);
  return true;
}

}  // namespace

namespace {
std::vector<RaycastHit> RayCast(Impl& impl, const PhysicsWorld& w, const Ray& ray, float maxDistance, int mask,
                                QueryTriggerInteraction q, bool closestOnly, const char* what) {
  // Must come before PrepareCast, which reads the broadphase bounds that this sync brings up to
  // date.
  impl.SyncForQuery();
  Vector3 dir;
  if (!PrepareCast(what, ray, maxDistance, dir, impl.dynamics)) return {};
  RayCollector cb;
  cb.filter.mask = mask;
  // UseGlobal defers to the world's queriesHitTriggers; otherwise only Collide lets triggers
  // through.
  cb.filter.triggers = q == QueryTriggerInteraction::UseGlobal ? w.queriesHitTriggers : q == QueryTriggerInteraction::Collide;
  cb.from = ray.origin;
  cb.dir = dir;
  cb.length = maxDistance;
  cb.closestOnly = closestOnly;
  // A cast of length zero has no segment to test and returns an empty list.
  if (maxDistance > 0) impl.dynamics.rayTest(ToBt(ray.origin), ToBt(ray.origin + dir * maxDistance), cb);
  return Sorted(cb.hits);
}

// Joins two tests: a contact test for what the sphere overlaps at its start and a sweep for what
// it meets on the way. Start overlaps have priority.
std::vector<RaycastHit> SphereCastImpl(Impl& impl, const PhysicsWorld& w, const Ray& ray, float radius,
                                       float maxDistance, int mask, QueryTriggerInteraction q, bool closestOnly,
                                       const char* what) {
  impl.SyncForQuery();
  Vector3 dir;
  if (!PrepareCast(what, ray, maxDistance, dir, impl.dynamics)) return {};
  if (!std::isfinite(radius) || radius < 0) {
    Log::Warning("physics: {} radius {} is not usable; nothing is hit", what, radius);
    return {};
  }
  // A radius of zero is allowed and behaves as a very thin sphere.
  radius = std::max(radius, 1e-4f);
  CastFilter filter;
  filter.mask = mask;
  filter.triggers = q == QueryTriggerInteraction::UseGlobal ? w.queriesHitTriggers : q == QueryTriggerInteraction::Collide;

  btSphereShape sphere(radius);
  // What the sphere overlaps where it starts.
  btCollisionObject probe;
  // The probe is never added to the world; contactTest only needs its shape and pose.
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(ray.origin)));
  OverlapCollector overlaps;
  overlaps.filter = filter;
  overlaps.probe = &probe;
  impl.dynamics.contactTest(&probe, overlaps);

  SweepCollector sweep;
  sweep.filter = filter;
  sweep.from = ray.origin;
  sweep.dir = dir;
  sweep.length = maxDistance;
  // A start overlap already settles the nearest hit, so the sweep narrows its search only when
  // there is none.
  sweep.closestOnly = closestOnly && overlaps.depth.empty();
  if (maxDistance > 1e-6f) {
    btTransform a(btQuaternion::getIdentity(), ToBt(ray.origin));
    btTransform b(btQuaternion::getIdentity(), ToBt(ray.origin + dir * maxDistance));
    impl.dynamics.convexSweepTest(&sphere, a, b, sweep, 0);
  }
  // Replaces any sweep hit on the same collider: an overlap counts as distance 0, with a normal
  // facing back along the cast.
  for (const auto& [c, d] : overlaps.depth) {
    RaycastHit h;
    h.collider = c;
    h.distance = 0;
    h.point = c->ClosestPoint(ray.origin);
    h.normal = -dir;
    sweep.hits[c] = h;
  }
  std::vector<RaycastHit> out = Sorted(sweep.hits);
  // Several overlaps tie at distance 0 and Sorted would put the lowest id first, so the depth
  // decides here. A single hit needs no choice.
  if (closestOnly && out.size() > 1 && !overlaps.depth.empty()) {
    // Among colliders overlapped at the start, the deepest is the one hit.
    auto deepest = std::min_element(overlaps.depth.begin(), overlaps.depth.end(), [](const auto& x, const auto& y) {
      return x.second != y.second ? x.second < y.second : x.first->instanceId() < y.first->instanceId();
    });
    for (const RaycastHit& h : out)
      if (h.collider == deepest->first) return {h};
  }
  return out;
}
}  // namespace

// Leaves hit untouched when nothing is found. The collector may still hold several hits, but the
// sorted list has the nearest in front.
bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) {
  auto hits = RayCast(*impl_, *this, ray, maxDistance, layerMask, triggers, true, "a ray cast");
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

// Returns one hit per collider, nearest first.
std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) {
  return RayCast(*impl_, *this, ray, maxDistance, layerMask, triggers, false, "a ray cast");
}

// A collider overlapped at the start is reported at distance 0, and hit is written only on
// success.
bool PhysicsWorld::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                              QueryTriggerInteraction triggers) {
  auto hits = SphereCastImpl(*impl_, *this, ray, radius, maxDistance, layerMask, triggers, true, "a sphere cast");
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

// Lists the colliders overlapped at the start first, all at distance 0 and ordered by instance id.
std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                                    QueryTriggerInteraction triggers) {
  return SphereCastImpl(*impl_, *this, ray, radius, maxDistance, layerMask, triggers, false, "a sphere cast");
}

}  // namespace eng
