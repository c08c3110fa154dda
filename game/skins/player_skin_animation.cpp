/*
 * Gives the shared animation base this model's state names at set-up, after the base's own.
 */
#include "game/skins/player_skin_animation.h"

namespace Orvane {

ENG_REGISTER(PlayerSkinAnimation)

const std::vector<std::string_view>& PlayerSkinAnimation::STATE_NAMES() {
  // The order must match eState, whose numbers index this list: Idle00 is 2.
  static const std::vector<std::string_view> names = {"Base Layer.SwordReady", "Base Layer.Pose00",
                                                      "Base Layer.Idle00", "Base Layer.Idle01"};
  return names;
}

void PlayerSkinAnimation::_SetUp(const CleanerSetUpInfo* info) {
  SkinAnimationBase::_SetUp(info);
  _SetUpAnimHashData(STATE_NAMES());
}

}  // namespace Orvane
