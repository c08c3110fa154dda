/*
 * Drives the stage camera: view size, neck rotation, named tweens and a death clip. SetUp finds
 * the camera and puts the tweens in their starting state; the other methods then start routines
 * that run frame by frame. Several of these start a side routine and wait for just one part, so
 * their end doesn't mean that all motion has ended. Tweens are picked by name from the list
 * gathered in OnAwake, and the "in_loop" tween is paused while the neck is turned for the skin
 * list.
 */
#include "game/stage/main_camera_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/frame/routine/co.h"
#include "game/stage/cleaner.h"
#include "game/stage/slow_objects_holder.h"
#include "game/stage/stage_services.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(MainCameraController)

void MainCameraController::OnAwake() {
  SlowObjectsHolder::instance()->Register(this);
  Cleaner::instance()->Register(this, nullptr);
  _tweens = TweenUtility::GetTweens(transform());
}

void MainCameraController::OnDestroy() {
  // Either registry may be destroyed before this object, so each is asked for only while it is
  // available.
  if (SlowObjectsHolder::IsAvailable()) SlowObjectsHolder::instance()->UnRegister(this);
  if (Cleaner::IsAvailable()) Cleaner::instance()->UnRegister(this);
}

void MainCameraController::SetUp(const CleanerSetUpInfo*) {
  if (!_main_camera) _main_camera = StageServices::GetCamera("MainCamera");
  // Falls back to a camera among the children when the service has none under that name.
  if (!_main_camera) _main_camera = GetComponentInChildren<eng::Camera>(true);
  TweenUtility::Reset(_tweens, "in", true);
  TweenUtility::Reset(_tweens, "skin_select", false);
  TweenUtility::Pause(_tweens);
  // Must follow the pause above, which names no tween and would halt the loop again.
  TweenUtility::PlayForward(_tweens, "in_loop");
  _menu_transition_co.reset();
  _SetViewSize(80.0f);
}

// The scaler takes precedence over the camera here and in _SetViewSize, so a size that is read and
// the size written back refer to the same thing. Without either, the default is returned.
float MainCameraController::_ViewSize() const {
  if (const CameraScaler* s = _scaler.get()) return s->GetSize();
  const eng::Camera* c = _main_camera.get();
  return c ? c->fieldOfView : _default_fov;
}

void MainCameraController::_SetViewSize(float size) {
  if (CameraScaler* s = _scaler.get()) s->SetSize(size);
  else if (eng::Camera* c = _main_camera.get()) c->fieldOfView = size;
}

void MainCameraController::SetCameraParent(eng::Transform* parent) { transform()->SetParent(parent, true); }

// Turns the target from its present local rotation to the given one along the curve. The target is
// tested again after each yield, since it may be destroyed between frames.
Routine MainCameraController::_SlerpRot(eng::Ref<eng::Transform> target, eng::Quaternion to) {
  if (!target) co_return;
  const eng::Quaternion begin = target->localRotation;
  const float duration = _neck_rot_duration;
  for (float t = 0.0f; t <= duration; t += eng::Time::deltaTime()) {
    if (!target) co_return;
    // With a duration of 0 the loop still runs once, at t = 0, and this avoids dividing 0 by 0.
    const float k = duration > 0.0f ? t / duration : 1.0f;
    target->localRotation = eng::Quat::Slerp(begin, to, _neck_rot_anim_curve.Evaluate(k));
    co_yield nullptr;
  }
  // The last step rarely lands on the exact duration, so the final rotation is set outright.
  if (target) target->localRotation = to;
}

Routine MainCameraController::ResetInTween() {
  // The skin-list transition turns the same neck and would compete with the rotation started next.
  Co::End(_menu_transition_co);
  // The handle is kept because the routine waits for the neck alone, not for the reversed tween.
  Routine neck = Co::Run(_SlerpRot(_neck, eng::Quat::identity));
  TweenUtility::PlayReverse(_tweens, "in");
  TweenUtility::Pause(_tweens, "in_loop");
  while (Co::IsRun(neck)) co_yield nullptr;
}

Routine MainCameraController::PlayEndLevelTween() {
  TweenUtility::PlayForward(_tweens, "in_loop");
  // Runs alongside; the routine itself waits for the "in" tween.
  Co::Run(_SlerpRot(eng::Ref<eng::Transform>(transform()), eng::Quat::identity));
  co_yield TweenUtility::PlayWhileEnd(_tweens, "in", false);
}

Routine MainCameraController::CameraIn(bool is_reverse) {
  // The size change takes 0.3 s on its own, whatever the length of the tween awaited below.
  Co::Run(LerpCameraScale(is_reverse ? 60.0f : 80.0f, 0.3f));
  co_yield TweenUtility::PlayWhileEnd(_tweens, "in_camera", is_reverse);
}

