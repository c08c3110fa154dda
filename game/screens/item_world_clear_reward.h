#pragma once
// One reward cell of the world screens: a coin amount, or a skin with its
// picture (weapon and character skins have one).
#include <cstdint>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/content/save/save_data_records.h"
#include "game/ui/tween/tween.h"

namespace Orvane {

class Item_WorldClearReward : public eng::Component {
  ENG_COMPONENT(Item_WorldClearReward, eng::Component)
 public:
  using eWorldRewardType = SaveData_WorldReward::eWorldRewardType;

  eng::Ref<eng::GameObject> _skin_reward_root;
  eng::Ref<eng::GameObject> _coin_reward_root;
  eng::Ref<eng::Image> _character_skin_image;
  eng::Ref<eng::Image> _weapon_skin_image;
  eng::Ref<eng::Text> _coin_text;
  TweenArray _tweens;
  ENG_FIELDS(Item_WorldClearReward, _skin_reward_root, _coin_reward_root, _character_skin_image, _weapon_skin_image,
             _coin_text, _tweens)

  bool ReceivesUpdates() const override { return false; }

  void Setup(eWorldRewardType reward_type, int32_t reward_value, eng::Transform* parent);
  void SetParent(eng::Transform* parent);
  const SaveData_WorldReward& reward() const { return _reward; }

 private:
  SaveData_WorldReward _reward;
};

}  // namespace Orvane
