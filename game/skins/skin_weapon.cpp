/*
 * Finds the weapon's item attachment on its own object, keeping one assigned beforehand, and then
 * runs the common skin creation.
 */
#include "game/skins/skin_weapon.h"

#include "engine/core/game_object.h"

namespace Orvane {

ENG_REGISTER(SkinWeapon)

void SkinWeapon::_Create() {
  if (!_item_attachment) _item_attachment = GetComponent<Orvane::ItemAttachment>();
  SkinBase::_Create();
}

}  // namespace Orvane
