/*
 * Refreshes the stat buttons together, because they share one coin balance and one advert offer.
 * UpdateItem first has each button reread its level and price, and UpdateAds then decides from
 * those results. A tap goes to its button's LevelUp, after which the other buttons are refreshed
 * the same way.
 */
#include "game/progression/item_stats.h"

#include "engine/core/random.h"

namespace Orvane {

ENG_REGISTER(Item_Stats)

void Item_Stats::Initialize() {
  for (const auto& b : _stats_buttons)
    if (Item_StatsButton* button = b.get()) button->Initialize();
}

void Item_Stats::Setup() {
  if (_stats_buttons.empty()) return;
  for (const auto& b : _stats_buttons)
    if (Item_StatsButton* button = b.get()) button->Setup();
  UpdateItem();
}

Item_StatsButton* Item_Stats::Button(eStats stats) const {
  for (const auto& b : _stats_buttons)
    if (Item_StatsButton* button = b.get(); button && button->statsType() == stats) return button;
  return nullptr;
}

void Item_Stats::UpdateItem() {
  for (const auto& b : _stats_buttons)
    if (Item_StatsButton* button = b.get()) {
      button->UpdateInfo();
      button->DispUpdate();
    }
  UpdateAds();
}

void Item_Stats::UpdateAds() {
  if (!_is_enable_ads || _stats_buttons.empty()) return;
  int count = 0;
  for (const auto& b : _stats_buttons) {
    const Item_StatsButton* button = b.get();
    if (!button) continue;
    // One affordable stat rules the offer out, but _is_enable_ads stays set, so a later call can
    // still make it.
    if (button->is_level_up()) return;
    if (!button->IsLevelMax()) ++count;
  }
  if (count == 0) return;
  int pick = eng::Random::Range(0, count);
  for (const auto& b : _stats_buttons) {
    Item_StatsButton* button = b.get();
    if (!button || button->IsLevelMax()) continue;
    // Counts down over the stats below maximum: with three of them and a pick of 1, the second is
    // offered.
    if (pick-- == 0) {
      button->SetAds(true);
      _is_enable_ads = false;
      return;
    }
  }
}

Routine Item_Stats::OnClickStats(eStats stats) {
  Item_StatsButton* tapped = Button(stats);
  if (!tapped) co_return;
  co_yield tapped->LevelUp();
  for (const auto& b : _stats_buttons)
    if (Item_StatsButton* button = b.get(); button && button != tapped) {
      button->UpdateInfo();
      button->DispUpdate();
    }
  UpdateAds();
  AfterLevelUp.Invoke();
}

}  // namespace Orvane
