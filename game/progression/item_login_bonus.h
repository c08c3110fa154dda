#pragma once
// One day's box of the login bonus: its prize (coins or a skin) and whether
// it is today's, a later day's or an already claimed one.
#include <cstdint>
#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/frame/routine/routine.h"
#include "game/ui/tween/tween.h"

namespace Orvane {

class Item_LoginBonus : public eng::Component {
  ENG_COMPONENT(Item_LoginBonus, eng::Component)
 public:
  struct PrizeData {
    int32_t rewardType = 0;  // 0 coins, 1 skin
    int32_t coinAmount = 0;
    int32_t skinId = 0;
    std::string skinTextureName = "playerSkinIcon";
  };

  eng::Ref<eng::GameObject> _open_box_obj;
  eng::Ref<eng::GameObject> _reward_root;
  eng::Ref<eng::GameObject> _skin_root;
  eng::Ref<eng::Image> _skin_icon;
  eng::Ref<eng::GameObject> _coin_root;
  eng::Ref<eng::Text> _coin_text;
  eng::Ref<eng::GameObject> _selected;
  eng::Ref<eng::GameObject> _deselected;
  eng::Ref<eng::GameObject> _passed;
  ENG_FIELDS(Item_LoginBonus, _open_box_obj, _reward_root, _skin_root, _skin_icon, _coin_root, _coin_text, _selected,
             _deselected, _passed)

  void Awake() override;
  bool ReceivesUpdates() const override { return false; }

  void SetData(const PrizeData& data);
  // `passed` is the day's index minus the next day to claim: 0 today,
  // below 0 claimed, above 0 still to come.
  void SetUp(int32_t passed);
  Routine _OpenBox();
  Routine _CloseBox();

  int32_t RewardType() const { return _data.rewardType; }
  const PrizeData& data() const { return _data; }

 private:
  PrizeData _data;
  TweenArray _tweens;
};

}  // namespace Orvane
