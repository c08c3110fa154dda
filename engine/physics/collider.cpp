/*
 * Turns a collider's fields and its transform into world-space geometry for bounds, closest-point
 * queries and the physics world. Setters store raw values and mark the shape unchecked. The next
 * shape query repairs the fields through EnsureValid, takes the subclass's LocalShape, applies the
 * object's scale and passes the result to the geometry helpers. Enabling registers the collider
 * with the physics world, and the binding and world pointers held from then on let shape changes
 * be flagged there and the owning body be looked up.
 */
#include "engine/physics/collider.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/physics_internal.h"

namespace eng {

using physics_detail::Fmt;

ENG_REGISTER(Collider)
ENG_REGISTER(BoxCollider)
ENG_REGISTER(SphereCollider)
ENG_REGISTER(CapsuleCollider)
ENG_REGISTER(MeshCollider)

namespace {
// Smallest length accepted before scaling. After scaling, half extents and radii are held to half
// of this, so a box side or a sphere's diameter stays at least 0.001.
constexpr float kMinLength = 0.001f;

// One non-finite axis discards the whole scale, not just that axis. Signs are dropped because
// boxes, spheres and capsules are symmetric about their centre.
Vector3 AbsScale(const Transform* t) {
  Vector3 s = t ? t->lossyScale() : Vector3(1);
  if (!Vec3::IsFinite(s)) return Vector3(1);
  return glm::abs(s);
}
}  // namespace

namespace physics_detail {

// Usable at any stage of a component's life: a null component gives "? (component)".
std::string Describe(const Component* c) {
  const GameObject* g = c ? c->gameObject() : nullptr;
  return fmt::format("{} ({})", g ? g->name() : "?", c && c->type() ? c->type()->name : "component");
}

// Expects a shape that is already scaled; only rotation and position are applied here.
Bounds ShapeBounds(const ColliderShape& s, const Vector3& center, const Quaternion& rot) {
  Bounds b;
  glm::mat3 r = glm::mat3_cast(rot);
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      // With absolute matrix entries every half extent adds to the reach along each world axis.
      // Half extents (1, 2, 3) turned 90 degrees about Z give (2, 1, 3).
      glm::mat3 a(glm::abs(r[0]), glm::abs(r[1]), glm::abs(r[2]));
      b.center = center;
      b.extents = a * s.halfExtents;
      break;
    }
    case ColliderShape::Kind::Sphere:
      b.center = center;
      b.extents = Vector3(s.radius);
      break;
    case ColliderShape::Kind::Capsule: {
      // The end caps are spheres, so the rotated half segment plus the radius on each axis is
      // exact.
      Vector3 axis = r[s.axis] * s.halfHeight;
      b.center = center;
      b.extents = glm::abs(axis) + Vector3(s.radius);
      break;
    }
    case ColliderShape::Kind::Convex: {
      if (s.points.empty()) {
        b.center = center;
        break;
      }
      // Starts from a real point rather than zero, which would stretch the box to the centre when
      // the points lie to one side. Rotating every point gives a tighter box than rotating a local
      // one.
      Vector3 lo = center + r * s.points[0], hi = lo;
      for (const Vector3& p : s.points) {
        Vector3 w = center + r * p;
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
      }
      b.SetMinMax(lo, hi);
      break;
    }
  }
  return b;
}

