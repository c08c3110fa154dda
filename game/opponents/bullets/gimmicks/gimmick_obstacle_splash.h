#pragma once
// A paint ball: cutting it is fine, but touching its fuse-like failure part
// throws splashes of paint over the screen (the screen's filter item).
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/screens/item_filter_ui.h"
#include "game/stage/gimmick.h"

namespace Orvane {

class GimmickObstacleSplash : public eng::Component, public IGimmick {
  ENG_COMPONENT(GimmickObstacleSplash, eng::Component)
 public:
  eng::Color _texture_color = eng::Color::white();
  int32_t _max_obstacle_num = 1;
  eng::Ref<Item_FilterUI> _filter_ui;
  ENG_FIELDS(GimmickObstacleSplash, _texture_color, _max_obstacle_num, _filter_ui)

  // Called by the gun as it fires: how many splashes a touch throws.
  void SetUp(int32_t max_obstacle_num);

  eGimmickKind GimmickKind() const override { return eGimmickKind::ObstacleSplash; }
  bool CanSlash(GimmickConditionsInfo&) override { return true; }
  Routine GimmickReaction() override;
  bool ReceivesUpdates() const override { return false; }
};

}  // namespace Orvane
