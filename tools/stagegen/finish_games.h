#pragma once
// The finish games' content: the three games with their wave points, the
// bamboo groups of every look, direction and kind, the firewood levels of
// every look and pattern number, the connect doors of every look and
// pattern with their circles, and the money burst of a cleared door.
#include <string>
#include <vector>

#include "tools/stagegen/kit.h"

namespace stagegen {

// Pattern numbers the firewood rows use, read from the firewood table (1 to
// 6 when it cannot be read).
std::vector<int> FirewoodPatterns(const std::filesystem::path& tables_dir);

// Writes every finish-game document under the library's root and the list
// of their pools, "Prefabs/Finish/FinishPools.json".
void WriteFinishGames(Library& lib, const std::vector<int>& firewood_patterns);

}  // namespace stagegen
