#pragma once
// The bosses: the controller templates "Boss00" .. "Boss04" (one per boss
// kind), the models "BossModel_" + world + "_00" (middle boss) and "_01"
// (boss) of every world with their weapons and animation, the effect the
// stabbing weapons show up with, the boss data the cut-in reads, and the
// boss's part of a boss stage (its core, gauges and the wave of the fight).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/json.h"
#include "tools/stagegen/kit.h"
#include "tools/stagegen/stages.h"
#include "tools/stagegen/worlds.h"

namespace stagegen {

using PoolFn = std::function<void(const std::string& name, bool multi)>;

// Writes every boss document and adds their pools.
void WriteBosses(Library& lib, const std::vector<StageRow>& rows, const PoolFn& pool);

// The boss kind (eBossKind) and weapon kind of a boss stage's layout.
int BossKindOf(const StageRow& row);
int BossWeaponKindOf(const StageRow& row);
// Cuts of weapons a fight of that kind asks for before the boss falters.
int BossWeaponCuts(int boss_kind);

// Adds the boss to a boss stage under construction: the core at `at`
// facing the run, its gauges; returns the core's object.
eng::GameObject* AddBossCore(Library& lib, eng::GameObject* stage_root, const StageRow& row, const Vector3& at);

// The model document of a world (0 .. 6), middle boss or boss.
eng::Json BossModelDocument(Library& lib, int world, bool boss_stage);
eng::Json BossAnimatorController();

}  // namespace stagegen
