#pragma once
// The seven-day login bonus: row i is the prize of login day i.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "game/content/master/master_data_base.h"
#include "game/content/nrbf/schema.h"

namespace Orvane {

class MasterData_ParameterLoginBonus final : public MasterDataTable<MasterData_ParameterLoginBonus> {
 public:
  struct ParameterLoginBonus {
    int32_t id = 0;
    int32_t bonus_type = 0;  // below 0: coins; 0 or more: a skin
    int32_t coin_count = 0;
    std::vector<int32_t> array_skin_master_id;  // element 0: the skin of a skin prize
    ENG_FIELDS(ParameterLoginBonus, id, bonus_type, coin_count, array_skin_master_id)
  };
  using Row = ParameterLoginBonus;

  std::vector<ParameterLoginBonus> loginBonus;
  std::vector<Row>& rows() { return loginBonus; }
  const std::vector<Row>& rows() const { return loginBonus; }
  ENG_FIELDS(MasterData_ParameterLoginBonus, loginBonus)

  static constexpr std::string_view kClassName = "MasterData_ParameterLoginBonus";
  static constexpr std::string_view kFileName = "login_bonus";
  static const Nrbf::ClassSchemaPtr& Schema();
};

}  // namespace Orvane
