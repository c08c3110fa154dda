#pragma once
// The sword shown while it is drawn or put away.
#include <string_view>
#include <vector>

#include "game/skins/skin_animation_base.h"

namespace Orvane {

class SwordAnimation : public SkinAnimationBase {
  ENG_COMPONENT(SwordAnimation, SkinAnimationBase)
 public:
  enum class eState : int32_t { None = -1, Idle = 0, DrawnSword = 1, PutSword = 2 };
  static const std::vector<std::string_view>& STATE_NAMES();

 protected:
  void _SetUp(const CleanerSetUpInfo* info) override;
};

}  // namespace Orvane
