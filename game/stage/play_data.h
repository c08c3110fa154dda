#pragma once
// The progress record and designer rows that stage play reads: the current
// stage's row, the equipped skins and their save entries.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/content/master/skin_table.h"
#include "game/content/master/stage_table.h"
#include "game/content/save/system_save_data.h"
#include "game/frame/settings/enums.h"

namespace Orvane::PlayData {

// The player's progress record (the holder is made on first use).
SystemSaveData& System();
// The current stage's row, or nullptr when the tables are not in.
const MasterData_StageTable::StageTable* CurrentStage();
bool IsNowBonusStage();

// The equipped skin of a type: its master id, its row (nullptr when the skin
// table lacks it), its resource id (1 when unknown).
int32_t EquippedSkinId(eSkinType type);
const MasterData_Skin::Skin* EquippedSkinRow(eSkinType type);
int32_t EquippedResourceId(eSkinType type);
// The equipped skin's save entry says it is gold.
bool IsEquippedGold(eSkinType type);
// The skin `skin_master_id` is equipped as `type` and its legendary skill is unlocked.
bool HasLegendarySkill(eSkinType type, int32_t skin_master_id);

// A template name of a prefix and a number written with two digits ("Skin" + 3 -> "Skin03").
std::string TemplateName(std::string_view prefix, int32_t id);

}  // namespace Orvane::PlayData
