#pragma once
// A stage that ends in a boss fight: the camera flies to the boss, which
// readies and fires its gun with the stage frozen, then the run goes on
// until the character meets the boss; the wave that holds the fight is
// cleared only once the boss is cut apart, and then the pieces are blown away.
// Whichever wave is current counts the fight; when that was one ahead of the
// boss's own, the boss's wave is through once its turn comes.
#include "game/opponents/boss/boss_core.h"
#include "game/stage/stage_base.h"

namespace Orvane {

class StageBoss : public StageBase {
  ENG_COMPONENT(StageBoss, StageBase)
 public:
  eng::Ref<BossCore> _enemy_boss;
  float _camera_move_duration = 2.5f;
  ENG_FIELDS(StageBoss, _enemy_boss, _camera_move_duration)

  void SetUp() override;
  void TearDown() override;
  Routine Run(bool is_first_level) override;

  BossCore* boss() const { return _enemy_boss.get(); }

 protected:
  Routine _BeginBossReaction();
  void _Execute() override;
  Routine _WaveClear() override;
  // The wave `wave` is the one the boss is fought in.
  bool _HoldsBoss(const StageWave* wave) const;
  Routine _PlayDefeatSound();

 private:
  // The boss has fallen and its finale has played.
  bool _is_boss_finished = false;
};

}  // namespace Orvane
