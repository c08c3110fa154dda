/*
 * Builds the list that lets code handle a designer table without naming its class. Describe<T>()
 * turns one table class into a MasterTableInfo of names and function pointers, AllMasterTables()
 * gathers these in load order, and both FindMasterTable overloads scan that list and return
 * pointers into it.
 */
#include "game/content/master/master_tables.h"

namespace Orvane {
namespace {

// The lambdas capture nothing, so they convert to the plain function pointers of MasterTableInfo.
// Their casts are unchecked: pass them only a table of the same entry's class.
template <class T>
MasterTableInfo Describe() {
  return MasterTableInfo{
      std::type_index(typeid(T)),
      T::kClassName,
      T::kFileName,
      &T::Schema,
      []() -> std::unique_ptr<MasterData_Base> { return std::make_unique<T>(); },
      [](MasterData_Base& table, const eng::Json& json, eng::LoadContext& ctx) {
        eng::FromJson(static_cast<T&>(table), json, ctx);
      },
      [](const MasterData_Base& table) { return eng::ToJson(static_cast<const T&>(table)); },
      [](const MasterData_Base& table) { return static_cast<const T&>(table).size(); },
  };
}

}  // namespace

// Built on the first call and const from then on, so pointers to its entries stay valid.
const std::vector<MasterTableInfo>& AllMasterTables() {
  static const std::vector<MasterTableInfo> tables = {
      Describe<MasterData_StageTable>(),
      Describe<MasterData_WorldBulletTable>(),
      Describe<MasterData_Skin>(),
      Describe<MasterData_FillBoxExp>(),
      Describe<MasterData_FillBoxReward>(),
      Describe<MasterData_SlashEffectId>(),
      Describe<MasterData_ChestRoomReward>(),
      Describe<MasterData_ChestRoom>(),
      Describe<MasterData_ParameterHealth>(),
      Describe<MasterData_ParameterPower>(),
      Describe<MasterData_ParameterSkillGaugeSpeed>(),
      Describe<MasterData_ParameterReactionRate>(),
      Describe<MasterData_ParameterOfflineEarning>(),
      Describe<MasterData_GalleryLineup>(),
      Describe<MasterData_FirewoodData>(),
      Describe<MasterData_ParameterLoginBonus>(),
  };
  return tables;
}

// Names must match exactly: "skin" and "MasterData_Skin" find the same entry, "Skin" gives
// nullptr.
const MasterTableInfo* FindMasterTable(std::string_view name) {
  for (const auto& t : AllMasterTables())
    if (t.class_name == name || t.file_name == name) return &t;
  return nullptr;
}

const MasterTableInfo* FindMasterTable(std::type_index type) {
  for (const auto& t : AllMasterTables())
    if (t.type == type) return &t;
  return nullptr;
}

}  // namespace Orvane
