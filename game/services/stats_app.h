#pragma once
// Turns the game's stage events into the analytics service's level events;
// the level is the stage number as decimal text and the score is always 0.
#include <cstdint>

#include "engine/core/type.h"
#include "game/frame/singleton_component.h"
#include "game/services/analytics_data.h"

namespace Orvane {

class StatsApp : public SingletonComponent<StatsApp> {
  ENG_COMPONENT(StatsApp, SingletonComponent<StatsApp>)
 public:
  bool ReceivesUpdates() const override { return false; }

  // None and Max send nothing.
  void AnalyticsEvent(AnalyticsData::eAnalytics analytics, int32_t stage_id);
};

}  // namespace Orvane
