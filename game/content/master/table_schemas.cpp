// How each table is laid out in its binary form. Member order is the row
// class's field order; a test holds these lists to the ENG_FIELDS lists.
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
namespace {

using M = Nrbf::Member;
using Ints = std::vector<int32_t>;
using Floats = std::vector<float>;

// Gives every Schema() below one way to state its table class, row class, the member that holds
// the rows, and the members of a row. kClassName is a string_view, so it is copied into a string
// here; the other three arguments arrive by value and are moved on.
Nrbf::ClassSchemaPtr Table(std::string_view table_class, std::string row_class, std::string field,
                           std::vector<M> members) {
  return Nrbf::MakeTableSchema(std::string(table_class), std::move(row_class), std::move(field), std::move(members));
}

// The columns of ParameterLevelRow, shared by the five stat tables. Each call returns a new vector
// because Table() takes its list over. A column added to that row class is added here once and
// reaches all five schemas.
std::vector<M> ParameterMembers() {
  return {M::Int32("id"),   M::Int32("level"),           M::Float("value"),
          M::Int32("cost"), M::Int32("restriction_level"), M::Int32("disp_value")};
}

}  // namespace

// The schema is made on the first call and kept in a function-local static, so callers may hold
// the returned reference, and C++ makes sure that overlapping first calls build it once. Each enum
// member also carries its enum's name as a string, which the compiler does not compare with the
// C++ type.
const Nrbf::ClassSchemaPtr& MasterData_StageTable::Schema() {
  static const auto schema = Table(
      kClassName, "StageTable", "stageTable",
      {M::Int32("id"), M::Int32("prefab_id"), M::Bool("is_end"), M::Enum("boss_cutin_type", "eBossCutinType"),
       M::Enum("stage_type", "eStageType"), M::Enum("finish_game_type", "eFinishGameType"),
       M::Int32("environment_skin_id"), M::Int32("environment_id"), M::Int32("total_get_coin"),
       M::Int32("min_deco_obj_drop_coin"), M::Int32("max_deco_obj_drop_coin"), M::Float("slow_scale"),
       M::Bool("is_exist_key"), M::Int32("difficultylevel")});
  return schema;
}

// M::For is given the C++ type of the field, so Ints has to stay the type of array_world_bullet in
// the row struct.
const Nrbf::ClassSchemaPtr& MasterData_WorldBulletTable::Schema() {
  static const auto schema = Table(kClassName, "WorldBulletTable", "worldBulletTable",
                                   {M::Int32("id"), M::For<Ints>("array_world_bullet")});
  return schema;
}

// Three of the ten members are enums: type, skin_buy_type and rare. The other seven are int32, so
// two of them swapped by mistake would still compile.
const Nrbf::ClassSchemaPtr& MasterData_Skin::Schema() {
  static const auto schema =
      Table(kClassName, "Skin", "skin",
            {M::Int32("id"), M::Enum("type", "eSkinType"), M::Enum("skin_buy_type", "eSkinBuyType"),
             M::Int32("release_count"), M::Int32("resource_id"), M::Enum("rare", "eSkinRare"), M::Int32("sort"),
             M::Int32("power"), M::Int32("charge"), M::Int32("earnings")});
  return schema;
}

const Nrbf::ClassSchemaPtr& MasterData_FillBoxExp::Schema() {
  static const auto schema = Table(kClassName, "FillBoxExp", "fillBoxExp",
                                   {M::Int32("id"), M::Int32("open_num"), M::Int32("add_progress")});
  return schema;
}

const Nrbf::ClassSchemaPtr& MasterData_FillBoxReward::Schema() {
  static const auto schema = Table(kClassName, "FillBoxReward", "fillBoxReward", {M::Int32("id"), M::Int32("skin_id")});
  return schema;
}

