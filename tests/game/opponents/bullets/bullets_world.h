#pragma once
// The bullet tests' world: the slasher's world with bullet templates made in
// code (a box the slicer can cut, a trigger sphere, a body without
// gravity), guns that fire them, and the registry filled by hand or from the
// generated content.
#include <string>
#include <vector>

#include "game/frame/routine/co.h"
#include "game/opponents/bullets/bullet.h"
#include "game/opponents/bullets/bullet_base.h"
#include "game/opponents/bullets/bullet_group.h"
#include "game/opponents/bullets/bullet_resources_holder.h"
#include "game/opponents/bullets/gun.h"
#include "game/stage/cleaner.h"
#include "tests/game/cutting/slasher_world.h"

namespace Orvane::bullettest {

using stagetest::kFrame;

class BulletsWorld : public cuttingtest::SlasherWorld {
 protected:
  BulletsWorld();
  ~BulletsWorld() override;

  // An inactive bullet template with component T on a cuttable box.
  template <class T>
  T* BulletTemplate(const std::string& name, const std::string& tag = "SlowObject") {
    eng::GameObject* g = BulletObject(name, tag);
    auto* b = g->AddComponent<T>();
    b->AuthoringDefaults();
    return b;
  }
  // A group template: members on points along x, each with its bullet id
  // (0: `origin`).
  BulletGroup* GroupTemplate(const std::string& name, const std::vector<int32_t>& ids, BulletBase* origin);
  // The registry holds `templates` at ids 1, 2, ... (nullptr entries stay empty).
  void SetRegistry(const std::vector<BulletBase*>& templates);
  // A live gun at `at` facing -z (toward a runner coming along +z).
  Gun* MakeGun(eng::Vector3 at, BulletBase* origin, int32_t bullet_id = 0);
  // Runs the gun's shot to its end (at most `max_frames`); the bullet it fired.
  BulletBase* Fire(Gun* gun, int32_t difficulty_level = 0, int max_frames = 120);
  void SetDifficulties(const std::vector<GameSettings::Difficulty>& table);

 private:
  eng::GameObject* BulletObject(const std::string& name, const std::string& tag);
};

// Live bullets of a kind (not templates).
std::vector<BulletBase*> LiveBullets();
// The build made the world's bullet content (the tests that use it skip without).
bool HasGeneratedBullets();

}  // namespace Orvane::bullettest
