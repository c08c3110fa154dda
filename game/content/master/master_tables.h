#pragma once
// The sixteen designer tables as data: what the loader, the content tool and
// the tests need to handle any of them by name. Listed in load order.
#include <cstddef>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/fields.h"
#include "game/content/master/chest_room_tables.h"
#include "game/content/master/fill_box_tables.h"
#include "game/content/master/firewood_data_table.h"
#include "game/content/master/gallery_lineup_table.h"
#include "game/content/master/login_bonus_table.h"
#include "game/content/master/parameter_tables.h"
#include "game/content/master/skin_table.h"
#include "game/content/master/slash_effect_id_table.h"
#include "game/content/master/stage_table.h"
#include "game/content/master/world_bullet_table.h"

namespace Orvane {

struct MasterTableInfo {
  std::type_index type;
  std::string_view class_name;  // "MasterData_StageTable", as streams record it
  std::string_view file_name;   // "stage_table", the data file in the Parameter folder
  const Nrbf::ClassSchemaPtr& (*schema)();
  std::unique_ptr<MasterData_Base> (*create)();
  // Reads the JSON form into a table made by `create`.
  void (*load)(MasterData_Base& table, const eng::Json& json, eng::LoadContext& ctx);
  eng::Json (*to_json)(const MasterData_Base& table);
  std::size_t (*row_count)(const MasterData_Base& table);

  // The member that holds the rows ("stageTable").
  std::string_view array_field() const { return schema()->members.front().name; }
};

// In the order the game loads them.
const std::vector<MasterTableInfo>& AllMasterTables();
// By class name or by data file name; nullptr when neither matches.
const MasterTableInfo* FindMasterTable(std::string_view name);
const MasterTableInfo* FindMasterTable(std::type_index type);

template <class T>
const MasterTableInfo& MasterTableOf() {
  static const MasterTableInfo* info = FindMasterTable(std::type_index(typeid(T)));
  return *info;
}

}  // namespace Orvane