const Nrbf::ClassSchemaPtr& MasterData_SlashEffectId::Schema() {
  static const auto schema =
      Table(kClassName, "SlashEffectId", "slashEffectId", {M::Int32("id"), M::Int32("effect_type")});
  return schema;
}

// The members are the same as in MasterData_FillBoxReward; the two schemas differ just in their
// table, row and field names.
const Nrbf::ClassSchemaPtr& MasterData_ChestRoomReward::Schema() {
  static const auto schema =
      Table(kClassName, "ChestRoomReward", "chestRoomReward", {M::Int32("id"), M::Int32("skin_id")});
  return schema;
}

const Nrbf::ClassSchemaPtr& MasterData_ChestRoom::Schema() {
  static const auto schema =
      Table(kClassName, "ChestRoom", "chestRoom",
            {M::Int32("id"), M::Int32("coin_amount"), M::Int32("add_coin_amount"), M::Int32("ads_count")});
  return schema;
}

// The row class is given as "ParameterHealth", although in C++ that name is an alias of
// ParameterLevelRow. The other four stat tables do the same: a common member list, but a row name
// of their own.
const Nrbf::ClassSchemaPtr& MasterData_ParameterHealth::Schema() {
  static const auto schema = Table(kClassName, "ParameterHealth", "parameterHealth", ParameterMembers());
  return schema;
}

const Nrbf::ClassSchemaPtr& MasterData_ParameterPower::Schema() {
  static const auto schema = Table(kClassName, "ParameterPower", "parameterPower", ParameterMembers());
  return schema;
}

const Nrbf::ClassSchemaPtr& MasterData_ParameterSkillGaugeSpeed::Schema() {
  static const auto schema =
      Table(kClassName, "ParameterSkillGaugeSpeed", "parameterSkillGaugeSpeed", ParameterMembers());
  return schema;
}

const Nrbf::ClassSchemaPtr& MasterData_ParameterReactionRate::Schema() {
  static const auto schema = Table(kClassName, "ParameterReactionRate", "parameterReactionRate", ParameterMembers());
  return schema;
}

const Nrbf::ClassSchemaPtr& MasterData_ParameterOfflineEarning::Schema() {
  static const auto schema =
      Table(kClassName, "ParameterOfflineEarning", "parameterOfflineEarning", ParameterMembers());
  return schema;
}

// Two int32 members come first, then eight arrays: skin ids as ints and seven arrays of floats.
// Each coordinate has its own array, so x, y and z of a position are three members.
const Nrbf::ClassSchemaPtr& MasterData_GalleryLineup::Schema() {
  static const auto schema =
      Table(kClassName, "GalleryLineup", "galleryLineup",
            {M::Int32("id"), M::Int32("page_num"), M::For<Ints>("array_skin_master_id"),
             M::For<Floats>("array_position_x"), M::For<Floats>("array_position_y"),
             M::For<Floats>("array_position_z"), M::For<Floats>("array_angle_x"), M::For<Floats>("array_angle_y"),
             M::For<Floats>("array_angle_z"), M::For<Floats>("array_scale")});
  return schema;
}

const Nrbf::ClassSchemaPtr& MasterData_FirewoodData::Schema() {
  static const auto schema =
      Table(kClassName, "FirewoodData", "firewoodData", {M::Int32("id"), M::For<Ints>("array_pattern")});
  return schema;
}

// Despite its prefix this is no stat-level table, so it lists its own members instead of using
// ParameterMembers(). The row field is "loginBonus", not the row class name with a small first
// letter as in the other tables; keep it so, because MasterTableInfo::array_field() takes its
// answer from the schema.
const Nrbf::ClassSchemaPtr& MasterData_ParameterLoginBonus::Schema() {
  static const auto schema =
      Table(kClassName, "ParameterLoginBonus", "loginBonus",
            {M::Int32("id"), M::Int32("bonus_type"), M::Int32("coin_count"), M::For<Ints>("array_skin_master_id")});
  return schema;
}

}  // namespace Orvane
