#pragma once
// The world selection "Canvas_WorldSelect", shown when a world has been
// cleared: two worlds to go on with, each with the rewards promised for
// finishing it. The left one is a plain choice paying coins; the right one
// is the gorgeous choice (the next candidate world, coins from a richer range
// and an unowned skin when one is left) that costs a rewarded video.
#include <cstdint>
#include <vector>

#include "game/screens/item_world_select.h"
#include "game/ui/menu/menu_base.h"

namespace Orvane {

class Menu_WorldSelect : public MenuBase {
  ENG_COMPONENT(Menu_WorldSelect, MenuBase)
 public:
  static constexpr const char* kCanvasName = "Canvas_WorldSelect";

  eng::Ref<Item_WorldSelect> _item_world_select_left;
  eng::Ref<Item_WorldSelect> _item_world_select_right;
  // Coins promised for finishing the chosen world: low end included, high
  // end excluded. The settings record carries no such values, so the screen
  // holds them as designer data of its own.
  int32_t WorldClearRewardCoinMin = 1000;
  int32_t WorldClearRewardCoinMax = 2000;
  int32_t WorldClearGorgeousRewardCoinMin = 3000;
  int32_t WorldClearGorgeousRewardCoinMax = 5000;
  ENG_FIELDS(Menu_WorldSelect, _item_world_select_left, _item_world_select_right, WorldClearRewardCoinMin,
             WorldClearRewardCoinMax, WorldClearGorgeousRewardCoinMin, WorldClearGorgeousRewardCoinMax)

  Routine Initialize() override;
  Routine Open() override;
  Routine Close() override;

  // A choice; the gorgeous one needs a watched video, without which the
  // screen stays open.
  Routine CheckSelectWorld(int32_t world_id, bool is_gorgeous, Item_WorldSelect::RewardList reward_list);

  // The first world never chosen and not excluded, in id order; once all
  // have been chosen, a random one that is neither current nor excluded (0
  // when none is left).
  int32_t LotteryWorld() const;
  // An unowned skin of the chest room or fill box prizes, not excluded; 0
  // when none is left.
  int32_t LotteryRewardSkin() const;

  const std::vector<int32_t>& exclusionWorlds() const { return _exclusion_world_list; }
  bool isSelecting() const { return _is_selecting; }

 private:
  void _SetupWorldSelectItem(Item_WorldSelect* item, bool is_gorgeous, int32_t world_id);

  std::vector<int32_t> _exclusion_reward_skin_list;
  std::vector<int32_t> _exclusion_world_list;
  bool _is_selecting = false;
};

}  // namespace Orvane
