#pragma once
// The gallery's pages: which skins stand where. Element 0 of each array is
// the page's lead skin, whose pedestal carries the lock.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "game/content/master/master_data_base.h"
#include "game/content/nrbf/schema.h"

namespace Orvane {

class MasterData_GalleryLineup final : public MasterDataTable<MasterData_GalleryLineup> {
 public:
  struct GalleryLineup {
    int32_t id = 0;
    int32_t page_num = 0;
    std::vector<int32_t> array_skin_master_id;  // 0 or less: an empty slot
    std::vector<float> array_position_x;
    std::vector<float> array_position_y;
    std::vector<float> array_position_z;
    std::vector<float> array_angle_x;
    std::vector<float> array_angle_y;
    std::vector<float> array_angle_z;
    std::vector<float> array_scale;
    ENG_FIELDS(GalleryLineup, id, page_num, array_skin_master_id, array_position_x, array_position_y,
               array_position_z, array_angle_x, array_angle_y, array_angle_z, array_scale)
  };
  using Row = GalleryLineup;

  std::vector<GalleryLineup> galleryLineup;
  std::vector<Row>& rows() { return galleryLineup; }
  const std::vector<Row>& rows() const { return galleryLineup; }
  ENG_FIELDS(MasterData_GalleryLineup, galleryLineup)

  static constexpr std::string_view kClassName = "MasterData_GalleryLineup";
  static constexpr std::string_view kFileName = "gallery_lineup";
  static const Nrbf::ClassSchemaPtr& Schema();
};

}  // namespace Orvane