Vector3 ClosestPointOnShape(const ColliderShape& s, const Vector3& center, const Quaternion& rot, const Vector3& p) {
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      Vector3 local = Quat::Inverse(rot) * (p - center);
      Vector3 c = glm::clamp(local, -s.halfExtents, s.halfExtents);
      // An unclamped point was inside, so the caller's own value goes back without rounding from
      // the trip through local space.
      return c == local ? p : center + rot * c;
    }
    case ColliderShape::Kind::Sphere: {
      Vector3 d = p - center;
      float len = glm::length(d);
      // The inside test also covers a point exactly at the centre, where the division would be by
      // zero.
      return len <= s.radius ? p : center + d * (s.radius / len);
    }
    case ColliderShape::Kind::Capsule: {
      Vector3 dir(0);
      dir[s.axis] = 1;
      dir = rot * dir;
      // Finds the nearest point on the capsule's inner segment; from there the problem is the same
      // as for a sphere of the capsule's radius.
      float t = glm::clamp(glm::dot(p - center, dir), -s.halfHeight, s.halfHeight);
      Vector3 q = center + dir * t;
      Vector3 d = p - q;
      float len = glm::length(d);
      return len <= s.radius ? p : q + d * (s.radius / len);
    }
    case ColliderShape::Kind::Convex: {
      if (s.points.empty()) return center;
      btConvexHullShape hull;
      // Passing false puts off the bounds update, so it runs once after the loop instead of once
      // per point.
      for (const Vector3& v : s.points) hull.addPoint(ToBt(v), false);
      hull.recalcLocalAabb();
      hull.setMargin(0);
      // A sphere of radius zero stands for the query point, which lets the convex pair detector
      // measure point to hull.
      btSphereShape point(0);
      btVoronoiSimplexSolver simplex;
      btGjkEpaPenetrationDepthSolver epa;
      btGjkPairDetector gjk(&point, &hull, &simplex, &epa);
      btGjkPairDetector::ClosestPointInput in;
      in.m_transformA = btTransform(btQuaternion::getIdentity(), ToBt(p));
      in.m_transformB = ToBt(center, rot);
      btPointCollector out;
      gjk.getClosestPoints(in, out, nullptr);
      // Touching, overlapping and undecided results all return the query point itself.
      if (!out.m_hasResult || out.m_distance <= 0) return p;
      // Bullet reports the contact on the second shape, so the hull has to stay shape B.
      return FromBt(out.m_pointInWorld);
    }
  }
  return p;
}

}  // namespace physics_detail

float ColliderShape::Volume() const {
  constexpr float pi = Mathf::PI;
  switch (kind) {
    case Kind::Box: return 8.0f * halfExtents.x * halfExtents.y * halfExtents.z;
    case Kind::Sphere: return 4.0f / 3.0f * pi * radius * radius * radius;
    // The straight cylinder plus two half spheres. Radius 0.5 and half height 0.5 give about 0.785
    // + 0.524 = 1.309.
    case Kind::Capsule: return pi * radius * radius * (2.0f * halfHeight) + 4.0f / 3.0f * pi * radius * radius * radius;
    case Kind::Convex: {
      if (points.empty()) return 0;
      // Measures the box around the points, a cheap upper estimate of the hull's volume. Flat
      // point sets aligned to an axis give 0.
      Vector3 lo = points[0], hi = points[0];
      for (const Vector3& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
      }
      Vector3 d = hi - lo;
      return d.x * d.y * d.z;
    }
  }
  return 0;
}

// ---- Collider ---------------------------------------------------------------

Collider::~Collider() {
  // Only reached with a binding when the hooks did not run; nobody is told then.
  if (world_ && binding_) {
    PhysicsWorld* w = world_;
    w->impl().Remove(binding_);
    w->impl().EndContacts(this, false);
  }
}

void Collider::OnEnable() { PhysicsWorld::Get().Register(this); }

// Leaves through the stored world rather than PhysicsWorld::Get(), so it is the world the collider
// belongs to that lets go of it.
void Collider::OnDisable() {
  if (world_) world_->Unregister(this);
}

void Collider::OnDestroy() {
  if (world_) world_->Unregister(this);
}

void Collider::setCenter(const Vector3& c) {
  center_ = c;
  ShapeChanged();
}

void Collider::setIsTrigger(bool t) {
  if (isTrigger_ == t) return;
  isTrigger_ = t;
  ShapeChanged();
}

int Collider::layer() const { return gameObject() ? gameObject()->layer() : 0; }

