/*
 * Declares two designer tables as plain row structs held in vectors. Each table class passes
 * itself to MasterDataTable, whose lookup, removal and merging reach the vector through rows() and
 * match rows by their id field.
 */
#pragma once
// The fill box: how much each result fills it, and what it can give.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "game/content/master/master_data_base.h"
#include "game/content/nrbf/schema.h"

namespace Orvane {

// Find looks a row up by id, not by open_num, so a search by the number of opened boxes has to go
// over rows() itself.
class MasterData_FillBoxExp final : public MasterDataTable<MasterData_FillBoxExp> {
 public:
  struct FillBoxExp {
    int32_t id = 0;
    int32_t open_num = 0;      // fill boxes opened so far
    int32_t add_progress = 0;  // percent points added per result
    ENG_FIELDS(FillBoxExp, id, open_num, add_progress)
  };
  using Row = FillBoxExp;

  // The JSON form names its row array after this member, so renaming it would stop existing files
  // from loading.
  std::vector<FillBoxExp> fillBoxExp;
  std::vector<Row>& rows() { return fillBoxExp; }
  const std::vector<Row>& rows() const { return fillBoxExp; }
  ENG_FIELDS(MasterData_FillBoxExp, fillBoxExp)

  static constexpr std::string_view kClassName = "MasterData_FillBoxExp";
  static constexpr std::string_view kFileName = "fill_box_exp";
  static const Nrbf::ClassSchemaPtr& Schema();
};

// Merging compares ids alone: an incoming row with a known id replaces the whole row, and the same
// skin_id under two ids stays as two rows.
class MasterData_FillBoxReward final : public MasterDataTable<MasterData_FillBoxReward> {
 public:
  struct FillBoxReward {
    int32_t id = 0;
    int32_t skin_id = 0;
    ENG_FIELDS(FillBoxReward, id, skin_id)
  };
  using Row = FillBoxReward;

  std::vector<FillBoxReward> fillBoxReward;
  std::vector<Row>& rows() { return fillBoxReward; }
  const std::vector<Row>& rows() const { return fillBoxReward; }
  ENG_FIELDS(MasterData_FillBoxReward, fillBoxReward)

  static constexpr std::string_view kClassName = "MasterData_FillBoxReward";
  static constexpr std::string_view kFileName = "fill_box_reward";
  static const Nrbf::ClassSchemaPtr& Schema();
};

}  // namespace Orvane
