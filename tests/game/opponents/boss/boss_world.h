#pragma once
// The boss tests' world: the cutting world (pool, tables, progress record,
// slicer) with a boss controller of any class, a boss model with gun,
// weapons and an animator, the gauges and the stage row a boss stage reads.
// The pooled objects are made live (inactive) and handed out as they are.
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "game/opponents/boss/boss_controller.h"
#include "game/opponents/boss/boss_core.h"
#include "game/screens/item_hp_gauge.h"
#include "tests/game/cutting/cutting_world.h"

namespace Orvane::bosstest {

using stagetest::kFrame;

class BossWorld : public cuttingtest::CuttingWorld {
 protected:
  BossWorld();

  // An animator controller with every boss state (0 .. 12), each clip
  // `seconds` long and not looping, the run and idle looping.
  static std::shared_ptr<eng::AnimatorController> BossAnimController(float seconds = 0.5f);

  // The controller "Boss" + kind: the given class on a body with a rigid
  // body, a box collider tagged "Character" on the cut layer, a cut-target,
  // the attack collider, both senders and a falter effect.
  eng::GameObject* PoolController(eBossKind kind, const std::string& type);
  // "BossModel_<world>_<00|01>" with `weapons` cuttable swords (kind Sword)
  // and two of every other kind, a gun that records its shots.
  eng::GameObject* PoolModel(int world, bool boss_stage, int weapons = 2);
  // Pools `live` (inactive) so that it is what the pool hands out.
  void PoolLive(eng::GameObject* live);
  // A gauge with front and back images (and a second child, the gauge body).
  Item_HPGauge* MakeGauge(const std::string& name);

  // A boss core under a new object, set up with `data` tweaks applied.
  BossCore* MakeCore(eBossKind kind, BossCore::eWeaponKind weapon = BossCore::eWeaponKind::Sword);
  BossController* Controller() const { return core ? core->controller() : nullptr; }

  // Frames until `done` holds; false when it still does not after `max_frames`.
  bool Until(const std::function<bool()>& done, int max_frames = 1200);
  // Seconds of frames until `done` holds.
  float TimeUntil(const std::function<bool()>& done, int max_frames = 1200);
  float AnimSpeed() const;

  // A defeat with `n` piece objects (unit boxes with renderers and
  // cut-targets) under a container at `at`, cut by a plane through `at`.
  DefeatObjectInfo Pieces(int n, eng::Vector3 at, eng::Vector3 normal = {1, 0, 0});

  BossCore* core = nullptr;
  Item_HPGauge* hpGauge = nullptr;
  Item_HPGauge* tapGauge = nullptr;
  std::shared_ptr<BossDataSettingsAsset> timing;
  bool tutorialPlaying = false;
  bool tutorialWaiting = false;
};

}  // namespace Orvane::bosstest
