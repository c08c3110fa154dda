#pragma once
// The row of stat upgrade buttons on the title screen. When no upgrade can
// be afforded, one random stat below its maximum is offered for a rewarded
// advert, at most once per opening of the title.
#include <vector>

#include "engine/canvas/event.h"
#include "game/progression/item_stats_button.h"

namespace Orvane {

class Item_Stats : public eng::Component {
  ENG_COMPONENT(Item_Stats, eng::Component)
 public:
  std::vector<eng::Ref<Item_StatsButton>> _stats_buttons;
  ENG_FIELDS(Item_Stats, _stats_buttons)

  // Raised after each tap has been handled.
  eng::Event<> AfterLevelUp;

  bool ReceivesUpdates() const override { return false; }

  void Initialize();
  void Setup();
  void ResetEnableAds() { _is_enable_ads = true; }
  Routine OnClickStats(eStats stats);
  void UpdateItem();
  void UpdateAds();

  bool isEnableAds() const { return _is_enable_ads; }
  Item_StatsButton* Button(eStats stats) const;

 private:
  bool _is_enable_ads = true;
};

}  // namespace Orvane
