#pragma once
// Small operations the play-cycle screens share: placing an element over a
// point of the 3D scene, and reading the equipped skins' table rows.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/canvas/rect_transform.h"
#include "engine/core/camera.h"
#include "engine/core/math.h"
#include "game/content/master/skin_table.h"
#include "game/content/master/stage_table.h"
#include "game/content/save/system_save_data.h"

namespace Orvane::screen {

// The local point of `parent` under the world position `world` as seen by
// `world_camera` (the gameplay camera), with `parent`'s canvas drawn by
// `ui_camera` (nullptr: an overlay canvas). Nothing without a parent or a
// world camera, or when the point is behind the camera.
std::optional<eng::Vector2> WorldToCanvasLocal(const eng::Vector3& world, const eng::Camera* world_camera,
                                               eng::RectTransform* parent, const eng::Camera* ui_camera);

// The progress record of the run.
SystemSaveData& Data();

// The skin table row of an id; nullptr without the table or the row.
const MasterData_Skin::Skin* SkinRow(int32_t skin_master_id);
// The row of the skin equipped in a slot.
const MasterData_Skin::Skin* EquippedSkinRow(eSkinType type);
// The equipped skin of that slot is `skin_master_id` and its legendary skill is open.
bool IsLegendaryEquipped(eSkinType type, int32_t skin_master_id);

// The stage table row at a position; nullptr when there is none.
const MasterData_StageTable::StageTable* StageRowAt(int32_t index);
int32_t StageRowCount();
bool IsBossStageType(eStageType stage_type);

// The sprite of a world's icon: "backgroundIcon" + the world id in two digits.
std::string WorldIconName(int32_t world_id);

}  // namespace Orvane::screen
