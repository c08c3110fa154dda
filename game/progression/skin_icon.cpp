/*
 * Turns a skin id into an icon by way of its master data row, the type's prefix and the atlas; a
 * miss at the row or the atlas comes back as nullptr.
 */
#include "game/progression/skin_icon.h"

#include <fmt/format.h>

#include "game/content/master/master_data_manager.h"
#include "game/progression/ui_atlas.h"

namespace Orvane {

std::string_view SkinIcon::Prefix(eSkinType type) {
  switch (type) {
    case eSkinType::SlashEffect: return "trailIcon";
    case eSkinType::SpecialSkill: return "SpecialIcon";
    case eSkinType::Environment: return "backgroundIcon";
    case eSkinType::Character: return "playerSkinIcon";
    case eSkinType::Weapon: return "weaponIcon";
    default: return "";
  }
}

std::string SkinIcon::SpriteName(std::string_view prefix, int32_t resource_id) {
  // Two digits are a minimum, not a limit: 7 gives "07", while 123 stays "123".
  return fmt::format("{}{:02d}", prefix, resource_id);
}

std::string SkinIcon::SpriteName(const MasterData_Skin::Skin& skin) {
  return SpriteName(Prefix(skin.type), skin.resource_id);
}

const MasterData_Skin::Skin* SkinIcon::FindSkin(int32_t skin_master_id) {
  const MasterData_Skin* table = MasterDataManager::Table<MasterData_Skin>();
  // A missing table is treated like an unknown id.
  return table ? table->Find(skin_master_id) : nullptr;
}

std::shared_ptr<eng::Sprite> SkinIcon::Sprite(int32_t skin_master_id) {
  const MasterData_Skin::Skin* skin = FindSkin(skin_master_id);
  return skin ? UIAtlas::GetSprite(SpriteName(*skin)) : nullptr;
}

}  // namespace Orvane
