#pragma once
// Colliders: the shapes the physics world sees.
//
// A collider belongs to the nearest enabled Rigidbody on its object or above
// it; without one it is static, and moving its transform moves it. Solid
// colliders of a body make up its shape; trigger colliders ride along with it
// and only report contacts. A collider's layer and tag are its object's.
//
// Sizes are in the collider's object space and scale with the transform's
// lossy scale (spheres by the largest axis, capsules by the largest of the two
// axes across them). Bad sizes are reported naming the object and replaced by
// a usable value, which is what the getters then return.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/bounds.h"

namespace eng {

class Rigidbody;
class PhysicsWorld;
namespace physics_detail {
struct ColliderBinding;
struct Access;
}  // namespace physics_detail

// A collider's shape with its object's scale applied, around the collider's
// centre, in the object's rotation.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Convex };
  Kind kind = Kind::Box;
  Vector3 halfExtents{0.5f, 0.5f, 0.5f};  // box
  float radius = 0.5f;                      // sphere, capsule
  float halfHeight = 0.0f;                  // capsule: half the length of the straight part
  int axis = 1;                             // capsule: 0 X, 1 Y, 2 Z
  std::vector<Vector3> points;              // convex hull, relative to the centre
  Vector3 centroid{0, 0, 0};                // middle of the shape relative to the centre
  // Space the shape fills; weights the centre of mass of a body with several colliders.
  float Volume() const;
};

class Collider : public Component {
  ENG_COMPONENT(Collider, Component)
 public:
  Collider() = default;
  ~Collider() override;

  bool ReceivesUpdates() const override { return false; }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Offset of the shape in the object's space.
  const Vector3& center() const { return center_; }
  void setCenter(const Vector3& c);
  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool t);

  int layer() const;
  // The body this collider moves with, or nullptr for a static collider.
  Rigidbody* attachedRigidbody() const;

  // World axis-aligned box around the shape. It is computed from the shape and
  // the transform, so it stays meaningful while the collider is disabled (game
  // code disables a collider and then explodes its pieces from the centre).
  Bounds bounds() const;
  Vector3 ClosestPointOnBounds(const Vector3& p) const;
  // The point of the shape nearest `p`; `p` itself when it is inside.
  Vector3 ClosestPoint(const Vector3& p) const;

  // The validated shape with the object's scale applied.
  ColliderShape ScaledShape() const;
  // Centre of the shape in world space, and the shape's rotation.
  Vector3 WorldCenter() const;
  Quaternion WorldRotation() const;

  // Content problems (bad sizes) found so far on this collider.
  int problemCount() const { return problems_; }

  // Document fields shared by every shape.
  static void Fields(FieldList<Collider>& f) { f("center", &Collider::center_)("isTrigger", &Collider::isTrigger_); }

 protected:
  // Describes the shape in object space before scaling; reports and repairs
  // bad parameters (called only while parameters are unchecked).
  virtual void Validate() = 0;
  virtual ColliderShape LocalShape() const = 0;
  void ShapeChanged();
  // Reports a bad parameter naming the object and the collider type.
  void Report(std::string_view what) const;
  // Repairs one length: NaN gives `fallback`, negatives their size, tiny ones a minimum.
  float CheckLength(const char* name, float v, float fallback) const;

  Vector3 center_{0, 0, 0};
  bool isTrigger_ = false;

 private:
  friend struct physics_detail::Access;
  void EnsureValid() const;
  mutable bool checked_ = false;
  mutable int problems_ = 0;
  physics_detail::ColliderBinding* binding_ = nullptr;
  PhysicsWorld* world_ = nullptr;
};

class BoxCollider : public Collider {
  ENG_COMPONENT(BoxCollider, Collider)
 public:
  const Vector3& size() const { return size_; }
  void setSize(const Vector3& s);
  static void Fields(FieldList<BoxCollider>& f) { f("size", &BoxCollider::size_); }

 protected:
  void Validate() override;
  ColliderShape LocalShape() const override;

 private:
  Vector3 size_{1, 1, 1};
};

class SphereCollider : public Collider {
  ENG_COMPONENT(SphereCollider, Collider)
 public:
  float radius() const { return radius_; }
  void setRadius(float r);
  static void Fields(FieldList<SphereCollider>& f) { f("radius", &SphereCollider::radius_); }

 protected:
  void Validate() override;
  ColliderShape LocalShape() const override;

 private:
  float radius_ = 0.5f;
};

enum class CapsuleDirection : int32_t { X = 0, Y = 1, Z = 2 };

// A capsule along one axis of its object; `height` is the whole length,
// caps included. A height below twice the radius makes it a sphere.
class CapsuleCollider : public Collider {
  ENG_COMPONENT(CapsuleCollider, Collider)
 public:
  float radius() const { return radius_; }
  void setRadius(float r);
  float height() const { return height_; }
  void setHeight(float h);
  CapsuleDirection direction() const { return direction_; }
  void setDirection(CapsuleDirection d);
  static void Fields(FieldList<CapsuleCollider>& f) {
    f("radius", &CapsuleCollider::radius_)("height", &CapsuleCollider::height_)("direction", &CapsuleCollider::direction_);
  }

 protected:
  void Validate() override;
  ColliderShape LocalShape() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  CapsuleDirection direction_ = CapsuleDirection::Y;
};

// The convex hull of a set of points in object space. A mesh's vertices are
// handed over with SetPoints(mesh->vertices()); the mesh type lives with the
// renderer, so this library takes only the points (a `sharedMesh` field that
// loads a mesh by name belongs where both are known).
class MeshCollider : public Collider {
  ENG_COMPONENT(MeshCollider, Collider)
 public:
  const std::vector<Vector3>& points() const { return points_; }
  void SetPoints(std::vector<Vector3> points);
  static void Fields(FieldList<MeshCollider>& f) { f("points", &MeshCollider::points_); }

 protected:
  void Validate() override;
  ColliderShape LocalShape() const override;

 private:
  std::vector<Vector3> points_;
};

}  // namespace eng
