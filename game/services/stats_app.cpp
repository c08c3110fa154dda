/*
 * Maps a stage event to one call on the analytics manager: StageIn starts the level, StageOut
 * passes it and StageFailed fails it. Stage 12 goes out as level "12".
 */
#include "game/services/stats_app.h"

#include <string>

#include "game/services/vantry_sdk.h"

namespace Orvane {

ENG_REGISTER(StatsApp)

void StatsApp::AnalyticsEvent(AnalyticsData::eAnalytics analytics, int32_t stage_id) {
  const std::string level = std::to_string(stage_id);
  auto& sdk = VantrySDK::Analytics();
  switch (analytics) {
    case AnalyticsData::eAnalytics::StageIn: sdk.LevelStarted(level); break;
    case AnalyticsData::eAnalytics::StageOut: sdk.LevelPassed(level, 0); break;
    case AnalyticsData::eAnalytics::StageFailed: sdk.LevelFailed(level, 0); break;
    case AnalyticsData::eAnalytics::None:
    case AnalyticsData::eAnalytics::Max: break;
  }
}

}  // namespace Orvane
