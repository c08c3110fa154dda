/*
 * Answers questions about the player's progress by joining the save record with the designer
 * tables. System() is the single way in to the record, and the equipped-skin helpers first ask it
 * for an id, then look up the row or save entry and treat a missing one as null or false.
 */
#include "game/stage/play_data.h"

#include <fmt/format.h>

#include "game/content/master/master_data_manager.h"
#include "game/content/save/save_data_holder.h"

namespace Orvane::PlayData {

SystemSaveData& System() { return SaveDataHolder::instance()->system_data; }

const MasterData_StageTable::StageTable* CurrentStage() { return System().GetCurrentStageTable(); }

bool IsNowBonusStage() { return System().IsNowBonusStage(); }

int32_t EquippedSkinId(eSkinType type) { return System().GetSkinId(type); }

const MasterData_Skin::Skin* EquippedSkinRow(eSkinType type) {
  const auto* table = MasterDataManager::Table<MasterData_Skin>();
  return table ? table->Find(EquippedSkinId(type)) : nullptr;
}

int32_t EquippedResourceId(eSkinType type) { return System().GetReourceIdFromMasterData(type); }

bool IsEquippedGold(eSkinType type) {
  const SaveData_Skin* entry = System().PeekSkin(EquippedSkinId(type));
  return entry && entry->isGold();
}

bool HasLegendarySkill(eSkinType type, int32_t skin_master_id) {
  const SystemSaveData& data = System();
  if (data.GetSkinId(type) != skin_master_id) return false;
  const SaveData_Skin* entry = data.PeekSkin(skin_master_id);
  return entry && entry->isLegendarySkill();
}

// Two digits is a minimum width, not a limit: 7 gives "07", while 123 stays "123".
std::string TemplateName(std::string_view prefix, int32_t id) { return fmt::format("{}{:02}", prefix, id); }

}  // namespace Orvane::PlayData
