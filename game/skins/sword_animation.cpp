/*
 * Supplies the sword's animator state names to the shared animation base, which hashes them during
 * set-up after its own set-up has run.
 */
#include "game/skins/sword_animation.h"

namespace Orvane {

ENG_REGISTER(SwordAnimation)

const std::vector<std::string_view>& SwordAnimation::STATE_NAMES() {
  // The order must follow eState, whose values 0 to 2 are the positions in this list; None is -1
  // and has no name.
  static const std::vector<std::string_view> names = {"Base Sword Layer.Idle", "Base Sword Layer.DrawnSword",
                                                      "Base Sword Layer.PutSword"};
  return names;
}

void SwordAnimation::_SetUp(const CleanerSetUpInfo* info) {
  SkinAnimationBase::_SetUp(info);
  _SetUpAnimHashData(STATE_NAMES());
}

}  // namespace Orvane
