#pragma once
// Stage layouts "Stage" + two digits: the run along +z, the waves with their
// trigger points, the enemies standing ahead with their gun points, props
// along the path, the goal area and the finish game's locator.
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "tools/stagegen/kit.h"

namespace stagegen {

struct StageRow {
  int prefabId = 1;
  int stageType = 0;  // eStageType
  int world = 0;
  int finishGame = 0;
  int difficulty = 0;  // the row's difficulty level: how fast its bullets fly
};

// The stage table's rows (one per layout to make), or 30 plain rows when
// the table cannot be read.
std::vector<StageRow> ReadStageRows(const std::filesystem::path& table);
eng::Json StageLayout(Library& lib, const StageRow& row);

}  // namespace stagegen
