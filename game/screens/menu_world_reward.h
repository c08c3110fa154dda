#pragma once
// The world reward screen "Canvas_WorldReward": the rewards promised for the
// world just finished, paid when the player taps next. Not shown when
// nothing was promised.
#include <vector>

#include "engine/canvas/button.h"
#include "engine/core/transform.h"
#include "game/screens/item_world_clear_reward.h"
#include "game/ui/menu/menu_base.h"

namespace Orvane {

class Menu_WorldReward : public MenuBase {
  ENG_COMPONENT(Menu_WorldReward, MenuBase)
 public:
  static constexpr const char* kCanvasName = "Canvas_WorldReward";

  eng::Ref<Item_WorldClearReward> _world_reward_object_original;
  eng::Ref<eng::Transform> _use_reward_object_root;
  eng::Ref<eng::Transform> _unuse_reward_object_root;
  eng::Ref<eng::Button> _next_button;
  // The glow behind the rewards.
  TweenArray grow_tween;
  ENG_FIELDS(Menu_WorldReward, _world_reward_object_original, _use_reward_object_root, _unuse_reward_object_root,
             _next_button, grow_tween)

  void Awake() override;
  Routine Initialize() override;
  Routine Open() override;
  Routine Close() override;
  // Pays every promised reward, then closes.
  void OnClickNext();

  const std::vector<eng::Ref<Item_WorldClearReward>>& usedCells() const { return _use_reward_list; }

 private:
  Item_WorldClearReward* _AddCell(const SaveData_WorldReward& reward);
  Routine _Next();

  std::vector<eng::Ref<Item_WorldClearReward>> _use_reward_list;
  std::vector<eng::Ref<Item_WorldClearReward>> _unuse_reward_list;
  bool _is_paid = false;
};

}  // namespace Orvane
