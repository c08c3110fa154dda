#pragma once
// Which slash particle effect a slash-effect skin shows: the row at the
// position of the equipped skin's resource_id.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "game/content/master/master_data_base.h"
#include "game/content/nrbf/schema.h"

namespace Orvane {

class MasterData_SlashEffectId final : public MasterDataTable<MasterData_SlashEffectId> {
 public:
  struct SlashEffectId {
    int32_t id = 0;
    int32_t effect_type = 0;
    ENG_FIELDS(SlashEffectId, id, effect_type)
  };
  using Row = SlashEffectId;

  std::vector<SlashEffectId> slashEffectId;
  std::vector<Row>& rows() { return slashEffectId; }
  const std::vector<Row>& rows() const { return slashEffectId; }
  ENG_FIELDS(MasterData_SlashEffectId, slashEffectId)

  static constexpr std::string_view kClassName = "MasterData_SlashEffectId";
  static constexpr std::string_view kFileName = "slash_effect_id";
  static const Nrbf::ClassSchemaPtr& Schema();
};

}  // namespace Orvane
