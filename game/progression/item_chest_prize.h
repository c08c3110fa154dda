#pragma once
// One box of the chest room: a closed chest until it is tapped, then the
// chest flies open and leaves its prize (coins or a skin) on the spot.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/frame/routine/routine.h"
#include "game/ui/tween/tween.h"

namespace Orvane {

class Item_ChestPrize : public eng::Component {
  ENG_COMPONENT(Item_ChestPrize, eng::Component)
 public:
  struct PrizeData {
    int32_t rewardType = 0;  // 0 coins, 1 skin
    int32_t coinAmount = 0;
    int32_t skinId = 0;
    bool isBestReward = false;
    std::string skinTextureName = "weaponIcon";
  };
  // The room's handler of a tap: the box, and its opening to run.
  using OpenAction = std::function<void(Item_ChestPrize* prize, Routine open)>;

  eng::Ref<eng::Button> _button;
  eng::Ref<eng::GameObject> _open_box_obj;
  eng::Ref<eng::GameObject> _reward_root;
  eng::Ref<eng::GameObject> _skin_root;
  eng::Ref<eng::Image> _skin_icon;
  eng::Ref<eng::GameObject> _coin_root;
  eng::Ref<eng::Text> _coin_text;
  ENG_FIELDS(Item_ChestPrize, _button, _open_box_obj, _reward_root, _skin_root, _skin_icon, _coin_root, _coin_text)

  bool ReceivesUpdates() const override { return false; }
  void Awake() override;

  // Closed again, taps going to `callback`.
  void SetUp(OpenAction callback);
  void SetData(const PrizeData& data);
  void OnClickOpenEvent();
  Routine _OpenBox();
  Routine _CloseBox();

  int32_t RewardType() const { return _data.rewardType; }
  bool IsOpen() const { return _is_open; }
  const PrizeData& data() const { return _data; }

 private:
  OpenAction _prize_open_action;
  PrizeData _data;
  TweenArray _tweens;
  bool _is_open = false;
};

}  // namespace Orvane
