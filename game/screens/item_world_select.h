#pragma once
// One world offered on the world selection: its icon and name, the rewards
// promised for finishing it, and its button (a plain choice, or the gorgeous
// one that costs a rewarded video).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "game/content/save/save_data_records.h"
#include "game/frame/routine/routine.h"
#include "game/screens/item_world_clear_reward.h"
#include "game/ui/tween/tween.h"

namespace Orvane {

class Item_WorldSelect : public eng::Component {
  ENG_COMPONENT(Item_WorldSelect, eng::Component)
 public:
  using RewardList = std::vector<SaveData_WorldReward>;
  // What a choice starts: the world, whether it is the gorgeous one, and the
  // rewards it promises.
  using ClickEvent = std::function<Routine(int32_t world_id, bool is_gorgeous, RewardList reward_list)>;

  eng::Ref<eng::Image> _world_icon;
  eng::Ref<eng::Text> _world_name_text;
  eng::Ref<eng::Transform> _gorgeous_root;
  eng::Ref<eng::Transform> _normal_button_root;
  eng::Ref<eng::Transform> _ads_button_root;
  eng::Ref<eng::Button> _normal_button;
  eng::Ref<eng::Button> _gorgeous_button;
  // The template of a reward cell, kept hidden.
  eng::Ref<Item_WorldClearReward> _world_reward_object_original;
  eng::Ref<eng::Transform> _use_reward_object_root;
  eng::Ref<eng::Transform> _unuse_reward_object_root;
  ENG_FIELDS(Item_WorldSelect, _world_icon, _world_name_text, _gorgeous_root, _normal_button_root, _ads_button_root,
             _normal_button, _gorgeous_button, _world_reward_object_original, _use_reward_object_root,
             _unuse_reward_object_root)

  bool ReceivesUpdates() const override { return false; }
  void Awake() override;

  // Collects the item's tweens.
  void Initialize();
  void Setup(int32_t world_id, bool is_gorgeous);
  void AddSkinReward(int32_t skin_master_id);
  void AddCoinReward(int32_t coin_num);
  // Every used cell back to the spare list, last first.
  void TearDown();

  void OnClickNormalButton();
  void OnClickGorgeousButton();

  // One handler: a later subscription replaces the earlier one.
  void SetClickEvent(ClickEvent event) { _on_click = std::move(event); }
  int32_t worldId() const { return _world_id; }
  bool isGorgeous() const { return _is_gorgeous; }
  RewardList RewardsInOrder() const;
  const std::vector<eng::Ref<Item_WorldClearReward>>& usedCells() const { return _use_reward_list; }
  const std::vector<eng::Ref<Item_WorldClearReward>>& spareCells() const { return _unuse_reward_list; }

 private:
  Item_WorldClearReward* _TakeCell();
  void _Click(bool is_gorgeous);

  std::vector<eng::Ref<Item_WorldClearReward>> _use_reward_list;
  std::vector<eng::Ref<Item_WorldClearReward>> _unuse_reward_list;
  TweenArray _tweens;
  int32_t _world_id = -1;
  bool _is_gorgeous = false;
  ClickEvent _on_click;
};

}  // namespace Orvane
