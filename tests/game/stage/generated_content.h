#pragma once
// The stage content the build generates, served beside the checked-in assets,
// for the tests of a target that defines ORVANE_GENERATED_ASSETS.
#include <filesystem>

#include "engine/assets/assets.h"

namespace Orvane::stagetest {

inline const std::filesystem::path kGeneratedAssets = ORVANE_GENERATED_ASSETS;
inline const std::filesystem::path kSourceAssets = std::filesystem::path(ORVANE_SOURCE_DIR) / "assets";

// Points the assets at both; false, with nothing changed, when the build made
// no stage content (the caller skips).
inline bool UseGeneratedStageContent() {
  if (!std::filesystem::exists(kGeneratedAssets / "Prefabs/Stage/StagePools.json")) return false;
  eng::AssetSettings s;
  s.resourcesRoot = kSourceAssets;
  s.extraResourceRoots = {kGeneratedAssets};
  eng::Assets::current().Configure(s);
  return true;
}

}  // namespace Orvane::stagetest
