/*
 * Hands the skin animation base the boss's animator state paths so that it can prepare their hash
 * data.
 */
#include "game/opponents/boss/boss_animation.h"

namespace Orvane {

ENG_REGISTER(BossAnimation)

const std::vector<std::string_view>& BossAnimation::STATE_NAMES() {
  // The order must match eState, since callers pass state numbers: entry 5 is AttackSwordRight and
  // entry 8 AttackSwordLeft.
  static const std::vector<std::string_view> names = {
      "Base Layer.Idle",
      "Base Layer.Ready",
      "Base Layer.Shoot",
      "Base Layer.Falter",
      "Base Layer.Run",
      "Base Layer.AttackSwordRight",
      "Base Layer.AttackSwordRightPattern01",
      "Base Layer.AttackSwordRightPattern02",
      "Base Layer.AttackSwordLeft",
      "Base Layer.Cutin00",
      "Base Layer.Cutin01",
      "Base Layer.AttackStab",
  };
  return names;
}

void BossAnimation::_SetUp(const CleanerSetUpInfo* info) {
  SkinAnimationBase::_SetUp(info);
  _SetUpAnimHashData(STATE_NAMES());
}

}  // namespace Orvane
