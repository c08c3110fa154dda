#pragma once
// The stage events the game reports. Start and clear events go out at most
// once per stage for the player's whole life (the progress record remembers
// them, across restarts); a failure is reported every time.
//
//   AnalyticsData::instance()->StageInAnalyticsEvent(stage + 1);
#include <cstdint>

#include "engine/core/type.h"
#include "game/frame/singleton_component.h"

namespace Orvane {

class AnalyticsData : public SingletonComponent<AnalyticsData> {
  ENG_COMPONENT(AnalyticsData, SingletonComponent<AnalyticsData>)
 public:
  enum class eAnalytics : int32_t { None = -1, StageIn = 0, StageOut = 1, StageFailed = 2, Max = 3 };

  bool ReceivesUpdates() const override { return false; }

  void StageInAnalyticsEvent(int32_t stage_id);
  void StageOutAnalyticsEvent(int32_t stage_id);
  void StageFailedAnalyticsEvent(int32_t stage_id);

 private:
  void _SendOnce(eAnalytics type, int32_t stage_id);
};

}  // namespace Orvane
