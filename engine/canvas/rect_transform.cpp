/*
 * Turns anchors, pivot and size fields into a local rectangle and a position, and maps screen
 * points onto that rectangle. Sizes are computed on demand, rect() recursing up through the
 * parents, whereas localPosition is a stored result that UpdatePlacement has to refresh. To tell a
 * direct move from an edited field, the placement code remembers the local and anchored positions
 * it last applied. GetWorldCorners and the screen-to-rectangle conversions refresh the ancestors
 * before they use world transforms.
 */
#include "engine/canvas/rect_transform.h"

#include <vector>

namespace eng {

ENG_REGISTER(RectTransform)

Rect RectTransform::parentRect() const {
  if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
  return {};
}

Rect RectTransform::rect() const {
  Rect pr = parentRect();
  // Anchors 0 and 1 on a parent 200 wide with sizeDelta -20 give a width of 180; pivot 0.5 then
  // puts the left edge at -90.
  Vector2 size = (anchorMax - anchorMin) * pr.size() + sizeDelta;
  return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  if (axis < 0 || axis > 1) return;
  Rect pr = parentRect();
  // The inverse of the size formula in rect(): size 150 with anchors 0 and 1 on a parent 200 wide
  // stores -50.
  sizeDelta[axis] = size - pr.size()[axis] * (anchorMax[axis] - anchorMin[axis]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool far = edge == Edge::Top || edge == Edge::Right;
  float anchor = far ? 1.0f : 0.0f;
  anchorMin[axis] = anchorMax[axis] = anchor;
  sizeDelta[axis] = size;
  // The position is that of the pivot, measured from the chosen edge: inset 10 from the right with
  // size 100 and pivot 0.5 gives -60.
  anchoredPosition[axis] = far ? -inset - size * (1.0f - pivot[axis]) : inset + size * pivot[axis];
}

void RectTransform::GetLocalCorners(Vector3 out[4]) const {
  Rect r = rect();
  out[0] = {r.xMin(), r.yMin(), 0};
  out[1] = {r.xMin(), r.yMax(), 0};
  out[2] = {r.xMax(), r.yMax(), 0};
  out[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
  // The refresh writes localPosition, hence the cast in a const method; without it the matrix
  // below could be stale.
  const_cast<RectTransform*>(this)->ForceUpdateRectTransforms();
  GetLocalCorners(out);
  Matrix4x4 m = localToWorldMatrix();
  for (int i = 0; i < 4; ++i) out[i] = Vector3(m * Vector4(out[i], 1.0f));
}

Vector2 RectTransform::AnchorReference() const {
  Rect pr = parentRect();
  return pr.min() + pr.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::AdoptLocalPosition() {
  anchoredPosition = Vector2(localPosition.x, localPosition.y) - AnchorReference();
  // Recording both values keeps the next UpdatePlacement from taking this position for another
  // direct move.
  appliedLocal_ = Vector2(localPosition.x, localPosition.y);
  appliedAnchored_ = anchoredPosition;
  placed_ = true;
}

void RectTransform::UpdatePlacement() {
  Vector2 ref = AnchorReference();
  Vector2 local(localPosition.x, localPosition.y);
  // A direct move of the transform since the last placement, with the
  // anchored position untouched, becomes the new anchored position.
  if (placed_ && local != appliedLocal_ && anchoredPosition == appliedAnchored_) anchoredPosition = local - ref;
  // When both the transform and anchoredPosition have changed, the field wins and the direct move
  // is overwritten. The z coordinate is left alone.
  Vector2 target = ref + anchoredPosition;
  localPosition.x = target.x;
  localPosition.y = target.y;
  appliedLocal_ = target;
  appliedAnchored_ = anchoredPosition;
  placed_ = true;
}

void RectTransform::ForceUpdateRectTransforms() {
  std::vector<RectTransform*> chain;
  // The chain ends at the first ancestor that is no RectTransform, and is then updated from the
  // outermost element down to this one.
  for (Transform* t = this; t; t = t->parent())
    if (auto* r = dynamic_cast<RectTransform*>(t)) chain.push_back(r);
    else break;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->UpdatePlacement();
}

// ---- RectTransformUtility ---------------------------------------------------

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& world) {
  if (!camera) return {world.x, world.y};
  Vector3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
  if (!rect) return false;
  rect->ForceUpdateRectTransforms();
  Vector3 origin, dir;
  if (camera) {
    Ray ray = camera->ScreenPointToRay(Vector3(screenPoint, 0.0f));
    origin = ray.origin;
    dir = ray.direction;
  } else {
    origin = Vector3(screenPoint, 0.0f);
    // Without a camera the ray runs along z from the pixel itself, and the plane may lie on either
    // side of that start, so a negative t is accepted below.
    dir = Vec3::forward;
  }
  Vector3 normal = rect->rotation() * Vec3::back;
  float denom = glm::dot(dir, normal);
  // A ray almost parallel to the plane has no usable intersection, and the division below would
  // blow up.
  if (std::fabs(denom) < 1e-7f) return false;
  float t = glm::dot(rect->position() - origin, normal) / denom;
  // A camera sees only what is in front of it; an overlay has no eye.
  if (camera && t < 0) return false;
  worldPoint = origin + dir * t;
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  Vector3 local = rect->InverseTransformPoint(world);
  localPoint = {local.x, local.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  Rect r = rect->rect();
  // The edges count as inside, so a point on an edge shared by two rectangles is in both.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace eng
