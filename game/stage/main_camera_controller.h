#pragma once
// The rig of the gameplay camera. Between stages it shows the title and menu
// views and the skin-list view; during a stage it rides on the character's
// camera point. It plays its tween groups "in", "in_loop", "in_camera",
// "skin_select" and "BossFight", turns the neck pivot, sizes the view
// through the camera scaler, shakes, and plays the death clip
// "DeadAnimation_01". Slow motion does not reach it.
#include "engine/anim/animation.h"
#include "engine/anim/animation_curve.h"
#include "engine/core/camera.h"
#include "game/frame/routine/routine.h"
#include "game/frame/singleton_component.h"
#include "game/frame/util/param_transform.h"
#include "game/stage/camera_shaker.h"
#include "game/stage/cleanable.h"
#include "game/stage/slowable.h"
#include "game/ui/menu/skin_list_camera.h"
#include "game/ui/tween/tween.h"
#include "game/ui/tween/tween_position.h"
#include "game/ui/widgets/camera_scaler.h"

namespace Orvane {

class MainCameraController : public SingletonComponent<MainCameraController>,
                             public ICleanable,
                             public ISlowable,
                             public ISkinListCamera {
  ENG_COMPONENT(MainCameraController, SingletonComponent<MainCameraController>)
 public:
  enum class eDeadAnimationType : int32_t { Left = 0, Right = 1 };
  static constexpr const char* kDeadClip = "DeadAnimation_01";

  struct BeginLevelTweenInfo {
    eng::Ref<Tween_Position> rootPos;
    eng::Ref<Tween_Position> mainPos;
    ENG_FIELDS(BeginLevelTweenInfo, rootPos, mainPos)
  };

  BeginLevelTweenInfo _begin_level_tween;
  eng::Ref<eng::Animation> _camera_animation;
  eng::Ref<eng::Transform> _neck;
  eng::Ref<CameraShaker> _shaker;
  float _neck_rot_duration = 0.5f;
  eng::AnimationCurve _neck_rot_anim_curve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
  eng::Ref<CameraScaler> _scaler;
  eng::Vector3 _skin_select_rot{0, 0, 0};
  float _default_fov = 80.0f;
  float _zoom_fov = 60.0f;
  ENG_FIELDS(MainCameraController, _begin_level_tween, _camera_animation, _neck, _shaker, _neck_rot_duration,
             _neck_rot_anim_curve, _scaler, _skin_select_rot, _default_fov, _zoom_fov)

  // ICleanable: back to the title pose with the idle sway playing.
  void SetUp(const CleanerSetUpInfo* info) override;
  void TearDown() override {}
  // The camera is never slowed.
  void Slow(eSlowMode) override {}
  void ReleaseSlow() override {}

  // Re-parents the rig keeping its world placement; nullptr detaches it.
  void SetCameraParent(eng::Transform* parent);
  Routine ResetInTween();
  Routine PlayEndLevelTween();
  Routine CameraIn(bool is_reverse);
  Routine LerpCameraScale(float value, float duration);
  Routine _CameraZoom(float to, float time);
  void SkinListCamera(bool is_reverse) override;
  void FixedCamera(const ParamTransform& look_at_point);
  void TweenBossFight(bool is_reverse);
  Routine BeginLevelMove(eng::Vector3 to, bool is_reverse, float duration);
  Routine BeginLevelMoveBack(eng::Vector3 to);
  Routine ProdDeadAnimation(eDeadAnimationType animation_type);
  void ResetTransform();
  void Shake(float magnitude, float duration);

  // Turns `target`'s local rotation to `to` along the neck's easing curve.
  Routine _SlerpRot(eng::Ref<eng::Transform> target, eng::Quaternion to);

  eng::Camera* mainCamera() const { return _main_camera.get(); }
  const TweenArray& tweens() const { return _tweens; }
  const Routine& menuTransition() const { return _menu_transition_co; }

  void OnDestroy() override;
  bool ReceivesUpdates() const override { return false; }

 protected:
  void OnAwake() override;

 private:
  Routine _SkinListTransition(bool is_reverse);
  // The view size: through the camera scaler, else the main camera's field of view.
  float _ViewSize() const;
  void _SetViewSize(float size);

  eng::Ref<eng::Camera> _main_camera;
  TweenArray _tweens;
  Routine _menu_transition_co;
};

}  // namespace Orvane
