#pragma once
// Bullet kinds per world: row i is bullet slot i + 1; its array is indexed by
// world id.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "game/content/master/master_data_base.h"
#include "game/content/nrbf/schema.h"

namespace Orvane {

class MasterData_WorldBulletTable final : public MasterDataTable<MasterData_WorldBulletTable> {
 public:
  struct WorldBulletTable {
    int32_t id = 0;
    std::vector<int32_t> array_world_bullet;  // bullet id by world id
    ENG_FIELDS(WorldBulletTable, id, array_world_bullet)
  };
  using Row = WorldBulletTable;

  std::vector<WorldBulletTable> worldBulletTable;
  std::vector<Row>& rows() { return worldBulletTable; }
  const std::vector<Row>& rows() const { return worldBulletTable; }
  ENG_FIELDS(MasterData_WorldBulletTable, worldBulletTable)

  static constexpr std::string_view kClassName = "MasterData_WorldBulletTable";
  static constexpr std::string_view kFileName = "world_bullet_table";
  static const Nrbf::ClassSchemaPtr& Schema();
};

}  // namespace Orvane
