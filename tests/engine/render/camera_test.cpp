// Camera conversions need no GL: they are checked against each other, against
// the projection matrix the renderer draws with, and against known points.
#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace eng {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tol, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, tol) << what;
  EXPECT_NEAR(a.y, b.y, tol) << what;
  EXPECT_NEAR(a.z, b.z, tol) << what;
}

struct CameraCase {
  const char* name;
  bool orthographic;
  float fov, size;
  Vector3 position, euler;
  Rect rect;
};

const CameraCase kCameras[] = {
    {"front", false, 60, 5, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}},
    {"tilted", false, 45, 5, {1, 3, -6}, {20, -30, 5}, {0, 0, 1, 1}},
    {"wide, half viewport", false, 90, 5, {-2, 1, 4}, {-10, 170, 0}, {0.5f, 0.25f, 0.5f, 0.5f}},
    {"orthographic", true, 60, 4, {0, 10, 0}, {90, 0, 0}, {0, 0, 1, 1}},
    {"orthographic rolled", true, 60, 2.5f, {3, 2, 1}, {10, 45, 30}, {0.1f, 0, 0.8f, 1}},
};

const Vector3 kPoints[] = {{0, 0, 5}, {1.5f, -2, 9}, {-4, 3, 20}, {0.2f, 0.1f, 0.5f}, {10, -1, 30}};

class CameraConversions : public ::testing::Test {
 protected:
  void SetUp() override {
    world.screen().width = 1080;
    world.screen().height = 1920;
  }
  Camera* Make(const CameraCase& c) {
    GameObject* g = GameObject::Create(c.name);
    Camera* cam = g->AddComponent<Camera>();
    cam->orthographic = c.orthographic;
    cam->fieldOfView = c.fov;
    cam->orthographicSize = c.size;
    cam->rect = c.rect;
    g->transform()->setPosition(c.position);
    g->transform()->setEulerAngles(c.euler);
    return cam;
  }
  World world;
};

TEST_F(CameraConversions, WorldScreenViewportRoundTrip) {
  for (const CameraCase& c : kCameras) {
    Camera* cam = Make(c);
    for (Vector3 local : kPoints) {
      // Points placed in front of the camera, whatever its placement.
      Vector3 p = cam->transform()->TransformPoint(local);
      std::string what = std::string(c.name) + " point " + std::to_string(local.x) + "," + std::to_string(local.y);
      Vector3 s = cam->WorldToScreenPoint(p);
      EXPECT_NEAR(s.z, local.z, 1e-3f) << what << ": z is the distance along the view";
      ExpectNear(cam->ScreenToWorldPoint(s), p, 2e-3f, what + " via screen");
      Vector3 v = cam->WorldToViewportPoint(p);
      ExpectNear(cam->ViewportToWorldPoint(v), p, 2e-3f, what + " via viewport");
      ExpectNear(cam->ScreenToViewportPoint(s), v, 1e-4f, what + " screen to viewport");
      ExpectNear(cam->ViewportToScreenPoint(v), s, 1e-2f, what + " viewport to screen");
    }
  }
}

TEST_F(CameraConversions, AgreesWithTheProjectionTheRendererUses) {
  for (const CameraCase& c : kCameras) {
    Camera* cam = Make(c);
    Matrix4x4 vp = cam->viewProjectionMatrix();
    for (Vector3 local : kPoints) {
      Vector3 p = cam->transform()->TransformPoint(local);
      Vector4 clip = vp * Vector4(p, 1.0f);
      Vector3 ndc = Vector3(clip) / clip.w;
      Vector3 v = cam->WorldToViewportPoint(p);
      EXPECT_NEAR(v.x, ndc.x * 0.5f + 0.5f, 1e-4f) << c.name;
      EXPECT_NEAR(v.y, ndc.y * 0.5f + 0.5f, 1e-4f) << c.name;
      // In front of the near plane and behind the far plane: inside the depth range.
      EXPECT_GT(ndc.z, -1.0f) << c.name;
      EXPECT_LT(ndc.z, 1.0f) << c.name;
    }
  }
}

