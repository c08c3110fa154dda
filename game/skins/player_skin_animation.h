#pragma once
// The character model's animation: ready with the sword, a pose, two idles.
#include <string_view>
#include <vector>

#include "game/skins/skin_animation_base.h"

namespace Orvane {

class PlayerSkinAnimation : public SkinAnimationBase {
  ENG_COMPONENT(PlayerSkinAnimation, SkinAnimationBase)
 public:
  enum class eState : int32_t { None = -1, ReadySword = 0, Pose00 = 1, Idle00 = 2, Idle01 = 3 };
  static const std::vector<std::string_view>& STATE_NAMES();

 protected:
  void _SetUp(const CleanerSetUpInfo* info) override;
};

}  // namespace Orvane
