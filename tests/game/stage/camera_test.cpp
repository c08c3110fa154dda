// The gameplay camera: shakes, the neck turn, the skin-list view.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "game/frame/routine/co.h"
#include "game/stage/camera_shaker.h"
#include "game/stage/cleaner.h"
#include "game/stage/main_camera_controller.h"
#include "game/stage/shaker.h"
#include "tests/game/stage/stage_test_util.h"

namespace Orvane::stagetest {
namespace {

// The rig carries the neck and the neck carries the camera. Turns rotate the neck while shakes
// move the camera's local position, so the two can run together without overwriting each other.
class Camera : public StageWorld {
 protected:
  Camera() {
    eng::GameObject* rigObject = eng::GameObject::Create("CameraRig");
    neck = eng::GameObject::Create("Neck")->transform();
    neck->SetParent(rigObject->transform(), false);
    eng::GameObject* cam = eng::GameObject::Create("MainCamera");
    cam->transform()->SetParent(neck, false);
    cam->transform()->localPosition = {0, 2, -3};
    camera = cam->AddComponent<eng::Camera>();
    shaker = cam->AddComponent<CameraShaker>();
    rig = rigObject->AddComponent<MainCameraController>();
    rig->_neck = neck;
    rig->_shaker = shaker;
    rig->_skin_select_rot = {0, 40, 0};
    // A straight curve makes the turn proportional to time, which the angles expected below rely
    // on.
    rig->_neck_rot_anim_curve = eng::AnimationCurve::Linear(0, 0, 1, 1);
    Cleaner::instance()->SetUp(rig);
  }
  eng::Transform* neck;
  eng::Camera* camera;
  CameraShaker* shaker;
  MainCameraController* rig;
};

TEST_F(Camera, OverlappingShakesJitterAroundTheFirstRestAndTheLastEndRestores) {
  const eng::Vector3 rest = shaker->transform()->localPosition;
  shaker->Shake(0.5f, 0.1f);
  Frames(1, 0.02f);
  shaker->Shake(0.5f, 0.2f);
  // With the frame before the second shake these six reach 0.14 s, past the first shake's 0.1 s
  // but inside the second one's 0.2 s. Had the second taken the jittered position as its rest, the
  // camera would end up displaced.
  for (int i = 0; i < 6; ++i) {
    Frames(1, 0.02f);
    const eng::Vector3 p = shaker->transform()->localPosition;
    EXPECT_LE(std::fabs(p.x - rest.x), 0.5f + 1e-5f) << "around the rest from before the first";
    EXPECT_FLOAT_EQ(p.z, rest.z) << "z untouched";
    EXPECT_EQ(shaker->beginPos(), rest);
  }
  EXPECT_TRUE(shaker->isShake()) << "past the first one's end the later one keeps jittering";
  Frames(10, 0.02f);
  EXPECT_FALSE(shaker->isShake());
  EXPECT_EQ(shaker->transform()->localPosition, rest);
}

TEST_F(Camera, NeckTurnRunsItsLastStepAtItsDurationThenSetsTheEnd) {
  neck->localRotation = eng::Quat::Euler(0, 90, 0);
  std::vector<float> angles;
  Routine r = Co::Run(rig->_SlerpRot(eng::Ref<eng::Transform>(neck), eng::Quat::identity));
  for (int i = 0; i < 10 && Co::IsRun(r); ++i) {
    Frames(1, 0.125f);
    // DeltaAngle brings the angle into the range around zero, so a tiny overshoot reads as just
    // below 0 and not as nearly 360.
    angles.push_back(eng::Mathf::DeltaAngle(0, neck->localEulerAngles().y));
  }
  EXPECT_FALSE(Co::IsRun(r));
  // Steps at t = 0, 0.125, ... 0.5 (t <= duration), then the end rotation;
  // the list starts ticking the routine one frame after it was started.
  while (!angles.empty() && angles.front() > 89.0f) angles.erase(angles.begin());
  ASSERT_GE(angles.size(), 4u);
  EXPECT_NEAR(angles[0], 67.5f, 0.5f);
  EXPECT_NEAR(angles[1], 45.0f, 0.5f);
  EXPECT_NEAR(angles[2], 22.5f, 0.5f);
  EXPECT_NEAR(angles[3], 0.0f, 1e-3f) << "the step at exactly the duration";
  // Four moving steps, and at most one more frame for setting the end rotation.
  EXPECT_LE(angles.size(), 5u);
}

TEST_F(Camera, SkinListViewOpenedAndAtOnceClosedComesBack) {
  // False opens the view and true closes it.
  rig->SkinListCamera(false);
  // Two frames leave the opening turn unfinished, so the close has to take over from a transition
  // still running.
  Frames(2);
  rig->SkinListCamera(true);
  Frames(60);
  EXPECT_FALSE(Co::IsRun(rig->menuTransition()));
  EXPECT_NEAR(eng::Quat::Angle(neck->localRotation, eng::Quat::identity), 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 80.0f) << "sized back to the default view";
}

TEST_F(Camera, SkinListViewTurnsTheNeckAndZooms) {
  rig->SkinListCamera(false);
  Frames(60);
  EXPECT_NEAR(neck->localEulerAngles().y, 40.0f, 0.01f);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
}

TEST_F(Camera, ParentKeepsTheWorldPlacementAndResetTransformClearsTheNeck) {
  eng::Transform* point = eng::GameObject::Create("CameraPoint")->transform();
  point->setPosition({0, 1.5f, 4});
  // The rig stands exactly where the point does, so keeping its world placement must give a local
  // position of zero. Moving the point to z = 10 then carries the rig along.
  rig->transform()->setPosition({0, 1.5f, 4});
  rig->SetCameraParent(point);
  EXPECT_EQ(rig->transform()->localPosition, eng::Vector3(0, 0, 0));
  point->setPosition({0, 1.5f, 10});
  EXPECT_EQ(rig->transform()->position(), eng::Vector3(0, 1.5f, 10));
  neck->localPosition = {1, 2, 3};
  // This clears the neck's offset only; the rig stays attached until it is given a null parent.
  rig->ResetTransform();
  EXPECT_EQ(neck->localPosition, eng::Vector3(0, 0, 0));
  rig->SetCameraParent(nullptr);
  EXPECT_EQ(rig->transform()->parent(), nullptr);
}

TEST_F(Camera, SlowMotionDoesNotReachTheCamera) {
  const float fov = camera->fieldOfView;
  rig->Slow(eSlowMode::Fever);
  rig->ReleaseSlow();
  EXPECT_FLOAT_EQ(camera->fieldOfView, fov);
}

TEST_F(Camera, OneShotShakerSwitchesItselfOffAtItsRestPosition) {
  eng::GameObject* g = eng::GameObject::Create("Sign");
  g->transform()->localPosition = {2, 0, 0};
  // The object is inactive while the shaker is added, so magnitude and duration are set before it
  // is enabled and starts to shake.
  g->SetActive(false);
  auto* s = g->AddComponent<Shaker>();
  s->_magnitude = {0.1f, 0.1f, 0.1f};
  s->_duration = 0.1f;
  g->SetActive(true);
  Frames(2, 0.02f);
  EXPECT_NE(g->transform()->localPosition, eng::Vector3(2, 0, 0));
  // Twelve frames of 0.02 s make 0.24 s in all, well past the 0.1 s duration. The component then
  // disables itself, and the object is back at its rest position.
  Frames(10, 0.02f);
  EXPECT_FALSE(s->enabled());
  EXPECT_EQ(g->transform()->localPosition, eng::Vector3(2, 0, 0));
}

}  // namespace
}  // namespace Orvane::stagetest
