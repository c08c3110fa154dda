/*
 * Declares one designer table whose rows each pair an id with a list of integers. The shared table
 * operations reach the rows through rows() and match them by id.
 */
#pragma once
// Layouts of the firewood finish game's stack.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "game/content/master/master_data_base.h"
#include "game/content/nrbf/schema.h"

namespace Orvane {

class MasterData_FirewoodData final : public MasterDataTable<MasterData_FirewoodData> {
 public:
  struct FirewoodData {
    int32_t id = 0;
    // Its length may differ from row to row and is empty by default, so check the size before
    // indexing.
    std::vector<int32_t> array_pattern;
    ENG_FIELDS(FirewoodData, id, array_pattern)
  };
  using Row = FirewoodData;

  std::vector<FirewoodData> firewoodData;
  std::vector<Row>& rows() { return firewoodData; }
  const std::vector<Row>& rows() const { return firewoodData; }
  ENG_FIELDS(MasterData_FirewoodData, firewoodData)

  static constexpr std::string_view kClassName = "MasterData_FirewoodData";
  static constexpr std::string_view kFileName = "firewood_data";
  static const Nrbf::ClassSchemaPtr& Schema();
};

}  // namespace Orvane
