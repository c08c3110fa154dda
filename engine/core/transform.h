/*
 * Holds an object's local position, rotation and scale together with its links to parent and
 * children. World placement is derived from the local values through the parent chain, so moving a
 * parent moves its descendants without touching them. Changes to the links go through SetParent
 * and SetSiblingIndex, which keep both sides consistent.
 */
#pragma once
// Placement of a scene object and its place in the hierarchy.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

class Transform : public Component {
  ENG_COMPONENT(Transform, Component)
 public:
  // The local values are public and can be written directly; world getters pick up the change on
  // their next call.
  Vector3 localPosition{0, 0, 0};
  Quaternion localRotation = Quat::identity;
  Vector3 localScale{1, 1, 1};
  ENG_FIELDS(Transform, localPosition, localRotation, localScale)

  bool ReceivesUpdates() const override { return false; }

  // World placement.
  Vector3 position() const;
  void setPosition(const Vector3& p);
  Quaternion rotation() const;
  void setRotation(const Quaternion& q);
  Vector3 lossyScale() const;
  // Euler angles in degrees.
  Vector3 eulerAngles() const { return Quat::EulerAngles(rotation()); }
  void setEulerAngles(const Vector3& e) { setRotation(Quat::Euler(e)); }
  Vector3 localEulerAngles() const { return Quat::EulerAngles(localRotation); }
  // Replaces the local rotation without consulting the parent, unlike setEulerAngles, which takes
  // world angles.
  void setLocalEulerAngles(const Vector3& e) { localRotation = Quat::Euler(e); }

  Vector3 forward() const { return rotation() * Vec3::forward; }
  Vector3 right() const { return rotation() * Vec3::right; }
  Vector3 up() const { return rotation() * Vec3::up; }
  void setForward(const Vector3& f) { setRotation(Quat::LookRotation(f)); }

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  // Undoes rotation only, so lengths are kept whatever the scale.
  Vector3 InverseTransformDirection(const Vector3& d) const { return Quat::Inverse(rotation()) * d; }
  Vector3 TransformVector(const Vector3& v) const;

  void Translate(const Vector3& d, bool worldSpace = false);
  void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void LookAt(const Vector3& target, const Vector3& worldUp = Vec3::up);
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // Keeps the world placement when `worldPositionStays`, else keeps the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const { return int(children_.size()); }
  Transform* GetChild(int i) const { return (i >= 0 && i < childCount()) ? children_[i] : nullptr; }
  // Refers to the live list. A loop that may reparent or destroy children must copy it first, as
  // World does when waking a tree.
  const std::vector<Transform*>& children() const { return children_; }
  // Position among the parent's children; 0 for a root.
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  bool IsChildOf(const Transform* ancestor) const;
  // The descendant at a slash-separated path of child names ("Body/Arm").
  Transform* Find(std::string_view path) const;

 private:
  friend class GameObject;
  // World unlinks parent_ and children_ itself when it deletes a tree.
  friend class World;
  // Plain links that own nothing; null for a root.
  Transform* parent_ = nullptr;
  // The order here is the sibling order, and it decides the order in which World wakes children.
  std::vector<Transform*> children_;
};

}  // namespace eng
