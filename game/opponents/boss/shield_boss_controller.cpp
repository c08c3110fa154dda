/*
 * Gives every weapon its own copy of each shield origin, so two weapons and three origins make six
 * copies. Each copy is listed twice: in the weapon's InactiveObjList and in _shield_list, which
 * _TearDown uses to destroy them.
 */
#include "game/opponents/boss/shield_boss_controller.h"

#include "engine/core/prefab.h"
#include "engine/core/world.h"

namespace Orvane {

ENG_REGISTER(ShieldBossController)

void ShieldBossController::SetUp(BossCore::Data& data) {
  BossController::SetUp(data);
  for (const auto& w : _weapons) {
    CommonDefeatObject* weapon = w.get();
    if (!weapon) continue;
    for (const auto& o : _shield_origins) {
      const eng::GameObject* origin = o.get();
      if (!origin) continue;
      eng::GameObject* copy = eng::Instantiate(origin, weapon->transform(), false);
      copy->SetActive(true);
      weapon->InactiveObjList.emplace_back(copy);
      _shield_list.emplace_back(copy);
    }
  }
  // Hidden only after the copying; the copies are activated explicitly, so they don't depend on
  // the origin's state.
  for (const auto& o : _shield_origins)
    if (eng::GameObject* origin = o.get()) origin->SetActive(false);
}

void ShieldBossController::_TearDown() {
  BossController::_TearDown();
  for (const auto& s : _shield_list)
    if (eng::GameObject* g = s.get()) eng::Destroy(g);
  _shield_list.clear();
}

}  // namespace Orvane
