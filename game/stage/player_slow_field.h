#pragma once
// The trigger volume ahead of the character: the first enemy or bullet of a
// wave to enter it starts the wave's slow motion.
#include "engine/canvas/event.h"
#include "engine/core/component.h"
#include "game/stage/cleanable.h"
#include "game/stage/slowable.h"
#include "game/stage/stage_hud.h"

namespace Orvane {

class PlayerSlowField : public eng::Component, public ICleanable {
  ENG_COMPONENT(PlayerSlowField, eng::Component)
 public:
  // Chance per wave that character skin 26 freezes the wave.
  float _legendSkillTriggerRate = 0.25f;
  ENG_FIELDS(PlayerSlowField, _legendSkillTriggerRate)

  // Raised with the mode the wave's slow motion takes.
  eng::Event<eSlowMode> OnHit;

  void SetUp(const CleanerSetUpInfo* info) override;
  void TearDown() override {}
  // Chooses this wave's mode: Normal, or with `is_reset` false a chance of
  // the legendary freeze.
  void OnUpdateWave(bool is_reset);
  eSlowMode mode() const { return _mode; }

  void OnTriggerEnter(eng::Collider* other) override;
  bool ReceivesUpdates() const override { return false; }

 private:
  eng::Ref<IDamageOverlay> _damage_ui;
  eSlowMode _mode = eSlowMode::Normal;
};

}  // namespace Orvane