TEST_F(CameraConversions, KnownPointsAndHandedness) {
  Camera* cam = Make(kCameras[0]);  // at the origin looking along +Z, fov 60
  ExpectNear(cam->WorldToViewportPoint({0, 0, 10}), {0.5f, 0.5f, 10}, 1e-5f, "centre");
  float top = 10 * std::tan(30 * Mathf::Deg2Rad);
  ExpectNear(cam->WorldToViewportPoint({0, top, 10}), {0.5f, 1.0f, 10}, 1e-5f, "top edge");
  float right = top * 1080.0f / 1920.0f;
  ExpectNear(cam->WorldToScreenPoint({right, 0, 10}), {1080, 960, 10}, 1e-2f, "right edge");
  // +X is to the right of the screen and +Y up: the origin of screen points is the bottom left.
  EXPECT_GT(cam->WorldToScreenPoint({1, 0, 10}).x, 540);
  EXPECT_LT(cam->WorldToScreenPoint({0, -1, 10}).y, 960);
  // Behind the camera reads as a negative distance.
  EXPECT_LT(cam->WorldToViewportPoint({0, 0, -5}).z, 0);
}

TEST_F(CameraConversions, ViewportRectMapsToItsPixels) {
  Camera* cam = Make(kCameras[2]);  // rect x 0.5, y 0.25, half size
  Rect pr = cam->pixelRect();
  EXPECT_FLOAT_EQ(pr.x, 540);
  EXPECT_FLOAT_EQ(pr.y, 480);
  EXPECT_FLOAT_EQ(pr.width, 540);
  EXPECT_FLOAT_EQ(pr.height, 960);
  EXPECT_FLOAT_EQ(cam->aspect(), 540.0f / 960.0f);
  ExpectNear(cam->ViewportToScreenPoint({0, 0, 1}), {540, 480, 1}, 1e-4f, "viewport origin");
  ExpectNear(cam->ScreenToViewportPoint({810, 960, 3}), {0.5f, 0.5f, 3}, 1e-4f, "viewport centre");
  // A rectangle partly off the screen is clipped to the screen, as drawn.
  cam->rect = Rect(0.75f, -0.5f, 0.5f, 1.0f);
  pr = cam->pixelRect();
  EXPECT_FLOAT_EQ(pr.x, 810);
  EXPECT_FLOAT_EQ(pr.y, 0);
  EXPECT_FLOAT_EQ(pr.width, 270);
  EXPECT_FLOAT_EQ(pr.height, 960);
}

TEST_F(CameraConversions, ScreenPointRays) {
  for (const CameraCase& c : kCameras) {
    Camera* cam = Make(c);
    for (Vector3 s : {Vector3(540, 960, 0), Vector3(100, 1800, 0), Vector3(1000, 30, 0)}) {
      Ray r = cam->ScreenPointToRay(s);
      EXPECT_NEAR(glm::length(r.direction), 1.0f, 1e-5f) << c.name;
      // Starts on the near plane, under the screen point.
      ExpectNear(r.origin, cam->ScreenToWorldPoint({s.x, s.y, cam->nearClipPlane}), 1e-3f, c.name);
      // Passes under the same screen point at every depth.
      Vector3 far = cam->ScreenToWorldPoint({s.x, s.y, 25});
      float along = glm::dot(far - r.origin, r.direction);
      ExpectNear(r.GetPoint(along), far, 2e-3f, std::string(c.name) + " far point on the ray");
      if (c.orthographic) ExpectNear(r.direction, cam->transform()->forward(), 1e-5f, "parallel rays");
    }
  }
}

TEST_F(CameraConversions, MainIsTheFirstEnabledTaggedCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* ui = Make(kCameras[0]);
  ui->gameObject()->setTag("UICamera");
  Camera* a = Make(kCameras[1]);
  a->gameObject()->setTag("MainCamera");
  Camera* b = Make(kCameras[2]);
  b->gameObject()->setTag("MainCamera");
  EXPECT_EQ(Camera::main(), a);
  a->setEnabled(false);
  EXPECT_EQ(Camera::main(), b);
  b->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCamerasCount(), 1);
  a->setEnabled(true);
  EXPECT_EQ(Camera::main(), a);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{ui, a}));
}

}  // namespace
}  // namespace eng
