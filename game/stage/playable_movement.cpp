/*
 * Moves the character and turns its view, with a wind effect held at the camera. The segment
 * routines write the position over many frames, while Execute, called once a frame, compares that
 * position with the last one to steer the view and decide whether the wind blows. SetUp must run
 * first, since it stores the starting position and rotation for that comparison and lifts the
 * clear flag that ends LerpMovement.
 */
#include "game/stage/playable_movement.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/frame/routine/co.h"
#include "game/stage/cleaner.h"
#include "game/stage/slow_particle.h"
#include "game/stage/stage_services.h"

namespace Orvane {

ENG_REGISTER(PlayableMovement)

namespace {
// For a unit quaternion this is the squared sine of half the turn angle: a 60 degree turn gives
// 0.5 squared, or 0.25. It compares turn sizes without any trigonometry.
float VectorPartSq(const eng::Quaternion& q) { return q.x * q.x + q.y * q.y + q.z * q.z; }
}  // namespace

void PlayableMovement::Awake() {
  if (!_self_rb) _self_rb = GetComponent<eng::Rigidbody>();
  if (!_ctrl_trans) _ctrl_trans = transform();
}

eng::Transform* PlayableMovement::_Ctrl() const {
  eng::Transform* t = _ctrl_trans.get();
  return t ? t : transform();
}

SlowParticle* PlayableMovement::windEffect() const { return _wind_effect.get(); }

void PlayableMovement::SetUp(const CleanerSetUpInfo*) {
  // The wind and the camera are looked up only while their references are empty, so repeated
  // set-ups reuse the same ones.
  if (!_wind_effect) _wind_effect = StagePool::Rent<SlowParticle>("EffectTrails01");
  if (!_main_camera) _main_camera = StageServices::GetCamera("MainCamera");

  _is_clear = false;
  _is_stop_wind_effect = false;
  _is_playing_finish_game = false;
  SlowScale = 1.0f;

  _prev_pos = _Ctrl()->position();
  if (eng::Transform* look = _look_at_trans.get()) {
    look->localRotation = eng::Quat::identity;
    _prev_rot = look->rotation();
  }
  _look_at_target.reset();
  if (eng::Transform* rot = _rot_trans.get()) rot->localRotation = eng::Quat::identity;

  if (SlowParticle* wind = _wind_effect.get()) {
    CleanerSetUpInfo info;
    if (eng::Camera* cam = _main_camera.get()) info.point = cam->transform();
    Cleaner::instance()->Register(wind, &info);
    Cleaner::instance()->SetUp(wind);
    // The wind stays hidden after set-up until it is played.
    wind->gameObject()->SetActive(false);
  }
}

void PlayableMovement::TearDown() {
  _ClearMovement();
  if (SlowParticle* wind = _wind_effect.get()) Cleaner::instance()->TearDown(wind);
}

void PlayableMovement::_ClearMovement() {
  // A kinematic body is not driven by velocity, so only a dynamic one is halted.
  if (eng::Rigidbody* rb = _self_rb.get(); rb && !rb->isKinematic()) rb->setVelocity(eng::Vec3::zero);
  // LerpMovement sees this flag at its next step and stops where it is; it holds until the next
  // SetUp.
  _is_clear = true;
}

void PlayableMovement::Execute() {
  const eng::Vector3 diff = _Ctrl()->position() - _prev_pos;
  // The view turns before the wind is updated, because the wind check measures this frame's turn
  // against _prev_rot, which is stored only at the end.
  _UpdateRotation(diff);
  _UpdateWindEffect(diff);
  // A full stop also latches the wind off, so it stays off when time moves again until PlayWind is
  // called.
  if (SlowScale <= 0.0f) StopWind(true);
  _prev_pos = _Ctrl()->position();
  if (eng::Transform* look = _look_at_trans.get()) _prev_rot = look->rotation();
}

void PlayableMovement::_UpdateRotation(const eng::Vector3& diff) {
  eng::Transform* look = _look_at_trans.get();
  if (!look) return;
  eng::Quaternion goal = look->rotation();
  // Moves shorter than 0.01 units (0.0001 squared) keep the current rotation as the goal, which
  // also avoids normalizing a zero vector.
  if (glm::dot(diff, diff) > 0.0001f) goal = eng::Quat::LookRotation(eng::Vec3::Normalized(diff));
  // A look target overrides the direction of travel. Once it falls outside the view limit it is
  // dropped for good, and SetLookAtTarget must be called to look at it again. With a limit of 0.2
  // that happens beyond about 78 degrees from world forward. During the finish game the target is
  // ignored but kept.
  if (eng::Transform* target = _look_at_target.get(); target && !_is_playing_finish_game) {
    const eng::Vector3 dir = eng::Vec3::Normalized(target->position() - _Ctrl()->position());
    if (glm::dot(eng::Vec3::forward, dir) >= _fov_threshold) goal = eng::Quat::LookRotation(dir);
    else _look_at_target.reset();
  }
  look->setRotation(eng::Quat::Slerp(look->rotation(), goal, _rot_speed * eng::Time::deltaTime() * SlowScale));
}

void PlayableMovement::_UpdateWindEffect(const eng::Vector3&) {
  SlowParticle* wind = _wind_effect.get();
  if (!wind) return;
  if (eng::Camera* cam = _main_camera.get())
    wind->transform()->SetPositionAndRotation(cam->transform()->position(), cam->transform()->rotation());
  if (_is_stop_wind_effect) return;
  eng::Transform* look = _look_at_trans.get();
  const eng::Quaternion turn = look ? look->rotation() * eng::Quat::Inverse(_prev_rot) : eng::Quat::identity;
  // A sharp turn stops the wind without setting the latch, so it restarts by itself on a later
  // frame with a smaller turn.
  if (VectorPartSq(turn) > _wind_stop_threshold * _wind_stop_threshold) wind->Stop(false, false);
  else if (!wind->IsPlaying()) Co::Run(wind->PlayWhileEnd(-1.0f, false));
}

void PlayableMovement::PlayWind() {
  if (SlowParticle* wind = _wind_effect.get()) Co::Run(wind->PlayWhileEnd(-1.0f, false));
  _is_stop_wind_effect = false;
}

void PlayableMovement::StopWind(bool is_deactivate) {
  if (SlowParticle* wind = _wind_effect.get()) wind->Stop(is_deactivate, false);
  _is_stop_wind_effect = true;
}

Routine PlayableMovement::LerpMovement(eng::Vector3 to, float duration, std::optional<eng::AnimationCurve> curve) {
  const eng::Vector3 from = _Ctrl()->position();
  for (float t = 0.0f;; t += eng::Time::deltaTime() * SlowScale) {
    // The arrival test comes before the division, so a zero duration jumps straight to the end
    // point. It also places the character exactly on the target, whatever the last frame's
    // overshoot.
    if (t >= duration) {
      _Ctrl()->setPosition(to);
      co_return;
    }
    if (_is_clear) co_return;
    float factor = t / duration;
    if (curve) factor = curve->Evaluate(factor);
    _Ctrl()->setPosition(eng::Vec3::Lerp(from, to, factor));
    co_yield nullptr;
  }
}

Routine PlayableMovement::ParabolaMovement(eng::Vector3 to, float gravity, float duration) {
  const eng::Vector3 from = _Ctrl()->position();
  const float dy = to.y - from.y;
  // The launch speed that lands on `to` exactly at `duration`.
  const float vn = duration > 0.0f ? (dy + duration * (gravity * -0.5f * duration)) / duration : 0.0f;
  for (float t = 0.0f;; t += eng::Time::deltaTime() * SlowScale) {
    if (t >= duration) {
      _Ctrl()->setPosition(to);
      co_return;
    }
    const float k = t / duration;
    eng::Vector3 p = eng::Vec3::Lerp(from, to, k);
    // Height follows launch speed and gravity, while x and z move evenly. With equal heights,
    // gravity -10 and duration 1, the launch speed is 5: at 0.5 s the rise is 2.5 - 1.25 = 1.25,
    // and at 1 s it is back to 0.
    p.y = from.y + vn * t + 0.5f * gravity * t * t;
    _Ctrl()->setPosition(p);
    co_yield nullptr;
  }
}

Routine PlayableMovement::SlerpRotate(eng::Quaternion target, float duration) {
  eng::Transform* rot = _rot_trans.get();
  if (!rot) co_return;
  const eng::Quaternion begin = rot->localRotation;
  // Turns under roughly 3.6 degrees are skipped, and the rotation is then left as it is, not set
  // to the target.
  if (VectorPartSq(target * eng::Quat::Inverse(begin)) < 0.001f) co_return;
  for (float t = 0.0f;; t += eng::Time::deltaTime() * SlowScale) {
    // Fetched again on each pass, as the transform may be destroyed between frames.
    rot = _rot_trans.get();
    if (!rot) co_return;
    if (t >= duration) {
      rot->localRotation = target;
      co_return;
    }
    rot->localRotation = eng::Quat::Slerp(begin, target, t / duration);
    co_yield nullptr;
  }
}

Routine PlayableMovement::ResetLookAt(float duration) {
  _look_at_target.reset();
  eng::Transform* look = _look_at_trans.get();
  if (!look) co_return;
  const eng::Quaternion from = look->rotation();
  // Unlike the other timed motions here, this one leaves out SlowScale, so the view still returns
  // when the scale is zero.
  for (float t = 0.0f;; t += eng::Time::deltaTime()) {
    look = _look_at_trans.get();
    if (!look) co_return;
    if (t >= duration) {
      look->setRotation(eng::Quat::identity);
      co_return;
    }
    look->setRotation(eng::Quat::Slerp(from, eng::Quat::identity, t / duration));
    co_yield nullptr;
  }
}

void PlayableMovement::UpdateFollowTarget(const eng::Transform* target, float speed, eAxis update_axis) {
  if (!target) return;
  eng::Transform* ctrl = _Ctrl();
  const eng::Vector3 cur = ctrl->position();
  // Covers a share of the remaining gap per call: at speed 5 and a 0.02 s frame, a tenth of it.
  // Only the chosen axes are copied to the result; an axis value not listed moves nothing.
  const eng::Vector3 p = eng::Vec3::Lerp(cur, target->position(), eng::Time::deltaTime() * speed);
  eng::Vector3 out = cur;
  switch (update_axis) {
    case eAxis::X: out.x = p.x; break;
    case eAxis::Y: out.y = p.y; break;
    case eAxis::Z: out.z = p.z; break;
    case eAxis::XY: out.x = p.x; out.y = p.y; break;
    case eAxis::XZ: out.x = p.x; out.z = p.z; break;
    case eAxis::YZ: out.y = p.y; out.z = p.z; break;
    case eAxis::XYZ: out = p; break;
    default: return;
  }
  ctrl->setPosition(out);
}

}  // namespace Orvane
