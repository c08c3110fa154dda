#pragma once
// Sprite names of skin icons in the "UIAtlas": a prefix by skin type
// followed by the skin's resource id in two digits ("weaponIcon07").
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/canvas/sprite.h"
#include "game/content/master/skin_table.h"

namespace Orvane {

struct SkinIcon {
  // "trailIcon", "SpecialIcon", "backgroundIcon", "playerSkinIcon" or
  // "weaponIcon"; "" for a value that is no skin type.
  static std::string_view Prefix(eSkinType type);
  static std::string SpriteName(std::string_view prefix, int32_t resource_id);
  static std::string SpriteName(const MasterData_Skin::Skin& skin);
  // The skin table row of an id, from the master data; nullptr when absent.
  static const MasterData_Skin::Skin* FindSkin(int32_t skin_master_id);
  // The icon of a skin id from the atlas; nothing when the skin or the sprite is missing.
  static std::shared_ptr<eng::Sprite> Sprite(int32_t skin_master_id);
};

}  // namespace Orvane
