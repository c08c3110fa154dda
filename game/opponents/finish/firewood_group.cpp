/*
 * Passes set-up and tear-down on to a level's blocks and asks them whether they are cut; null
 * entries are skipped, so a level without blocks counts as defeated.
 */
#include "game/opponents/finish/firewood_group.h"

namespace Orvane {

ENG_REGISTER(FirewoodGroup)

bool FirewoodGroup::IsDefeat() const {
  for (const auto& ref : _mesh_combine_objs)
    if (const MeshCombineObject* block = ref.get(); block && !block->IsDefeat()) return false;
  return true;
}

void FirewoodGroup::SetUp() {
  for (const auto& ref : _mesh_combine_objs)
    if (MeshCombineObject* block = ref.get()) block->SetUp();
}

void FirewoodGroup::TearDown() {
  for (const auto& ref : _mesh_combine_objs)
    if (MeshCombineObject* block = ref.get()) block->TearDown();
}

}  // namespace Orvane