Rigidbody* Collider::attachedRigidbody() const {
  if (binding_ && world_) {
    // Until the next sync the binding may not know of a body added since.
    physics_detail::BodyBinding* bb = binding_->body;
    // The cached body counts only while both the body epoch and the direct parent match those
    // recorded in the binding; otherwise the body is searched for again.
    if (binding_->attachEpoch != world_->impl().bodyEpoch || binding_->parent != transform()->parent())
      bb = world_->impl().FindBody(const_cast<Collider*>(this));
    return bb ? bb->rb : nullptr;
  }
  // Without a binding the hierarchy is walked from this object upwards. A disabled Rigidbody is
  // passed over and the search goes on above it.
  for (const Transform* t = transform(); t; t = t->parent())
    if (Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

// Recomputes nothing itself, so several setters in a row cost one validation at the next query.
// Until then the getters return the raw values.
void Collider::ShapeChanged() {
  checked_ = false;
  if (binding_) binding_->shapeDirty = true;
  if (world_) world_->MarkChanged();
}

void Collider::Report(std::string_view what) const {
  ++problems_;
  Log::Warning("{}: {}", physics_detail::Describe(this), what);
}

// The checks run in sequence, so one value can be reported twice: -0.0005 becomes 0.0005, then
// 0.001. Infinity takes the fallback just as NaN does.
float Collider::CheckLength(const char* name, float v, float fallback) const {
  if (!std::isfinite(v)) {
    Report(fmt::format("{} is not a number; using {}", name, fallback));
    return fallback;
  }
  if (v < 0) {
    Report(fmt::format("{} {} is negative; using {}", name, v, -v));
    v = -v;
  }
  if (v < kMinLength) {
    Report(fmt::format("{} {} is too small to collide; using {}", name, v, kMinLength));
    v = kMinLength;
  }
  return v;
}

// Const because queries such as bounds() trigger it, though it may rewrite fields. Each bad value
// is reported once per change, not once per query.
void Collider::EnsureValid() const {
  if (checked_) return;
  auto* self = const_cast<Collider*>(this);
  if (!Vec3::IsFinite(center_)) {
    Report(fmt::format("center {} is not a number; using (0, 0, 0)", Fmt(center_)));
    self->center_ = Vector3(0);
  }
  // checked_ is still false during this call, so a Validate that asked for ScaledShape or
  // WorldCenter would recurse without end.
  self->Validate();
  checked_ = true;
}

// Validation has to come first, since LocalShape reads the fields as they are.
ColliderShape Collider::ScaledShape() const {
  EnsureValid();
  ColliderShape s = LocalShape();
  Vector3 k = AbsScale(transform());
  switch (s.kind) {
    case ColliderShape::Kind::Box: s.halfExtents = glm::max(s.halfExtents * k, Vector3(kMinLength * 0.5f)); break;
    case ColliderShape::Kind::Sphere: s.radius = std::max(s.radius * std::max({k.x, k.y, k.z}), kMinLength * 0.5f); break;
    case ColliderShape::Kind::Capsule: {
      float along = k[s.axis];
      float across = std::max(k[(s.axis + 1) % 3], k[(s.axis + 2) % 3]);
      // The whole length is scaled before the radius is overwritten, then the new caps are taken
      // off. Radius 0.5, half height 0.5 and axis Y under scale (1, 3, 2) give total 6, radius 1
      // and half height 2. If the caps outgrow the length, a sphere remains.
      float total = (s.halfHeight * 2.0f + s.radius * 2.0f) * along;
      s.radius = std::max(s.radius * across, kMinLength * 0.5f);
      s.halfHeight = std::max(0.0f, total * 0.5f - s.radius);
      break;
    }
    case ColliderShape::Kind::Convex: {
      // Points need the sign of the scale, because a negative axis mirrors a hull that may not be
      // symmetric.
      Vector3 signedScale = transform() ? transform()->lossyScale() : Vector3(1);
      if (!Vec3::IsFinite(signedScale)) signedScale = Vector3(1);
      for (Vector3& p : s.points) p *= signedScale;
      s.centroid *= signedScale;
      break;
    }
  }
  return s;
}

Vector3 Collider::WorldCenter() const {
  EnsureValid();
  return transform() ? transform()->TransformPoint(center_) : center_;
}

Quaternion Collider::WorldRotation() const { return transform() ? transform()->rotation() : Quat::identity; }

// ScaledShape and WorldCenter each validate first, so the order in which the arguments are
// evaluated does not matter.
Bounds Collider::bounds() const { return physics_detail::ShapeBounds(ScaledShape(), WorldCenter(), WorldRotation()); }

Vector3 Collider::ClosestPointOnBounds(const Vector3& p) const {
  Bounds b = bounds();
  return glm::clamp(p, b.min(), b.max());
}

Vector3 Collider::ClosestPoint(const Vector3& p) const {
  return physics_detail::ClosestPointOnShape(ScaledShape(), WorldCenter(), WorldRotation(), p);
}

// ---- shapes -----------------------------------------------------------------

void BoxCollider::setSize(const Vector3& s) {
  size_ = s;
  ShapeChanged();
}

// Repairs each axis on its own but reports once for the whole size: (-2, NaN, 0) becomes (2, 1,
// 0.001).
void BoxCollider::Validate() {
  Vector3 fixedSize = size_;
  bool bad = false;
  for (int i = 0; i < 3; ++i) {
    float v = size_[i];
    if (!std::isfinite(v)) v = 1.0f;
    else if (v < 0) v = -v;
    if (v < kMinLength) v = kMinLength;
    bad = bad || v != size_[i];
    fixedSize[i] = v;
  }
  if (bad) Report(fmt::format("size {} is not usable; using {}", Fmt(size_), Fmt(fixedSize)));
  size_ = fixedSize;
}

ColliderShape BoxCollider::LocalShape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.halfExtents = size_ * 0.5f;
  return s;
}

void SphereCollider::setRadius(float r) {
  radius_ = r;
  ShapeChanged();
}

void SphereCollider::Validate() { radius_ = CheckLength("radius", radius_, 0.5f); }

ColliderShape SphereCollider::LocalShape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.radius = radius_;
  return s;
}

