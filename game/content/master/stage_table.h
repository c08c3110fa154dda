#pragma once
// The stages, in play order: the progress record's stage index is a row
// position here.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "game/content/master/master_data_base.h"
#include "game/content/nrbf/schema.h"
#include "game/frame/settings/enums.h"

namespace Orvane {

class MasterData_StageTable final : public MasterDataTable<MasterData_StageTable> {
 public:
  struct StageTable {
    int32_t id = 0;
    int32_t prefab_id = 0;  // the stage layout to load
    bool is_end = false;    // last stage of its world
    eBossCutinType boss_cutin_type = eBossCutinType::Gun;
    eStageType stage_type = eStageType::Normal;
    eFinishGameType finish_game_type = eFinishGameType::Bamboo;
    int32_t environment_skin_id = 0;  // minus 16 gives the world
    int32_t environment_id = 0;       // the map-object set
    int32_t total_get_coin = 0;
    int32_t min_deco_obj_drop_coin = 0;  // both ends included
    int32_t max_deco_obj_drop_coin = 0;
    float slow_scale = 0;
    bool is_exist_key = false;
    int32_t difficultylevel = 0;  // index into GameSettings::difficulties
    ENG_FIELDS(StageTable, id, prefab_id, is_end, boss_cutin_type, stage_type, finish_game_type, environment_skin_id,
               environment_id, total_get_coin, min_deco_obj_drop_coin, max_deco_obj_drop_coin, slow_scale,
               is_exist_key, difficultylevel)
  };
  using Row = StageTable;

  std::vector<StageTable> stageTable;
  std::vector<Row>& rows() { return stageTable; }
  const std::vector<Row>& rows() const { return stageTable; }
  ENG_FIELDS(MasterData_StageTable, stageTable)

  static constexpr std::string_view kClassName = "MasterData_StageTable";
  static constexpr std::string_view kFileName = "stage_table";
  static const Nrbf::ClassSchemaPtr& Schema();
};

}  // namespace Orvane