// For example, going from 80 to 60 in 0.3 s gives 70 at t = 0.15. A duration of 0 skips the loop,
// and so the division, and sets the value at once.
Routine MainCameraController::LerpCameraScale(float value, float duration) {
  const float from = _ViewSize();
  for (float t = 0.0f; t < duration; t += eng::Time::deltaTime()) {
    _SetViewSize(eng::Mathf::LerpUnclamped(from, value, t / duration));
    co_yield nullptr;
  }
  _SetViewSize(value);
}

// Unlike LerpCameraScale, this writes the camera's field of view directly and passes by the
// scaler. The camera is fetched again each frame because it may go away during the zoom.
Routine MainCameraController::_CameraZoom(float to, float time) {
  eng::Camera* cam = _main_camera.get();
  if (!cam) co_return;
  const float from = cam->fieldOfView;
  for (float t = 0.0f; t < time; t += eng::Time::deltaTime()) {
    if (eng::Camera* c = _main_camera.get()) c->fieldOfView = eng::Mathf::LerpUnclamped(from, to, t / time);
    co_yield nullptr;
  }
  if (eng::Camera* c = _main_camera.get()) c->fieldOfView = to;
}

void MainCameraController::SkinListCamera(bool is_reverse) {
  // Ends the previous transition, so that quick opening and closing doesn't leave two of them
  // turning the neck.
  Co::End(_menu_transition_co);
  _menu_transition_co = Co::Run(_SkinListTransition(is_reverse));
}

Routine MainCameraController::_SkinListTransition(bool is_reverse) {
  Co::Run(TweenUtility::PlayWhileEnd(_tweens, "skin_select", is_reverse));
  Co::Run(LerpCameraScale(is_reverse ? _default_fov : _zoom_fov, _neck_rot_duration));
  if (!is_reverse) {
    // The loop is paused before the neck turns and, on the way back, started again only once the
    // neck is straight.
    TweenUtility::Pause(_tweens, "in_loop");
    co_yield _SlerpRot(_neck, eng::Quat::Euler(_skin_select_rot));
    co_return;
  }
  co_yield _SlerpRot(_neck, eng::Quat::identity);
  TweenUtility::PlayForward(_tweens, "in_loop");
}

void MainCameraController::FixedCamera(const ParamTransform& look_at_point) {
  transform()->setPosition(look_at_point.Pos);
  transform()->setEulerAngles(look_at_point.Rot);
}

void MainCameraController::TweenBossFight(bool is_reverse) {
  TweenUtility::Reset(_tweens, "BossFight", is_reverse);
  if (is_reverse) TweenUtility::PlayReverse(_tweens, "BossFight");
  else TweenUtility::PlayForward(_tweens, "BossFight");
}

Routine MainCameraController::BeginLevelMove(eng::Vector3 to, bool is_reverse, float duration) {
  Tween_Position* root = _begin_level_tween.rootPos.get();
  Tween_Position* main = _begin_level_tween.mainPos.get();
  // The duration and target are written into the tweens before they play and stay there
  // afterwards. Either tween may be missing; the other still runs.
  for (Tween_Position* t : {root, main})
    if (t) t->_duration = duration;
  if (root) root->_to = to;
  for (Tween_Position* t : {root, main})
    if (t) t->Play(is_reverse);
  const TweenArray both{_begin_level_tween.rootPos, _begin_level_tween.mainPos};
  while (Tween::IsPlaying(both)) co_yield nullptr;
}

Routine MainCameraController::BeginLevelMoveBack(eng::Vector3 to) {
  Tween_Position* root = _begin_level_tween.rootPos.get();
  Tween_Position* main = _begin_level_tween.mainPos.get();
  if (root) {
    // Starts from where the camera is now, not from where an earlier move was meant to end.
    root->_from = transform()->position();
    root->_to = to;
  }
  // Swapping the ends lets a forward play retrace the move: 0 to 5 becomes 5 to 0.
  if (main) std::swap(main->_from, main->_to);
  for (Tween_Position* t : {root, main})
    if (t) t->Play(false);
  const TweenArray both{_begin_level_tween.rootPos, _begin_level_tween.mainPos};
  while (Tween::IsPlaying(both)) co_yield nullptr;
}

// The requested type has no effect: the same clip is played for each. If it can't start, the
// routine ends at once, so a caller waiting on it isn't held up.
Routine MainCameraController::ProdDeadAnimation(eDeadAnimationType) {
  eng::Animation* anim = _camera_animation.get();
  if (!anim || !anim->Play(kDeadClip)) co_return;
  while (_camera_animation && _camera_animation->IsPlaying(kDeadClip)) co_yield nullptr;
}

void MainCameraController::ResetTransform() {
  // Clears only the neck's local pose; this object's own transform is left as it is.
  if (eng::Transform* n = _neck.get()) {
    n->localPosition = eng::Vec3::zero;
    n->localRotation = eng::Quat::identity;
  }
}

void MainCameraController::Shake(float magnitude, float duration) {
  if (CameraShaker* s = _shaker.get()) s->Shake(magnitude, duration);
}

}  // namespace Orvane
