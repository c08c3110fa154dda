/*
 * Drives an Animator by state number, the number being an index into the hashed state names.
 * SetState sets a parameter, Play goes straight to a state, and slowing feeds _slow_scale into the
 * speed. Without an animator these do nothing.
 */
#include "game/skins/skin_animation_base.h"

#include "engine/core/game_object.h"

namespace Orvane {

ENG_REGISTER(SkinAnimationBase)

void SkinAnimationBase::Awake() {
  if (!_animator) _animator = GetComponentInChildren<eng::Animator>(true);
  StageObjectBase::Awake();
}

void SkinAnimationBase::_SetUp(const CleanerSetUpInfo* info) {
  StageObjectBase::_SetUp(info);
  SetAnimSpeed(1.0f);
  SetState(0);
}

void SkinAnimationBase::_SetUpAnimHashData(const std::vector<std::string_view>& state_names) {
  // A repeated set-up keeps the first hashes; adding them again would double both lists.
  if (!_state_hashs.empty()) return;
  for (std::string_view name : state_names) _state_hashs.push_back(eng::Animator::StringToHash(name));
  if (eng::Animator* a = _animator.get())
    for (const auto& p : a->parameters()) _params.push_back(p.nameHash);
}

void SkinAnimationBase::SetState(int32_t id) {
  if (eng::Animator* a = _animator.get()) {
    a->SetInteger("State", id);
    _current_state = id;
  }
}

void SkinAnimationBase::SetAnimSpeed(float speed) {
  if (eng::Animator* a = _animator.get()) a->SetFloat("Speed", speed);
}

void SkinAnimationBase::Play(int32_t id) {
  eng::Animator* a = _animator.get();
  if (!a || id < 0 || size_t(id) >= _state_hashs.size()) return;
  a->Play(_state_hashs[size_t(id)]);
}

bool SkinAnimationBase::IsPlaying(int32_t id) {
  eng::Animator* a = _animator.get();
  if (!a || _state_hashs.empty() || id < 0 || size_t(id) >= _state_hashs.size()) return false;
  // During a transition any valid id counts as playing.
  if (a->IsInTransition(0)) return true;
  const eng::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
  // Time 1.0 is one full pass, so a state at 1.2 no longer counts.
  return info.fullPathHash == _state_hashs[size_t(id)] && info.normalizedTime < 1.0f;
}

void SkinAnimationBase::_Slow(eSlowMode mode) {
  // The base goes first, so that _slow_scale is read after it has run.
  StageObjectBase::_Slow(mode);
  SetAnimSpeed(_slow_scale);
}

void SkinAnimationBase::_ReleaseSlow() {
  StageObjectBase::_ReleaseSlow();
  SetAnimSpeed(_slow_scale);
}

}  // namespace Orvane
