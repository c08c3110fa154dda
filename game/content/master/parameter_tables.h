#pragma once
// The five stat-level tables, one per eStats member, all with the same row.
// A level is the id of its row.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "game/content/master/master_data_base.h"
#include "game/content/nrbf/schema.h"
#include "game/frame/settings/enums.h"

namespace Orvane {

struct ParameterLevelRow {
  int32_t id = 0;  // = the level
  int32_t level = 0;
  float value = 0;  // the stat's effect at this level
  int32_t cost = 0;  // coins to reach this level from the one below
  int32_t restriction_level = 0;
  int32_t disp_value = 0;  // the number shown for the level
  ENG_FIELDS(ParameterLevelRow, id, level, value, cost, restriction_level, disp_value)
};

// What the stat screens need of any of the five tables.
class ParameterLevelTable {
 public:
  virtual ~ParameterLevelTable() = default;
  virtual const std::vector<ParameterLevelRow>& levels() const = 0;
  virtual eStats stat() const = 0;
  const ParameterLevelRow* FindLevel(int32_t level) const {
    for (const auto& row : levels())
      if (row.id == level) return &row;
    return nullptr;
  }
  // The highest `level` of any row; 0 for an empty table.
  int32_t MaxLevel() const {
    int32_t top = 0;
    for (const auto& row : levels()) top = row.level > top ? row.level : top;
    return top;
  }
};

// Each table names its row class after itself, as the data files record it.
#define ORVANE_PARAMETER_TABLE(Table, RowName, field, file, statMember)                                 \
  class Table final : public MasterDataTable<Table>, public ParameterLevelTable {                       \
   public:                                                                                              \
    using RowName = ParameterLevelRow;                                                                  \
    using Row = ParameterLevelRow;                                                                      \
    std::vector<Row> field;                                                                             \
    std::vector<Row>& rows() { return field; }                                                          \
    const std::vector<Row>& rows() const { return field; }                                              \
    const std::vector<ParameterLevelRow>& levels() const override { return field; }                     \
    eStats stat() const override { return eStats::statMember; }                                         \
    ENG_FIELDS(Table, field)                                                                            \
    static constexpr std::string_view kClassName = #Table;                                              \
    static constexpr std::string_view kFileName = file;                                                 \
    static const Nrbf::ClassSchemaPtr& Schema();                                                        \
  };

ORVANE_PARAMETER_TABLE(MasterData_ParameterHealth, ParameterHealth, parameterHealth, "parameter_health", Health)
ORVANE_PARAMETER_TABLE(MasterData_ParameterPower, ParameterPower, parameterPower, "parameter_power", Power)
ORVANE_PARAMETER_TABLE(MasterData_ParameterSkillGaugeSpeed, ParameterSkillGaugeSpeed, parameterSkillGaugeSpeed,
                       "parameter_skill_gauge_speed", SkillGaugeSpeed)
ORVANE_PARAMETER_TABLE(MasterData_ParameterReactionRate, ParameterReactionRate, parameterReactionRate,
                       "parameter_reaction_rate", ReactionRate)
ORVANE_PARAMETER_TABLE(MasterData_ParameterOfflineEarning, ParameterOfflineEarning, parameterOfflineEarning,
                       "parameter_offline_earning", OfflineEarning)

#undef ORVANE_PARAMETER_TABLE

}  // namespace Orvane