void CapsuleCollider::setRadius(float r) {
  radius_ = r;
  ShapeChanged();
}

void CapsuleCollider::setHeight(float h) {
  height_ = h;
  ShapeChanged();
}

void CapsuleCollider::setDirection(CapsuleDirection d) {
  direction_ = d;
  ShapeChanged();
}

void CapsuleCollider::Validate() {
  radius_ = CheckLength("radius", radius_, 0.5f);
  height_ = CheckLength("height", height_, 2.0f);
  int d = int(direction_);
  // The direction is later used as a vector index, so a value outside 0 to 2 must not get past
  // this point.
  if (d < 0 || d > 2) {
    Report(fmt::format("direction {} is not X (0), Y (1) or Z (2); using Y", d));
    direction_ = CapsuleDirection::Y;
  }
}

ColliderShape CapsuleCollider::LocalShape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.radius = radius_;
  // Height includes both caps: height 2 with radius 0.5 leaves 0.5, while height 0.6 would leave
  // -0.2 and is held at 0.
  s.halfHeight = std::max(0.0f, height_ * 0.5f - radius_);
  s.axis = int(direction_);
  return s;
}

void MeshCollider::SetPoints(std::vector<Vector3> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void MeshCollider::Validate() {
  size_t before = points_.size();
  // Removes points in place, so later indices may no longer match those of the vertices passed in.
  std::erase_if(points_, [](const Vector3& p) { return !Vec3::IsFinite(p); });
  if (points_.size() != before)
    Report(fmt::format("{} of its points are not numbers; they are left out", before - points_.size()));
  if (points_.empty()) Report("has no points; it touches nothing until it is given some");
}

ColliderShape MeshCollider::LocalShape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Convex;
  // Copies the whole point set on each call, which makes queries on large meshes costly.
  s.points = points_;
  if (points_.empty()) {
    // A speck that cannot be hit by anything in practice.
    s.kind = ColliderShape::Kind::Box;
    // As a box it gets the minimum size in ScaledShape and never reaches the code that needs
    // points.
    s.halfExtents = Vector3(kMinLength * 0.5f);
    return s;
  }
  Vector3 lo = points_[0], hi = points_[0];
  for (const Vector3& p : points_) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // The middle of the bounding box, not the average of the points, so densely packed vertices do
  // not pull it to one side.
  s.centroid = (lo + hi) * 0.5f;
  return s;
}

}  // namespace eng
