#pragma once
// A shield that guards part of a bullet: a stroke on it never cuts (the
// failed-slash effect shows), and it is never defeated. It counts as a defeat
// object, so that it hurts the character as its bullet does, but the slow
// field ignores it.
#include "engine/core/component.h"
#include "game/stage/defeatable.h"
#include "game/stage/gimmick.h"

namespace Orvane {

// The name is kept as content documents spell it.
class GimmickBlocingBarrier : public eng::Component, public IGimmick, public IDefeatable {
  ENG_COMPONENT(GimmickBlocingBarrier, eng::Component)
 public:
  eGimmickKind GimmickKind() const override { return eGimmickKind::BlockingBarrier; }
  bool CanSlash(GimmickConditionsInfo&) override { return false; }
  Routine GimmickReaction() override { co_return; }

  bool IsDefeated() const override { return false; }
  bool IsDefeatObject() const override { return true; }
  bool CanSlash() const override { return true; }
  void SetCanSlash(bool) override {}
  eng::Collider* Collider() const override { return nullptr; }
  void Defeat(const DefeatObjectInfo&) override {}
  void DefeatReaction(const DefeatObjectInfo&) override {}
  void FailureReaction() override {}

  bool ReceivesUpdates() const override { return false; }
};

}  // namespace Orvane
