/*
 * Gathers the child pieces, inactive ones included, sets them up, and answers IsDefeat from their
 * current state.
 */
#include "game/cutting/mesh_combine_object.h"

#include "engine/core/game_object.h"

namespace Orvane {

ENG_REGISTER(MeshCombineObject)

void MeshCombineObject::SetUp() {
  _is_defeat = false;
  _children.clear();
  for (MeshCombineChildObject* child : gameObject()->GetComponentsInChildren<MeshCombineChildObject>(true)) {
    child->SetUp();
    child->setResourcePack(false);
    _children.emplace_back(child);
  }
}

bool MeshCombineObject::IsDefeat() const {
  // A piece destroyed meanwhile is skipped and counts as not defeated.
  for (const auto& ref : _children)
    if (const MeshCombineChildObject* c = ref.get(); c && c->IsDefeated()) return true;
  return false;
}

}  // namespace Orvane
