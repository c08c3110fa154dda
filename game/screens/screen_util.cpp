/*
 * Gives the play-cycle screens a projection from the 3D scene into a canvas rectangle, and reads
 * of the skin and stage tables combined with the save record. Table reads answer nullptr or 0 when
 * the table is not there, while save reads go straight through SaveDataHolder::instance() and need
 * that holder to exist.
 */
#include "game/screens/screen_util.h"

#include <fmt/format.h>

#include "game/content/master/master_data_manager.h"
#include "game/content/save/save_data_holder.h"
#include "game/progression/skin_icon.h"

namespace Orvane::screen {

std::optional<eng::Vector2> WorldToCanvasLocal(const eng::Vector3& world, const eng::Camera* world_camera,
                                               eng::RectTransform* parent, const eng::Camera* ui_camera) {
  if (!parent || !world_camera) return std::nullopt;
  const eng::Vector3 screen = world_camera->WorldToScreenPoint(world);
  // A point behind the camera can still project to some x and y, so the negative depth is what
  // rejects it.
  if (screen.z < 0) return std::nullopt;
  eng::Vector2 local;
  if (!eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, {screen.x, screen.y}, ui_camera, local))
    return std::nullopt;
  return local;
}

SystemSaveData& Data() { return SaveDataHolder::instance()->system_data; }

const MasterData_Skin::Skin* SkinRow(int32_t skin_master_id) {
  const auto* table = MasterDataManager::Table<MasterData_Skin>();
  return table ? table->Find(skin_master_id) : nullptr;
}

const MasterData_Skin::Skin* EquippedSkinRow(eSkinType type) { return SkinRow(Data().GetSkinId(type)); }

bool IsLegendaryEquipped(eSkinType type, int32_t skin_master_id) {
  SystemSaveData& data = Data();
  // A skin whose legendary skill is open but which is not the equipped one gives false, and so
  // does an equipped one without a save entry.
  if (data.GetSkinId(type) != skin_master_id) return false;
  const SaveData_Skin* entry = data.PeekSkin(skin_master_id);
  return entry && entry->isLegendarySkill();
}

const MasterData_StageTable::StageTable* StageRowAt(int32_t index) {
  const auto* table = MasterDataManager::Table<MasterData_StageTable>();
  // The index is a row position counted from 0, not a stage id: with 30 rows, 29 is the last valid
  // one and 30 gives nullptr.
  if (!table || index < 0 || size_t(index) >= table->rows().size()) return nullptr;
  return &table->rows()[size_t(index)];
}

int32_t StageRowCount() {
  const auto* table = MasterDataManager::Table<MasterData_StageTable>();
  return table ? int32_t(table->rows().size()) : 0;
}

bool IsBossStageType(eStageType stage_type) {
  return stage_type == eStageType::Boss || stage_type == eStageType::MiddleBoss;
}

std::string WorldIconName(int32_t world_id) {
  return SkinIcon::SpriteName(SkinIcon::Prefix(eSkinType::Environment), world_id);
}

}  // namespace Orvane::screen
