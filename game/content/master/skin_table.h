#pragma once
// Every skin of the five kinds. Once the progress record is loaded the rows
// are sorted by resource_id, and every reader walks them in that order.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "game/content/master/master_data_base.h"
#include "game/content/nrbf/schema.h"
#include "game/frame/settings/enums.h"

namespace Orvane {

class MasterData_Skin final : public MasterDataTable<MasterData_Skin> {
 public:
  struct Skin {
    int32_t id = 0;  // the skin master id used everywhere
    eSkinType type = eSkinType::SlashEffect;
    eSkinBuyType skin_buy_type = eSkinBuyType::Coin;
    int32_t release_count = 0;  // coin price
    int32_t resource_id = 0;    // model, icon and effect number, per type
    eSkinRare rare = eSkinRare::Common;
    int32_t sort = 0;  // display order within a list
    int32_t power = 0;
    int32_t charge = 0;
    int32_t earnings = 0;
    ENG_FIELDS(Skin, id, type, skin_buy_type, release_count, resource_id, rare, sort, power, charge, earnings)
  };
  using Row = Skin;

  std::vector<Skin> skin;
  std::vector<Row>& rows() { return skin; }
  const std::vector<Row>& rows() const { return skin; }
  ENG_FIELDS(MasterData_Skin, skin)

  static constexpr std::string_view kClassName = "MasterData_Skin";
  static constexpr std::string_view kFileName = "skin";
  static const Nrbf::ClassSchemaPtr& Schema();
};

}  // namespace Orvane
