#pragma once
// The world strip on the title screen: the current world's icon, one cell
// per stage of that world (cleared, current, ahead) and the icon of the
// world that comes next.
#include <vector>

#include "engine/canvas/image.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "game/content/master/stage_table.h"
#include "game/screens/content_result_list_item.h"

namespace Orvane {

class WorldProgress : public eng::Component {
  ENG_COMPONENT(WorldProgress, eng::Component)
 public:
  eng::Ref<eng::Transform> _list_content_root;
  eng::Ref<eng::Image> _current_world_icon;
  eng::Ref<eng::Image> _next_world_icon;
  ENG_FIELDS(WorldProgress, _list_content_root, _current_world_icon, _next_world_icon)

  bool ReceivesUpdates() const override { return false; }

  void Setup();
  void TearDown();

  // The stage rows (positions in the table) the strip shows for the stage
  // at `current`: its world's run of rows, in table order.
  static std::vector<int32_t> WorldRows(const std::vector<MasterData_StageTable::StageTable>& rows, int32_t current);
  std::vector<Content_ResultListItem*> Cells() const;
};

}  // namespace Orvane
