/*
 * Computes world placement on demand by walking up the parents, and edits the hierarchy. Only
 * local values are stored and nothing is cached, so a world getter costs more the deeper the
 * object sits, and world setters convert through the parent first. Hierarchy edits must change
 * parent_ and the parent's children_ together, since placement follows the one and tree walks
 * follow the other.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {

ENG_REGISTER(Transform)

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void Transform::setPosition(const Vector3& p) {
  localPosition = parent_ ? parent_->InverseTransformPoint(p) : p;
}

Quaternion Transform::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation) : localRotation;
}

void Transform::setRotation(const Quaternion& q) {
  localRotation = parent_ ? glm::normalize(Quat::Inverse(parent_->rotation()) * q) : glm::normalize(q);
}

// Multiplies axis by axis and ignores the rotations between levels, so the result is only
// approximate when a rotated child sits under a parent with uneven scale.
Vector3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale : localScale; }

Matrix4x4 Transform::localToWorldMatrix() const {
  // With column vectors the rightmost matrix acts first: scale, then rotation, then translation.
  Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                    glm::scale(Matrix4x4(1.0f), localScale);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::TransformPoint(const Vector3& p) const {
  return Vector3(localToWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::TransformVector(const Vector3& v) const {
  // The zero w drops the translation but keeps scale, whereas TransformDirection only rotates.
  return Vector3(localToWorldMatrix() * Vector4(v, 0.0f));
}

void Transform::Translate(const Vector3& d, bool worldSpace) {
  setPosition(position() + (worldSpace ? d : TransformDirection(d)));
}

void Transform::Rotate(const Vector3& e, bool worldSpace) {
  Quaternion q = Quat::Euler(e);
  // Multiplying on the left turns about the world axes; multiplying on the right turns about the
  // object's own axes.
  if (worldSpace) setRotation(q * rotation());
  else localRotation = glm::normalize(localRotation * q);
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  Quaternion q = Quat::AngleAxis(degrees, axis);
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
  Vector3 d = target - position();
  // A target closer than about 1e-6 units gives no usable direction, so the rotation stays as it
  // is.
  if (glm::dot(d, d) < 1e-12f) return;
  setRotation(Quat::LookRotation(d, worldUp));
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  setPosition(p);
  setRotation(q);
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf starts at the object itself, so this also refuses making a transform its own parent.
  // A cycle would make the walks up the parents endless.
  if (parent && parent->IsChildOf(this)) {
    Log::Error("{}: cannot become a child of its own descendant {}", gameObject()->name(), parent->gameObject()->name());
    return;
  }
  // World values are read before the links change, because the getters go through parent_.
  Vector3 wp = position();
  Quaternion wr = rotation();
  Vector3 ws = lossyScale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    setPosition(wp);
    setRotation(wr);
    Vector3 ps = parent_ ? parent_->lossyScale() : Vec3::one;
    // Divides out the new parent's scale: a world scale of 6 under a parent scale of 2 becomes a
    // local 3. An axis where the parent's scale is zero takes the world value undivided.
    localScale = Vector3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z);
  }
  GameObject* g = gameObject();
  // The whole subtree follows its new parent's scene. An object detached to the root stays in the
  // scene it had.
  if (parent_ && parent_->gameObject()->scene() != g->scene()) {
    World::current().MoveToScene(g, parent_->gameObject()->scene());
  }
  g->RefreshActive(parent_ ? parent_->gameObject()->activeInHierarchy() : true);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return int(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // Clamped after the removal, so among three siblings the highest index is 2 and a huge one means
  // last.
  index = std::clamp(index, 0, int(sib.size()));
  sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty parts are skipped, so "A//B" finds the same as "A/B", and an empty path returns this
    // transform.
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->gameObject()->name() == part) {
        next = c;
        break;
      }
    // The first child with the name wins. Without a match this becomes null, which ends the loop
    // and is the result.
    cur = next;
  }
  return const_cast<Transform*>(cur);
}

}  // namespace eng
