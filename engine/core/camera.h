#pragma once
// Cameras: how the world is projected onto the screen, and the conversions
// between world, viewport and screen coordinates.
//
// Conventions: +X right, +Y up, +Z forward, in world and in camera space (a
// camera looks along its transform's forward). Screen points are pixels with
// the origin at the bottom left of the screen (eng::Screen); viewport points
// are 0..1 over the camera's own rectangle. The z of a screen or viewport point
// is the distance in front of the camera along its forward, in world units.
//
// Cameras live in core so that headless code (physics casts, pointer routing)
// can use them without a renderer; the renderer draws each enabled camera in
// depth order.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ray.h"
#include "engine/core/rect.h"

namespace eng {

enum class CameraClearFlags {
  Skybox = 1,      // the sky gradient of the render settings
  SolidColor = 2,  // backgroundColor
  Depth = 3,       // keep colour, clear depth: cameras drawn over others
  Nothing = 4,
};

class Camera : public Component {
  ENG_COMPONENT(Camera, Component)
 public:
  bool orthographic = false;
  float fieldOfView = 60.0f;        // vertical, degrees
  float orthographicSize = 5.0f;    // half the visible height, world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;               // lower draws first
  int cullingMask = -1;             // bit per layer
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  Rect rect{0, 0, 1, 1};            // viewport on the screen, 0..1
  ENG_FIELDS(Camera, orthographic, fieldOfView, orthographicSize, nearClipPlane, farClipPlane, depth, cullingMask,
             clearFlags, backgroundColor, rect)

  bool ReceivesUpdates() const override { return false; }
  void OnEnable() override;
  void OnDisable() override;

  // The first enabled camera tagged "MainCamera", or nullptr.
  static Camera* main();
  // Every enabled camera on an active object, in the order they were enabled.
  static std::vector<Camera*> allCameras();
  static int allCamerasCount();

  // Pixel rectangle on the screen, from `rect` and the screen size.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  // World to camera space: camera at the origin looking along +Z.
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const;
  // Camera space to clip space with GL's depth range (-1..1), +Z forward.
  Matrix4x4 projectionMatrix() const;
  // projectionMatrix * worldToCameraMatrix.
  Matrix4x4 viewProjectionMatrix() const;

  Vector3 WorldToScreenPoint(const Vector3& p) const;
  Vector3 ScreenToWorldPoint(const Vector3& p) const;
  Vector3 WorldToViewportPoint(const Vector3& p) const;
  Vector3 ViewportToWorldPoint(const Vector3& p) const;
  Vector3 ScreenToViewportPoint(const Vector3& p) const;
  Vector3 ViewportToScreenPoint(const Vector3& p) const;
  // A ray from the near plane through a screen point (z is ignored).
  Ray ScreenPointToRay(const Vector3& p) const;
  Ray ViewportPointToRay(const Vector3& p) const;

  // Whether objects on `layer` are drawn by this camera.
  bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0; }
};

}  // namespace eng
