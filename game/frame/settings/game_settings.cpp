/*
 * Translates between layer names and numbers by scanning one small table in both directions.
 */
#include "game/frame/settings/game_settings.h"

#include <array>
#include <utility>

namespace Orvane {
namespace {
using L = GameSettings::eLayer;
// A layer missing from this table is unknown to both lookups, so extend it and its count together
// with eLayer.
constexpr std::array<std::pair<std::string_view, L>, 14> kLayers{{
    {"Default", L::Default},
    {"TransparentFX", L::TransparentFX},
    {"Water", L::Water},
    {"UI", L::UI},
    {"System", L::System},
    {"Model", L::Model},
    {"Char", L::Char},
    {"Player", L::Player},
    {"CutObject", L::CutObject},
    {"Coin", L::Coin},
    {"GoalArea", L::GoalArea},
    {"Effect", L::Effect},
    {"PostProcessing", L::PostProcessing},
    {"LookAtCollision", L::LookAtCollision},
}};
}  // namespace

int32_t GameSettings::NameToLayer(std::string_view name) {
  for (const auto& [n, layer] : kLayers)
    if (n == name) return static_cast<int32_t>(layer);
  // Check for -1 before building a mask, since it is no valid shift count.
  return -1;
}

std::string_view GameSettings::LayerToName(int32_t layer) {
  for (const auto& [n, l] : kLayers)
    if (static_cast<int32_t>(l) == layer) return n;
  // Numbers in the gaps, such as 2 or 6, end here.
  return {};
}

}  // namespace Orvane
