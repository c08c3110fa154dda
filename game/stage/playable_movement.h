#pragma once
// The character's movement along its path: one straight or parabolic
// segment at a time, smooth turns, the view turning toward the direction of
// travel or a look target, and the wind streaming past the camera. Every
// timed motion advances by frame time × SlowScale, so slow motion slows the
// run itself; the character hands its slow scale over before each Execute.
#include <optional>

#include "engine/core/camera.h"
#include "engine/core/component.h"
#include "engine/physics/rigidbody.h"
#include "game/stage/cleanable.h"
#include "game/stage/movable.h"

namespace Orvane {

class SlowParticle;

class PlayableMovement : public eng::Component, public ICleanable, public IMovable {
  ENG_COMPONENT(PlayableMovement, eng::Component)
 public:
  enum class eMoveType : int32_t { Lerp = 0, Parabola = 1 };

  // Turn rate of the view toward its goal, per second.
  float _rot_speed = 3.0f;
  // Least dot product of the world forward and the direction to the look
  // target for the view to keep looking at it.
  float _fov_threshold = 0.2f;
  // Turn per frame above which the wind stops.
  float _wind_stop_threshold = 1.0f;
  eng::Ref<eng::Rigidbody> _self_rb;
  // Moved; the own transform when empty.
  eng::Ref<eng::Transform> _ctrl_trans;
  // Turns toward the direction of travel (the view pivot).
  eng::Ref<eng::Transform> _look_at_trans;
  // Turned by SlerpRotate.
  eng::Ref<eng::Transform> _rot_trans;
  ENG_FIELDS(PlayableMovement, _rot_speed, _fov_threshold, _wind_stop_threshold, _self_rb, _ctrl_trans, _look_at_trans,
             _rot_trans)

  float SlowScale = 1.0f;

  void SetUp(const CleanerSetUpInfo* info) override;
  void TearDown() override;

  // Once per frame, after SlowScale was set.
  void Execute();

  Routine LerpMovement(eng::Vector3 to, float duration, std::optional<eng::AnimationCurve> curve) override;
  Routine ParabolaMovement(eng::Vector3 to, float gravity, float duration) override;
  Routine SlerpRotate(eng::Quaternion target, float duration) override;
  Routine ResetLookAt(float duration) override;
  void UpdateFollowTarget(const eng::Transform* target, float speed, eAxis update_axis) override;
  void Clear() override { _ClearMovement(); }

  void SetFinishGame() { _is_playing_finish_game = true; }
  void SetLookAtTarget(eng::Transform* target) { _look_at_target = eng::Ref<eng::Transform>(target); }
  eng::Transform* lookAtTarget() const { return _look_at_target.get(); }
  void PlayWind();
  void StopWind(bool is_deactivate);
  SlowParticle* windEffect() const;
  bool isClear() const { return _is_clear; }

  void Awake() override;
  bool ReceivesUpdates() const override { return false; }

 private:
  eng::Transform* _Ctrl() const;
  void _ClearMovement();
  void _UpdateRotation(const eng::Vector3& diff);
  void _UpdateWindEffect(const eng::Vector3& diff);

  bool _is_clear = false;
  eng::Vector3 _prev_pos{0, 0, 0};
  eng::Quaternion _prev_rot = eng::Quat::identity;
  eng::Ref<eng::Transform> _look_at_target;
  eng::Ref<SlowParticle> _wind_effect;
  eng::Ref<eng::Camera> _main_camera;
  bool _is_stop_wind_effect = false;
  bool _is_playing_finish_game = false;
};

}  // namespace Orvane
