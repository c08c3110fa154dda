#pragma once
// The key bullet: cut, it adds one chest key to the in-game display's count.
#include "engine/core/component.h"
#include "game/stage/gimmick.h"

namespace Orvane {

class GimmickChestKey : public eng::Component, public IGimmick {
  ENG_COMPONENT(GimmickChestKey, eng::Component)
 public:
  eGimmickKind GimmickKind() const override { return eGimmickKind::ChestKey; }
  bool CanSlash(GimmickConditionsInfo&) override { return true; }
  Routine GimmickReaction() override;
  bool ReceivesUpdates() const override { return false; }
};

}  // namespace Orvane
