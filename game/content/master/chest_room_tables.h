#pragma once
// The chest room: its steps (row position = the progress record's chest
// step) and the skins it can give.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "game/content/master/master_data_base.h"
#include "game/content/nrbf/schema.h"

namespace Orvane {

class MasterData_ChestRoomReward final : public MasterDataTable<MasterData_ChestRoomReward> {
 public:
  struct ChestRoomReward {
    int32_t id = 0;
    int32_t skin_id = 0;
    ENG_FIELDS(ChestRoomReward, id, skin_id)
  };
  using Row = ChestRoomReward;

  std::vector<ChestRoomReward> chestRoomReward;
  std::vector<Row>& rows() { return chestRoomReward; }
  const std::vector<Row>& rows() const { return chestRoomReward; }
  ENG_FIELDS(MasterData_ChestRoomReward, chestRoomReward)

  static constexpr std::string_view kClassName = "MasterData_ChestRoomReward";
  static constexpr std::string_view kFileName = "chest_room_reward";
  static const Nrbf::ClassSchemaPtr& Schema();
};

class MasterData_ChestRoom final : public MasterDataTable<MasterData_ChestRoom> {
 public:
  struct ChestRoom {
    int32_t id = 0;
    int32_t coin_amount = 0;      // coins of one prize
    int32_t add_coin_amount = 0;  // added to every coin prize at this step
    int32_t ads_count = 0;
    ENG_FIELDS(ChestRoom, id, coin_amount, add_coin_amount, ads_count)
  };
  using Row = ChestRoom;

  std::vector<ChestRoom> chestRoom;
  std::vector<Row>& rows() { return chestRoom; }
  const std::vector<Row>& rows() const { return chestRoom; }
  ENG_FIELDS(MasterData_ChestRoom, chestRoom)

  static constexpr std::string_view kClassName = "MasterData_ChestRoom";
  static constexpr std::string_view kFileName = "chest_room";
  static const Nrbf::ClassSchemaPtr& Schema();
};

}  // namespace Orvane
