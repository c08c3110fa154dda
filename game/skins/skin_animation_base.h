#pragma once
// The animation wrapper of the character, the sword and the bosses: states
// by number through the animator's "State", speed through "Speed", and the
// stage's slow motion applied to the speed.
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "game/stage/stage_object_base.h"

namespace Orvane {

class SkinAnimationBase : public StageObjectBase {
  ENG_COMPONENT(SkinAnimationBase, StageObjectBase)
 public:
  // The first animator below when left empty.
  eng::Ref<eng::Animator> _animator;
  ENG_FIELDS(SkinAnimationBase, _animator)

  int32_t State() const { return _current_state; }
  // Jumps to the state `id` (once the state hashes are known).
  void Play(int32_t id);
  void SetState(int32_t id);
  void SetAnimSpeed(float speed);
  // True while the animator is between states, or while it is in state `id`
  // and has not played it through.
  bool IsPlaying(int32_t id);
  // Once per component: the hashes of the state names and of the animator's parameters.
  void _SetUpAnimHashData(const std::vector<std::string_view>& state_names);

  eng::Animator* animator() const { return _animator.get(); }
  void Awake() override;

 protected:
  void _SetUp(const CleanerSetUpInfo* info) override;
  void _Slow(eSlowMode mode) override;
  void _ReleaseSlow() override;

  std::vector<int32_t> _state_hashs;
  std::vector<int32_t> _params;
  int32_t _current_state = 0;
};

}  // namespace Orvane
