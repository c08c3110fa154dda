/*
 * Tracks the enabled cameras of the current world and converts points between world, viewport and
 * screen. Screen conversions go through viewport space, using pixelRect, and viewport conversions
 * combine the camera's pose with halfExtent. Nothing is cached, so changes to the transform, lens
 * or screen size show in the next call.
 */
#include "engine/core/camera.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/world.h"

namespace eng {

ENG_REGISTER(Camera)

namespace {

// The enabled cameras of a world, in the order they were enabled.
struct CameraList {
  std::vector<Camera*> cameras;
};

CameraList* cameraList() {
  World* w = World::currentOrNull();
  // The list belongs to the world, so cameras of different worlds do not mix; without a current
  // world there is no list.
  return w ? &w->service<CameraList>() : nullptr;
}

}  // namespace

void Camera::OnEnable() {
  if (CameraList* l = cameraList()) l->cameras.push_back(this);
}

void Camera::OnDisable() {
  if (CameraList* l = cameraList()) std::erase(l->cameras, this);
}

Camera* Camera::main() {
  CameraList* l = cameraList();
  if (!l) return nullptr;
  for (Camera* c : l->cameras)
    if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  if (CameraList* l = cameraList())
    for (Camera* c : l->cameras)
      if (c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

int Camera::allCamerasCount() { return int(allCameras().size()); }

Rect Camera::pixelRect() const {
  float w = float(World::currentOrNull() ? Screen::width() : 0);
  float h = float(World::currentOrNull() ? Screen::height() : 0);
  // The visible part of the viewport, as the renderer clips it.
  float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
  // Clamping both edges, not the size, cuts off what lies outside: x -0.25 with width 1 gives 0 to
  // 0.75 of the screen.
  float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
  return Rect(x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h);
}

int Camera::pixelWidth() const { return int(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return int(std::lround(pixelRect().height)); }

float Camera::aspect() const {
  Rect r = pixelRect();
  // An empty rectangle gives 1, which avoids a division by zero in the projection.
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
  // Scale of the camera object does not stretch what it sees.
  const Transform* t = transform();
  // Built from position and rotation alone, which leaves out the scale.
  return glm::translate(Matrix4x4(1.0f), t->position()) * glm::mat4_cast(glm::normalize(t->rotation()));
}

Matrix4x4 Camera::worldToCameraMatrix() const { return glm::inverse(cameraToWorldMatrix()); }

Matrix4x4 Camera::projectionMatrix() const {
  // A perspective projection needs a near plane above zero and a far plane beyond it, or its depth
  // terms divide by zero.
  float n = std::max(nearClipPlane, 1e-4f);
  float f = std::max(farClipPlane, n + 1e-3f);
  float a = aspect();
  if (orthographic) {
    float h = orthographicSize, w = orthographicSize * a;
    return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, f);
  }
  float fov = Mathf::Clamp(fieldOfView, 0.01f, 179.0f) * Mathf::Deg2Rad;
  return glm::perspectiveLH_NO(fov, a, n, f);
}

Matrix4x4 Camera::viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

// Camera-space extent per unit of depth (perspective) or absolute (orthographic).
static Vector2 halfExtent(const Camera& c) {
  if (c.orthographic) return {c.orthographicSize * c.aspect(), c.orthographicSize};
  float t = std::tan(Mathf::Clamp(c.fieldOfView, 0.01f, 179.0f) * Mathf::Deg2Rad * 0.5f);
  return {t * c.aspect(), t};
}

// With a 90 degree field of view and aspect 1, a point at camera space (2, 0, 4) gives nx = 2 / 4
// = 0.5 and viewport x 0.75. Points behind a perspective camera come out mirrored, so check that z
// is positive before using x and y.
Vector3 Camera::WorldToViewportPoint(const Vector3& p) const {
  Vector3 v = Vector3(worldToCameraMatrix() * Vector4(p, 1.0f));
  Vector2 e = halfExtent(*this);
  float d = orthographic ? 1.0f : v.z;
  // Keeps the divisor off zero, with its sign, for points in the camera's own plane.
  if (std::fabs(d) < 1e-7f) d = d < 0 ? -1e-7f : 1e-7f;
  float nx = v.x / (d * e.x), ny = v.y / (d * e.y);
  return {nx * 0.5f + 0.5f, ny * 0.5f + 0.5f, v.z};
}

// Inverse of WorldToViewportPoint: x 0.75 at depth 4 in the example there gives (1.5 - 1) * 4 = 2.
// In perspective, z 0 maps every point to the camera position.
Vector3 Camera::ViewportToWorldPoint(const Vector3& p) const {
  Vector2 e = halfExtent(*this);
  float d = orthographic ? 1.0f : p.z;
  Vector3 v((p.x * 2 - 1) * e.x * d, (p.y * 2 - 1) * e.y * d, p.z);
  return Vector3(cameraToWorldMatrix() * Vector4(v, 1.0f));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& p) const {
  Rect r = pixelRect();
  return {r.width > 0 ? (p.x - r.x) / r.width : 0.0f, r.height > 0 ? (p.y - r.y) / r.height : 0.0f, p.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& p) const {
  Rect r = pixelRect();
  return {r.x + p.x * r.width, r.y + p.y * r.height, p.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& p) const { return ViewportToScreenPoint(WorldToViewportPoint(p)); }

Vector3 Camera::ScreenToWorldPoint(const Vector3& p) const { return ViewportToWorldPoint(ScreenToViewportPoint(p)); }

Ray Camera::ViewportPointToRay(const Vector3& p) const {
  float n = nearClipPlane;
  Vector3 origin = ViewportToWorldPoint({p.x, p.y, n});
  // Orthographic rays are all parallel to forward. Perspective rays spread, so the direction comes
  // from the same viewport point one unit deeper.
  Vector3 dir = orthographic ? transform()->forward() : ViewportToWorldPoint({p.x, p.y, n + 1.0f}) - origin;
  return Ray{origin, Vec3::Normalized(dir)};
}

Ray Camera::ScreenPointToRay(const Vector3& p) const { return ViewportPointToRay(ScreenToViewportPoint(p)); }

}  // namespace eng
