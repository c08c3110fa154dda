#pragma once
// A bullet that must be slashed along the direction marked on it: its own up
// axis, which the gun turns with the bullet's roll. A swipe further off than
// the threshold shows the failed-slash effect and leaves it flying.
#include "engine/core/component.h"
#include "game/stage/gimmick.h"

namespace Orvane {

class GimmickSlashAngle : public eng::Component, public IGimmick {
  ENG_COMPONENT(GimmickSlashAngle, eng::Component)
 public:
  float _threshold_angle = 5.0f;
  ENG_FIELDS(GimmickSlashAngle, _threshold_angle)

  eGimmickKind GimmickKind() const override { return eGimmickKind::SlashAngle; }
  bool CanSlash(GimmickConditionsInfo& info) override;
  Routine GimmickReaction() override { co_return; }
  bool ReceivesUpdates() const override { return false; }
};

}  // namespace Orvane
