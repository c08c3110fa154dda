#pragma once
// An enemy's shuriken: it cannot be cut, but a stroke on it sends it back
// to the figure that threw it, which it cuts on arrival.
#include "engine/core/component.h"
#include "game/cutting/cutting_hooks.h"
#include "game/cutting/slashable_object.h"
#include "game/cutting/slasher.h"
#include "game/stage/gimmick.h"

namespace Orvane {

class GimmickShuriken : public eng::Component, public IGimmick, public IShurikenGimmick {
  ENG_COMPONENT(GimmickShuriken, eng::Component)
 public:
  // Aimed this much above the figure's feet.
  static constexpr float kTargetHeight = 0.7f;

  float _speed = 1.0f;
  eng::Ref<SlashableObject> _human;
  eng::Ref<Slasher> _slasher;
  ENG_FIELDS(GimmickShuriken, _speed, _human, _slasher)

  // The gun gives the thrower, the slash resolution the slasher that hit it;
  // an empty argument keeps what was given before.
  void SetUp(Slasher* slasher, SlashableObject* human) override;

  eGimmickKind GimmickKind() const override { return eGimmickKind::Shuriken; }
  bool CanSlash(GimmickConditionsInfo&) override { return false; }
  Routine GimmickReaction() override;
  bool ReceivesUpdates() const override { return false; }
};

}  // namespace Orvane
