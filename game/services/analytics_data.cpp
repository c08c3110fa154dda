/*
 * Sends stage events through StatsApp. Starts and clears pass through _SendOnce(), which consults
 * the save record first; failures go straight out.
 */
#include "game/services/analytics_data.h"

#include "game/content/save/save_data_holder.h"
#include "game/services/stats_app.h"

namespace Orvane {

ENG_REGISTER(AnalyticsData)

void AnalyticsData::StageInAnalyticsEvent(int32_t stage_id) { _SendOnce(eAnalytics::StageIn, stage_id); }

void AnalyticsData::StageOutAnalyticsEvent(int32_t stage_id) { _SendOnce(eAnalytics::StageOut, stage_id); }

void AnalyticsData::StageFailedAnalyticsEvent(int32_t stage_id) {
  StatsApp::instance()->AnalyticsEvent(eAnalytics::StageFailed, stage_id);
}

void AnalyticsData::_SendOnce(eAnalytics type, int32_t stage_id) {
  SaveDataHolder* holder = SaveDataHolder::instance();
  SystemSaveData& data = holder->system_data;
  // The record is asked by type and stage together, so a start already sent does not hold back the
  // clear of the same stage.
  if (data.CheckSendStageAnalytics(type, stage_id)) return;
  StatsApp::instance()->AnalyticsEvent(type, stage_id);
  data.SetSendStageAnalytics(type, stage_id);
  // Written at once, so that the mark outlasts a restart.
  holder->SystemSave();
}

}  // namespace Orvane
