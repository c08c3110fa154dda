/*
 * Runs the common defeat object's steps first, then adds its own.
 */
#include "game/cutting/item_slashable.h"

#include "engine/core/world.h"

namespace Orvane {

ENG_REGISTER(ItemSlashable)

void ItemSlashable::AuthoringDefaults() {
  DefeatObjectBase::AuthoringDefaults();
  _PointCutTargetAtRenderer();
}

void ItemSlashable::_SetUp(const CleanerSetUpInfo* info) {
  DefeatObjectBase::_SetUp(info);
  // Written after the base set-up, so this value stands whatever the base wrote.
  _is_resource_pack = false;
}

void ItemSlashable::_TearDown() {
  DefeatObjectBase::_TearDown();
  eng::Destroy(gameObject());
}

}  // namespace Orvane
