#pragma once
// A boss stage played headless: the real character with the real slasher and
// mesh slicer runs a straight path at the boss, and a bot answers the fight
// as a player would: it strokes across whatever weapon may be cut, taps
// through a duel, and then strokes across the body and its pieces.
#include <functional>
#include <map>

#include "engine/core/camera.h"
#include "game/opponents/boss/stage_boss.h"
#include "tests/game/opponents/boss/boss_world.h"

namespace Orvane::bosstest {

class BossStageWorld : public BossWorld {
 protected:
  BossStageWorld();

  // The stage: a straight run to z = 30 with the goal there, one wave that
  // holds the fight, the boss at z = 14 facing the run. The controller
  // "Boss" + kind and the model must be in the pool.
  StageBoss* Build(eBossKind kind = eBossKind::Normal, BossCore::eWeaponKind weapon = BossCore::eWeaponKind::Sword);
  // The boss stage of the stage table's row `index` as generated, with every
  // pool of the generated list, its world's bullets and the real camera rig;
  // nullptr (with a failure) when the content is not all there.
  StageBoss* LoadGenerated(int index);
  static bool HasGeneratedStages();

  // What a fight came to.
  struct Outcome {
    bool sawWeaponMode = false;
    bool sawBossMode = false;
    // The boss fell while its wave was still the current one.
    bool deadBeforeClear = false;
    bool runEnded = false;
    int strokes = 0;
    int taps = 0;
  };
  // Starts the stage and lets the bot fight until the run ends or
  // `max_frames` have passed.
  Outcome Fight(StageBoss* stage, int max_frames = 9000);

  eng::Vector2 Screen(eng::Vector3 world) const;
  // What the bot strokes at now: a weapon that may be cut, or the biggest
  // piece of the boss once it falters; nullptr when there is none.
  eng::Collider* Target() const;
  // True while a duel gauge waits for taps.
  bool DuelRunning() const;
  // A stroke across `target`'s middle over three frames, turned a little
  // each time so that the cuts do not all lie in one plane.
  void Stroke(eng::Collider* target);
  // A press and release in the middle of the screen.
  void Tap();

  eng::Camera* camera = nullptr;
  int strokes = 0;
  // Strokes made at each target.
  std::map<const eng::Collider*, int> tries;
  // The boss takes the pooled screen gauges instead of the world's.
  bool sharedGauges = false;
  // Waves ahead of the boss's own: the first is still current when the boss
  // strikes and counts the fight's cuts, the others ask for none.
  int wavesBeforeTheFight = 0;
  // How far a stroke reaches each side of its target's middle, in metres: a
  // longer one moves further between its frames, as a quick flick does.
  float strokeReach = 1.2f;
  // Called once per frame of a fight, before the bot's move.
  std::function<void()> onFightFrame;
};

}  // namespace Orvane::bosstest
