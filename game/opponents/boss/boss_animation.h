#pragma once
// The boss's animation: the twelve named states of its animator. Variants
// may write state numbers beyond them (the duel's attack is 12).
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/skins/skin_animation_base.h"

namespace Orvane {

class BossAnimation : public SkinAnimationBase {
  ENG_COMPONENT(BossAnimation, SkinAnimationBase)
 public:
  enum class eState : int32_t {
    Idle = 0,
    Ready = 1,
    Shoot = 2,
    Falter = 3,
    Run = 4,
    AttackSwordRight = 5,
    AttackSwordRightPattern01 = 6,
    AttackSwordRightPattern02 = 7,
    AttackSwordLeft = 8,
    Cutin00 = 9,
    Cutin01 = 10,
    AttackStab = 11,
    Max = 12
  };
  // Full paths, indexed by eState.
  static const std::vector<std::string_view>& STATE_NAMES();

  void SetState(eState state) { SkinAnimationBase::SetState(int32_t(state)); }
  using SkinAnimationBase::SetState;
  void Play(eState state) { SkinAnimationBase::Play(int32_t(state)); }
  using SkinAnimationBase::Play;
  bool IsPlaying(eState state) { return SkinAnimationBase::IsPlaying(int32_t(state)); }
  using SkinAnimationBase::IsPlaying;

 protected:
  void _SetUp(const CleanerSetUpInfo* info) override;
};

}  // namespace Orvane
