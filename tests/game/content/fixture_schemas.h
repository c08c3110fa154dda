/*
 * Describes six master data tables as class schemas, found by a short table name. Each entry gives
 * the table's class, its row class, the field that holds the rows, and then the row's members with
 * their types. The map is built once and shared by all callers.
 */
#pragma once
// The layouts of the reference tables, as a table class would describe them.
#include "game/content/nrbf/schema.h"

#include <map>
#include <string>

namespace Orvane::Nrbf::testing {

// The map is const, so look entries up with at or find; operator[] would not compile. The
// reference stays valid until static objects are destroyed at exit.
inline const std::map<std::string, ClassSchemaPtr>& FixtureSchemas() {
  using M = Member;
  // Being local to the function, the map is built on the first call, whatever the order in which
  // other files initialise their globals. Enum members also carry the name of their enum type.
  // M::For takes the type from a C++ type, while M::Array is given its element type. In NRBF the
  // values of a record follow the order of its member names, so keep the order within each list as
  // well as its contents.
  static const std::map<std::string, ClassSchemaPtr> schemas = {
      {"stage_table",
       MakeTableSchema("MasterData_StageTable", "StageTable", "stageTable",
                       {M::Int32("id"), M::Int32("prefab_id"), M::Bool("is_end"),
                        M::Enum("boss_cutin_type", "eBossCutinType"), M::Enum("stage_type", "eStageType"),
                        M::Enum("finish_game_type", "eFinishGameType"), M::Int32("environment_skin_id"),
                        M::Int32("environment_id"), M::Int32("total_get_coin"), M::Int32("min_deco_obj_drop_coin"),
                        M::Int32("max_deco_obj_drop_coin"), M::Float("slow_scale"), M::Bool("is_exist_key"),
                        M::Int32("difficultylevel")})},
      {"world_bullet_table",
       MakeTableSchema("MasterData_WorldBulletTable", "WorldBulletTable", "worldBulletTable",
                       {M::Int32("id"), M::For<std::vector<std::int32_t>>("array_world_bullet")})},
      {"skin",
       MakeTableSchema("MasterData_Skin", "Skin", "skin",
                       {M::Int32("id"), M::Enum("type", "eSkinType"), M::Enum("skin_buy_type", "eSkinBuyType"),
                        M::Int32("release_count"), M::Int32("resource_id"), M::Enum("rare", "eSkinRare"),
                        M::Int32("sort"), M::Int32("power"), M::Int32("charge"), M::Int32("earnings")})},
      {"gallery_lineup",
       MakeTableSchema("MasterData_GalleryLineup", "GalleryLineup", "galleryLineup",
                       {M::Int32("id"), M::Int32("page_num"), M::Array("array_skin_master_id", PrimitiveType::Int32),
                        M::For<std::vector<float>>("array_position_x"), M::For<std::vector<float>>("array_position_y"),
                        M::For<std::vector<float>>("array_position_z"), M::For<std::vector<float>>("array_angle_x"),
                        M::For<std::vector<float>>("array_angle_y"), M::For<std::vector<float>>("array_angle_z"),
                        M::For<std::vector<float>>("array_scale")})},
      {"login_bonus",
       MakeTableSchema("MasterData_ParameterLoginBonus", "ParameterLoginBonus", "loginBonus",
                       {M::Int32("id"), M::Int32("bonus_type"), M::Int32("coin_count"),
                        M::Array("array_skin_master_id", PrimitiveType::Int32)})},
      {"parameter_health",
       MakeTableSchema("MasterData_ParameterHealth", "ParameterHealth", "parameterHealth",
                       {M::Int32("id"), M::Int32("level"), M::For<float>("value"), M::Int32("cost"),
                        M::Int32("restriction_level"), M::Int32("disp_value")})},
  };
  return schemas;
}

}  // namespace Orvane::Nrbf::testing
